#pragma once

#include "runtime/artwork/Graphics.h"

#include <string>

namespace runtime {

// How a text box draws its text: face, size, colour, weight and alignment.
struct TextFormat {
    std::string font = "DejaVu Sans";
    double size = 12;
    Color color;
    bool bold = false;
    enum class Align { Left, Center, Right } align = Align::Left;
};

}
