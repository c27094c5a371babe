#include "ios/UILabel.h"

#include <sstream>
#include <vector>

namespace ios {

UILabel::UILabel(CGRect frame)
    : UIView(frame)
{
    setUserInteractionEnabled(false);
}

void UILabel::drawRect(cairo_t* cr)
{
    drawText(cr, m_text, m_font, m_textColor, bounds(), m_textAlignment, Overflow::Truncate);
}

void UILabel::drawText(cairo_t* cr, const std::string& text, const UIFont& font, UIColor color,
                       CGRect rect, NSTextAlignment alignment, Overflow overflow)
{
    if (text.empty())
        return;
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           font.isBold() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.pointSize > 0 ? font.pointSize : 17);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    double lineHeight = extents.height;
    double top = rect.origin.y + (rect.size.height - lineHeight * lines.size()) / 2;
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha);
    for (size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, lines[i].c_str(), &ext);
        // A line too wide for the label ends in an ellipsis where it is cut,
        // whole characters at a time.
        if (overflow == Overflow::Truncate && ext.x_advance > rect.size.width && rect.size.width > 0) {
            std::string& line = lines[i];
            while (!line.empty()) {
                size_t cut = line.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                    --cut;
                line.erase(cut);
                cairo_text_extents(cr, (line + "...").c_str(), &ext);
                if (ext.x_advance <= rect.size.width)
                    break;
            }
            line += "...";
            cairo_text_extents(cr, line.c_str(), &ext);
        }
        double x = rect.origin.x;
        if (alignment == NSTextAlignmentCenter)
            x += (rect.size.width - ext.x_advance) / 2;
        else if (alignment == NSTextAlignmentRight)
            x += rect.size.width - ext.x_advance;
        cairo_move_to(cr, x, top + lineHeight * i + extents.ascent);
        cairo_show_text(cr, lines[i].c_str());
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

}
