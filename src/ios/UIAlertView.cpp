/*
 * Lays out and draws an alert box. The title and the wrapped message are drawn directly in
 * drawRect, while the buttons are UIButton subviews. The message is wrapped once, when it is set,
 * into m_messageLines. layoutForScreen adds up the fixed heights of the title, the lines and the
 * buttons to get the frame's height and centres the frame on the screen, first rebuilding the
 * buttons when their count differs from the number of titles. The application does the queueing:
 * show hands the alert to it, and dismissWithClickedButtonIndex removes the alert there before
 * telling the delegate.
 */
#include "ios/UIAlertView.h"

#include "ios/UIApplication.h"
#include "ios/UILabel.h"

#include <algorithm>
#include <cmath>

namespace ios {

namespace {

// These are fixed metrics in points. layoutForScreen and drawRect step y by the same values, so
// changing one moves the text and the buttons together.
constexpr double padding = 12;
constexpr double titleHeight = 22;
constexpr double titleGap = 6;
constexpr double messageLineHeight = 20;
constexpr double buttonHeight = 44;
constexpr double buttonGap = 8;

UIFont messageFont() { return UIFont::systemFontOfSize(15); }

// The message broken into the lines the alert shows.
std::vector<std::string> wrapMessage(const std::string& message)
{
    if (message.empty())
        return {};
    // Wraps to 284 − 2 × 12 = 260 points, the width inside the padding.
    return UILabel::wrap(message, messageFont(), UIAlertView::width - 2 * padding);
}

}

// Starts with a width of 284 and no height; the height is set by layoutForScreen.
UIAlertView::UIAlertView(std::string title, std::string message, std::weak_ptr<UIAlertViewDelegate> delegate,
                         std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles)
    : UIView(CGRectMake(0, 0, width, 0))
    , m_title(std::move(title))
    , m_message(std::move(message))
    , m_messageLines(wrapMessage(m_message))
    , m_delegate(std::move(delegate))
{
    // The cancel title goes first, so cancelButtonIndex is 0 and the other titles follow from
    // index 1.
    if (cancelButtonTitle) {
        m_hasCancel = true;
        m_buttonTitles.push_back(*cancelButtonTitle);
    }
    for (auto& other : otherButtonTitles)
        m_buttonTitles.push_back(std::move(other));
    layer().setCornerRadius(10);
    setBackgroundColor(UIColor::colorWithRed(0.09, 0.16, 0.35, 0.94));
}

void UIAlertView::setTitle(std::string title)
{
    changeDrawing([&] { m_title = std::move(title); });
    // Relayout is needed because the alert's height depends on whether there is a title.
    setNeedsLayout();
}

void UIAlertView::setMessage(std::string message)
{
    changeDrawing([&] {
        m_message = std::move(message);
        m_messageLines = wrapMessage(m_message);
    });
    setNeedsLayout();
}

int UIAlertView::addButtonWithTitle(std::string title)
{
    m_buttonTitles.push_back(std::move(title));
    // The buttons are made again at the next layout; the old ones go now,
    // or they would stay drawn under the new.
    for (auto& button : m_buttons)
        button->removeFromSuperview();
    m_buttons.clear();
    setNeedsLayout();
    // Returns the new button's index, which is the last one. With a cancel button and two others,
    // it returns 3.
    return numberOfButtons() - 1;
}

std::string UIAlertView::buttonTitleAtIndex(int index) const
{
    // An index out of range gives an empty title.
    if (index < 0 || index >= numberOfButtons())
        return {};
    return m_buttonTitles[static_cast<size_t>(index)];
}

std::shared_ptr<UIButton> UIAlertView::buttonAtIndex(int index) const
{
    // Reads m_buttons, which is filled only by layout. Before the first layoutForScreen, or after
    // addButtonWithTitle, this gives null.
    if (index < 0 || index >= static_cast<int>(m_buttons.size()))
        return nullptr;
    return m_buttons[static_cast<size_t>(index)];
}

void UIAlertView::show()
{
    // Cleared so that an alert dismissed earlier can be shown and dismissed again.
    m_dismissed = false;
    // With no application running, nothing is queued.
    if (auto* app = UIApplication::sharedApplication())
        app->showAlert(std::static_pointer_cast<UIAlertView>(shared_from_this()));
}

void UIAlertView::dismissWithClickedButtonIndex(int buttonIndex, bool animated)
{
    (void)animated;
    // A second dismissal is ignored, so the delegate hears about it only once.
    if (m_dismissed)
        return;
    m_dismissed = true;
    // Keep the alert alive while it goes: the queue may hold the last
    // reference.
    auto protector = std::static_pointer_cast<UIAlertView>(shared_from_this());
    // removeAlert cancels any touch inside the alert before taking it out of the queue.
    if (auto* app = UIApplication::sharedApplication())
        app->removeAlert(*this);
    // The delegate is locked again for the second call, since the first call may have let it go.
    if (auto d = m_delegate.lock())
        d->clickedButtonAtIndex(*this, buttonIndex);
    if (auto d = m_delegate.lock())
        d->didDismissWithButtonIndex(*this, buttonIndex);
}

bool UIAlertView::isVisible() const
{
    auto* app = UIApplication::sharedApplication();
    return app && app->visibleAlert().get() == this;
}

void UIAlertView::setFrame(CGRect frame)
{
    (void)frame;
}

void UIAlertView::rebuildButtons()
{
    for (auto& button : m_buttons)
        button->removeFromSuperview();
    m_buttons.clear();
    for (int i = 0; i < numberOfButtons(); ++i) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setTitle(m_buttonTitles[static_cast<size_t>(i)], UIControlStateNormal);
        button->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        button->setTitleFont(i == cancelButtonIndex() ? UIFont::boldSystemFontOfSize(17) : UIFont::systemFontOfSize(17));
        button->setBackgroundColor(UIColor::colorWithRed(1, 1, 1, 0.18));
        button->layer().setCornerRadius(6);
        // Each button reports its own index i, which matches the order of m_buttonTitles.
        button->addTarget(this, [this, i] { dismissWithClickedButtonIndex(i, true); }, UIControlEventTouchUpInside);
        addSubview(button);
        m_buttons.push_back(button);
    }
}

void UIAlertView::layoutForScreen(CGSize screen)
{
    // Buttons are made at layout, whenever their count no longer matches the titles.
    if (static_cast<int>(m_buttons.size()) != numberOfButtons())
        rebuildButtons();
    // For example, a title, two message lines and two buttons give 12 + 28 + 40 + 12 + 44 + 12 =
    // 148 points. Three stacked buttons instead take 3 × 44 + 2 × 8 = 148 points for the buttons
    // alone.
    double y = padding;
    if (!m_title.empty())
        y += titleHeight + titleGap;
    y += static_cast<double>(m_messageLines.size()) * messageLineHeight;
    y += padding;
    int count = numberOfButtons();
    // Exactly two buttons share one row; one button, or three or more, are stacked.
    bool sideBySide = count == 2;
    double buttonsTop = y;
    if (count > 0)
        y += sideBySide ? buttonHeight : count * buttonHeight + (count - 1) * buttonGap;
    y += padding;
    // The frame is centred on the screen and rounded to whole points.
    setLayoutFrame(CGRectMake(std::round((screen.width - width) / 2), std::round((screen.height - y) / 2), width, y));
    double inner = width - 2 * padding;
    for (int i = 0; i < count; ++i) {
        CGRect f;
        if (sideBySide) {
            // Each half is (260 − 8) / 2 = 126 points wide.
            double w = (inner - buttonGap) / 2;
            // The cancel button sits on the left.
            f = CGRectMake(padding + i * (w + buttonGap), buttonsTop, w, buttonHeight);
        } else {
            f = CGRectMake(padding, buttonsTop + i * (buttonHeight + buttonGap), inner, buttonHeight);
        }
        m_buttons[static_cast<size_t>(i)]->setLayoutFrame(f);
    }
}

void UIAlertView::drawRect(cairo_t* cr)
{
    // Follows the same y steps as layoutForScreen, so the text ends where the buttons begin.
    double y = padding;
    if (!m_title.empty()) {
        UILabel::drawText(cr, m_title, UIFont::boldSystemFontOfSize(17), UIColor::whiteColor(),
                          CGRectMake(padding, y, width - 2 * padding, titleHeight), NSTextAlignmentCenter);
        y += titleHeight + titleGap;
    }
    for (const std::string& line : m_messageLines) {
        UILabel::drawText(cr, line, messageFont(), UIColor::whiteColor(),
                          CGRectMake(padding, y, width - 2 * padding, messageLineHeight), NSTextAlignmentCenter);
        y += messageLineHeight;
    }
}

}
