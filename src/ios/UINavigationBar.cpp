/*
 * Draws a navigation bar's gradient and centred title, and manages a button for the top item's
 * left bar button item. setTopItem hooks a handler on the item that redraws on every change and
 * rebuilds the button once a change is done. rebuildLeftButton replaces the button and asks for
 * layout, and layoutSubviews then sizes it from its title. The bar style picks both the gradient
 * and the button's colour.
 */
#include "ios/UINavigationBar.h"

#include "ios/UILabel.h"

#include <algorithm>
#include <cmath>

namespace ios {

namespace {

const UIFont titleFont = UIFont::boldSystemFontOfSize(17);
const UIFont buttonFont = UIFont::boldSystemFontOfSize(12);

}

UINavigationBar::UINavigationBar(CGRect frame)
    : UIView(frame)
{
    setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
}

void UINavigationBar::setBarStyle(UIBarStyle style)
{
    // The button's colour depends on the style, so the button is rebuilt after the style changes.
    changeDrawing([&] { m_barStyle = style; });
    rebuildLeftButton();
}

void UINavigationBar::setTopItem(std::shared_ptr<UINavigationItem> item)
{
    // The old item stops calling this bar.
    if (m_topItem)
        m_topItem->setChangeHandler(nullptr);
    changeDrawing([&] { m_topItem = std::move(item); });
    if (m_topItem) {
        // The handler holds the bar weakly, so the item never keeps the bar alive.
        std::weak_ptr<UIView> weakBar = weak_from_this();
        m_topItem->setChangeHandler([weakBar](UINavigationItem::Change change) {
            auto bar = std::static_pointer_cast<UINavigationBar>(weakBar.lock());
            if (!bar)
                return;
            // The title is drawn by the bar itself.
            bar->setNeedsDisplay();
            // Coming only redraws; the button is rebuilt once the new value is stored.
            if (change == UINavigationItem::Change::Done)
                bar->rebuildLeftButton();
        });
    }
    rebuildLeftButton();
}

void UINavigationBar::rebuildLeftButton()
{
    if (m_leftButton) {
        m_leftButton->removeFromSuperview();
        m_leftButton = nullptr;
    }
    std::shared_ptr<UIBarButtonItem> item = m_topItem ? m_topItem->leftBarButtonItem() : nullptr;
    if (item) {
        m_leftButton = std::make_shared<UIButton>();
        m_leftButton->setTitle(item->title(), UIControlStateNormal);
        m_leftButton->setTitleFont(buttonFont);
        m_leftButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
        bool dark = m_barStyle != UIBarStyleDefault;
        m_leftButton->setBackgroundColor(dark ? UIColor::colorWithRed(0.16, 0.16, 0.17, 1)
                                              : UIColor::colorWithRed(0.34, 0.44, 0.58, 1));
        m_leftButton->layer().setCornerRadius(5);
        std::weak_ptr<UIBarButtonItem> weakItem = item;
        // The action holds the item weakly and does nothing once the item is gone.
        m_leftButton->addTarget(item.get(), [weakItem] {
            if (auto i = weakItem.lock())
                i->send();
        }, UIControlEventTouchUpInside);
        addSubview(m_leftButton);
    }
    setNeedsLayout();
}

void UINavigationBar::layoutSubviews()
{
    if (!m_leftButton || !m_topItem || !m_topItem->leftBarButtonItem())
        return;
    CGRect b = bounds();
    // Height is 30, capped at 8 less than the bar: a 44-high bar gives 30 at y 7, a 32-high bar
    // gives 24 at y 4. Width is the title's rounded-up width plus 20, so 33.2 becomes 54.
    double height = std::min(30.0, b.size.height - 8);
    double width = std::ceil(UILabel::textWidth(m_topItem->leftBarButtonItem()->title(), buttonFont)) + 20;
    m_leftButton->setFrame(CGRectMake(5, (b.size.height - height) / 2, width, height));
}

void UINavigationBar::drawRect(cairo_t* cr)
{
    CGRect b = bounds();
    // A vertical gradient from the top edge to the bottom edge; the translucent style uses alpha
    // 0.8 at both stops.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, b.size.height);
    switch (m_barStyle) {
    case UIBarStyleDefault:
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.69, 0.75, 0.83);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.43, 0.52, 0.64);
        break;
    case UIBarStyleBlack:
        cairo_pattern_add_color_stop_rgb(fill, 0, 0.3, 0.3, 0.3);
        cairo_pattern_add_color_stop_rgb(fill, 1, 0.05, 0.05, 0.05);
        break;
    case UIBarStyleBlackTranslucent:
        cairo_pattern_add_color_stop_rgba(fill, 0, 0.25, 0.25, 0.25, 0.8);
        cairo_pattern_add_color_stop_rgba(fill, 1, 0, 0, 0, 0.8);
        break;
    }
    cairo_rectangle(cr, 0, 0, b.size.width, b.size.height);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    if (m_topItem && !m_topItem->title().empty())
        UILabel::drawText(cr, m_topItem->title(), titleFont, UIColor::whiteColor(), b, NSTextAlignmentCenter);
}

}
