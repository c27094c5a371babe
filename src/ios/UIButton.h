#pragma once

#include "ios/UIControl.h"
#include "ios/UIFont.h"
#include "ios/UIImage.h"

#include <map>
#include <string>

namespace ios {

enum UIButtonType : int {
    UIButtonTypeCustom = 0,
    UIButtonTypeRoundedRect = 1,
};

// A control with an image and a title per state (the normal state's stand
// in for the others). It darkens while pressed inside.
class UIButton : public UIControl {
public:
    explicit UIButton(CGRect frame = {});

    static std::shared_ptr<UIButton> buttonWithType(UIButtonType type);
    UIButtonType buttonType() const { return m_type; }

    void setImage(UIImagePtr image, uint32_t state);
    UIImagePtr imageForState(uint32_t state) const;
    void setTitle(std::string title, uint32_t state);
    std::string titleForState(uint32_t state) const;
    void setTitleColor(UIColor color, uint32_t state);
    UIFont titleFont() const { return m_titleFont; }
    void setTitleFont(UIFont font);

protected:
    void drawRect(cairo_t* cr) override;

private:
    UIButtonType m_type = UIButtonTypeCustom;
    std::map<uint32_t, UIImagePtr> m_images;
    std::map<uint32_t, std::string> m_titles;
    std::map<uint32_t, UIColor> m_titleColors;
    UIFont m_titleFont = UIFont::boldSystemFontOfSize(15);
};

}
