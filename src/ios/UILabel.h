#pragma once

#include "ios/UIFont.h"
#include "ios/UIView.h"

#include <string>
#include <vector>

namespace ios {

enum NSTextAlignment : int {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2,
};

// A line of text (or several, split at line feeds), centred vertically in
// the label's bounds. Fonts draw as DejaVu Sans and DejaVu Sans Bold.
class UILabel : public UIView {
public:
    explicit UILabel(CGRect frame = {});

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    const UIFont& font() const { return m_font; }
    void setFont(UIFont font);
    UIColor textColor() const { return m_textColor; }
    void setTextColor(UIColor color);
    NSTextAlignment textAlignment() const { return m_textAlignment; }
    void setTextAlignment(NSTextAlignment alignment);

    // The width of one line of text in the font, in points.
    static double textWidth(const std::string& text, const UIFont& font);
    // The text broken into lines at its line feeds and, within each, between
    // words so that no line is wider than width (a single longer word keeps
    // its own line).
    static std::vector<std::string> wrap(const std::string& text, const UIFont& font, double width);

    // What becomes of a line wider than the rectangle: drawn whole past its
    // edges, or cut with an ellipsis (as a label does).
    enum class Overflow { Show, Truncate };
    // Draws text in the rectangle with the font, colour and alignment.
    static void drawText(cairo_t* cr, const std::string& text, const UIFont& font, UIColor color,
                         CGRect rect, NSTextAlignment alignment, Overflow overflow = Overflow::Show);

protected:
    void drawRect(cairo_t* cr) override;

private:
    std::string m_text;
    UIFont m_font = UIFont::systemFontOfSize(17);
    UIColor m_textColor = UIColor::blackColor();
    NSTextAlignment m_textAlignment = NSTextAlignmentLeft;
};

}
