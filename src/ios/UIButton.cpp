/*
 * Stores a button's images, titles and title colours by control state and draws them. Every setter
 * goes through changeDrawing, and a lookup for a state with no entry falls back to the normal
 * state's entry, so a pressed button without its own picture shows the normal one. drawRect only
 * ever asks for the normal or the highlighted state.
 */
#include "ios/UIButton.h"

#include "ios/UILabel.h"

namespace ios {

UIButton::UIButton(CGRect frame)
    : UIControl(frame)
{
}

std::shared_ptr<UIButton> UIButton::buttonWithType(UIButtonType type)
{
    // Rounded-rect buttons get a dark blue normal title colour; custom ones draw white titles
    // until a normal colour is set.
    auto button = std::make_shared<UIButton>();
    button->m_type = type;
    if (type == UIButtonTypeRoundedRect)
        button->setTitleColor(UIColor::colorWithRed(0.2, 0.3, 0.5, 1), UIControlStateNormal);
    return button;
}

void UIButton::setImage(UIImagePtr image, uint32_t state)
{
    changeDrawing([&] {
        // A null image erases the state's entry, so that state falls back to the normal image
        // again.
        if (image)
            m_images[state] = std::move(image);
        else
            m_images.erase(state);
    });
}

UIImagePtr UIButton::imageForState(uint32_t state) const
{
    auto it = m_images.find(state);
    if (it == m_images.end())
        it = m_images.find(UIControlStateNormal);
    return it == m_images.end() ? nullptr : it->second;
}

void UIButton::setTitle(std::string title, uint32_t state)
{
    // Setting the same title again returns before changeDrawing is called.
    if (auto it = m_titles.find(state); it != m_titles.end() && it->second == title)
        return;
    changeDrawing([&] { m_titles[state] = std::move(title); });
}

std::string UIButton::titleForState(uint32_t state) const
{
    auto it = m_titles.find(state);
    if (it == m_titles.end())
        it = m_titles.find(UIControlStateNormal);
    return it == m_titles.end() ? std::string() : it->second;
}

void UIButton::setTitleColor(UIColor color, uint32_t state)
{
    changeDrawing([&] { m_titleColors[state] = color; });
}

void UIButton::setTitleFont(UIFont font)
{
    changeDrawing([&] { m_titleFont = std::move(font); });
}

void UIButton::drawRect(cairo_t* cr)
{
    CGRect rect = bounds();
    uint32_t state = isHighlighted() ? UIControlStateHighlighted : UIControlStateNormal;
    if (m_type == UIButtonTypeRoundedRect) {
        appendRoundedRect(cr, rect, 8);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    if (UIImagePtr image = imageForState(state)) {
        // The picture at its natural size, centred, shrunk to fit.
        CGSize natural = image->size();
        double scale = 1;
        // Example: a 200 by 100 picture in a 100 by 100 button scales by 0.5 to 100 by 50 and is
        // drawn 25 points down; smaller pictures keep scale 1.
        if (natural.width > rect.size.width || natural.height > rect.size.height)
            scale = std::min(rect.size.width / natural.width, rect.size.height / natural.height);
        double w = natural.width * scale, h = natural.height * scale;
        image->drawInRect(cr, CGRectMake(rect.origin.x + (rect.size.width - w) / 2, rect.origin.y + (rect.size.height - h) / 2, w, h));
    }
    std::string title = titleForState(state);
    if (!title.empty()) {
        // The colour is the normal state's, whichever state is drawn.
        auto color = m_titleColors.find(UIControlStateNormal);
        UILabel::drawText(cr, title, m_titleFont, color == m_titleColors.end() ? UIColor::whiteColor() : color->second,
                          rect, NSTextAlignmentCenter);
    }
    // A 30 percent black fill over the layer's rounded shape darkens the button while pressed.
    if (isHighlighted()) {
        appendRoundedRect(cr, rect, layer().cornerRadius());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
    }
}

}
