#pragma once

#include "ios/UIButton.h"
#include "ios/UIImage.h"
#include "ios/UIViewController.h"

#include <memory>

namespace ios {

// The screen of a full-screen advertisement: the picture over the whole
// screen and a close button at the top right that dismisses it.
class ADKFullScreenAdViewController : public UIViewController {
public:
    explicit ADKFullScreenAdViewController(UIImagePtr creative);

    // The close button, once the view is loaded.
    const std::shared_ptr<UIButton>& closeButton() const { return m_closeButton; }

    // The close button's size and its distance from the screen's edges, in
    // points.
    static constexpr double closeButtonSize = 32;
    static constexpr double closeButtonMargin = 8;

protected:
    void loadView() override;

private:
    UIImagePtr m_creative;
    std::shared_ptr<UIButton> m_closeButton;
};

}
