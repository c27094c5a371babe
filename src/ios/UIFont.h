#pragma once

#include <string>

namespace ios {

// A font by name and size. Every font draws as DejaVu Sans; names with
// "Bold" in them, and the bold system font, as DejaVu Sans Bold.
struct UIFont {
    std::string fontName = "Helvetica";
    double pointSize = 17;

    static UIFont fontWithName(const std::string& name, double size) { return { name, size }; }
    static UIFont systemFontOfSize(double size) { return { "Helvetica", size }; }
    static UIFont boldSystemFontOfSize(double size) { return { "Helvetica-Bold", size }; }

    bool isBold() const { return fontName.find("Bold") != std::string::npos; }
};

}
