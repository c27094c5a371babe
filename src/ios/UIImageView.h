#pragma once

#include "ios/UIImage.h"
#include "ios/UIView.h"

namespace ios {

// Shows a picture scaled to the view's bounds. Made with a picture, it
// takes the picture's natural size (0 by 0 for none).
class UIImageView : public UIView {
public:
    explicit UIImageView(CGRect frame = {});
    // initWithImage:
    explicit UIImageView(UIImagePtr image);

    const UIImagePtr& image() const { return m_image; }
    void setImage(UIImagePtr image);

protected:
    void drawRect(cairo_t* cr) override;
    CGRect contentArea() const override;

private:
    UIImagePtr m_image;
};

}
