/*
 * Builds the advertisement's screen when the view is first requested. It has a black screen-sized
 * view, the picture stretched across it, and a round close button on top. A press on the button
 * dismisses this controller: because it presents nothing itself, the dismissal goes to its
 * presenter.
 */
#include "ios/ads/ADKFullScreenAdViewController.h"

#include "ios/UIImageView.h"
#include "ios/UIScreen.h"

namespace ios {

ADKFullScreenAdViewController::ADKFullScreenAdViewController(UIImagePtr creative)
    : m_creative(std::move(creative))
{
}

void ADKFullScreenAdViewController::loadView()
{
    CGSize screen = UIScreen::mainScreen().landscapeSize();
    auto view = std::make_shared<UIView>(CGRectMake(0, 0, screen.width, screen.height));
    view->setBackgroundColor(UIColor::blackColor());

    auto picture = std::make_shared<UIImageView>(m_creative);
    picture->setFrame(CGRectMake(0, 0, screen.width, screen.height));
    // The picture is not a button: presses on it are taken by the screen
    // and do nothing.
    picture->setUserInteractionEnabled(false);
    view->addSubview(picture);

    m_closeButton = UIButton::buttonWithType(UIButtonTypeCustom);
    // On a 480-point-wide screen the button sits at x 440, y 8, 32 points square. A radius of half
    // its size makes it a circle.
    m_closeButton->setFrame(CGRectMake(screen.width - closeButtonMargin - closeButtonSize, closeButtonMargin,
                                       closeButtonSize, closeButtonSize));
    m_closeButton->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.6));
    m_closeButton->layer().setCornerRadius(closeButtonSize / 2);
    m_closeButton->setTitle("\u00d7", UIControlStateNormal);
    m_closeButton->setTitleFont(UIFont::boldSystemFontOfSize(24));
    m_closeButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    // The capture is weak because the button sits inside this controller's own view, and a strong
    // capture would keep the controller alive through that view.
    std::weak_ptr<UIViewController> self = weak_from_this();
    m_closeButton->addTarget(this, [self] {
        // Held for the dismissal, which drops the presenter's reference.
        if (auto controller = self.lock())
            controller->dismissModalViewControllerAnimated(true);
    }, UIControlEventTouchUpInside);
    view->addSubview(m_closeButton);
    // The view is set last; view(), which called this, then runs viewDidLoad.
    setView(view);
}

}
