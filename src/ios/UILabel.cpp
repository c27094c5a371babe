/*
 * Draws a label's text with cairo and offers measuring, wrapping and drawing helpers that other
 * views reuse. Each setter stores its property through changeDrawing, and drawRect draws the
 * stored text in the bounds, cutting lines that are too wide. The static helpers set the font
 * through selectFont, so measuring and drawing agree on face and size.
 */
#include "ios/UILabel.h"

#include <sstream>
#include <vector>

namespace ios {

UILabel::UILabel(CGRect frame)
    : UIView(frame)
{
    setUserInteractionEnabled(false);
}

void UILabel::setText(std::string text)
{
    if (text == m_text)
        return;
    changeDrawing([&] { m_text = std::move(text); });
}

void UILabel::setFont(UIFont font)
{
    // Unlike the other setters, this one has no equality check, so every call goes through
    // changeDrawing.
    changeDrawing([&] { m_font = std::move(font); });
}

void UILabel::setTextColor(UIColor color)
{
    if (color == m_textColor)
        return;
    changeDrawing([&] { m_textColor = color; });
}

void UILabel::setTextAlignment(NSTextAlignment alignment)
{
    if (alignment == m_textAlignment)
        return;
    changeDrawing([&] { m_textAlignment = alignment; });
}

void UILabel::drawRect(cairo_t* cr)
{
    drawText(cr, m_text, m_font, m_textColor, bounds(), m_textAlignment, Overflow::Truncate);
}

namespace {

// Sets the font of a text: DejaVu Sans, bold when the font says so.
void selectFont(cairo_t* cr, const UIFont& font)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           font.isBold() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // A point size of zero or less falls back to 17.
    cairo_set_font_size(cr, font.pointSize > 0 ? font.pointSize : 17);
}

}

double UILabel::textWidth(const std::string& text, const UIFont& font)
{
    // A 1 by 1 scratch surface only supplies a context for measuring; both it and the context are
    // destroyed before returning.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    selectFont(cr, font);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extents.x_advance;
}

std::vector<std::string> UILabel::wrap(const std::string& text, const UIFont& font, double width)
{
    std::vector<std::string> lines;
    std::stringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::stringstream words(paragraph);
        std::string line;
        // Words split on whitespace, so runs of spaces collapse to one; a line's first word is
        // kept even when it alone is wider than width.
        for (std::string word; words >> word;) {
            std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && textWidth(longer, font) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.push_back(line);
    }
    // A trailing line feed still makes a line, as it does on screen.
    if (!text.empty() && text.back() == '\n')
        lines.push_back({});
    return lines;
}

void UILabel::drawText(cairo_t* cr, const std::string& text, const UIFont& font, UIColor color,
                       CGRect rect, NSTextAlignment alignment, Overflow overflow)
{
    if (text.empty())
        return;
    std::vector<std::string> lines;
    // Lines split only at line feeds, with no wrapping; unlike wrap, a trailing line feed adds no
    // empty line here.
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    cairo_save(cr);
    selectFont(cr, font);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    double lineHeight = extents.height;
    // The block of lines is centred vertically: a 44-high rect with one 20-high line puts the top
    // 12 below the rect's origin, and more lines than fit spill above it.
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
                // Steps back over UTF-8 continuation bytes (10xxxxxx), so each erase removes a
                // whole character and never part of one.
                while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                    --cut;
                line.erase(cut);
                cairo_text_extents(cr, (line + "...").c_str(), &ext);
                if (ext.x_advance <= rect.size.width)
                    break;
            }
            // The ellipsis is added even if the loop emptied the line, and the line is measured
            // again so that alignment uses the cut width.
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
    // Clears the current point left by cairo_show_text; the restore then brings back the caller's
    // font and source.
    cairo_new_path(cr);
    cairo_restore(cr);
}

}
