/*
 * Builds outlines as SVG path-data strings, with each number written through num. Outline collects
 * commands from chained calls into one string. The rectangle, rounded-rectangle and ellipse
 * helpers write their paths directly with absolute H, V and A commands. The polygon and star
 * helpers drive an Outline and return its text.
 */
#include "Outline.h"

#include "Anim.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace make_anim {

Outline& Outline::command(char letter, std::initializer_list<double> numbers)
{
    // A space goes before every command except the first, so the path never starts with a blank.
    if (!m_d.empty())
        m_d += ' ';
    m_d += letter;
    bool first = true;
    for (double n : numbers) {
        // Numbers within one command are joined by single spaces, and none comes straight after
        // the letter.
        m_d += first ? "" : " ";
        m_d += num(n);
        first = false;
    }
    return *this;
}

Outline& Outline::moveTo(double x, double y) { return command('M', {x, y}); }
Outline& Outline::lineTo(double x, double y) { return command('L', {x, y}); }
Outline& Outline::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    return command('C', {c1x, c1y, c2x, c2y, x, y});
}
Outline& Outline::quadTo(double cx, double cy, double x, double y) { return command('Q', {cx, cy, x, y}); }
// Z takes no numbers, so only the separator and the letter are added.
Outline& Outline::close() { return command('Z', {}); }

std::string rect(double x, double y, double width, double height)
{
    return "M" + num(x) + " " + num(y) + " H" + num(x + width) + " V" + num(y + height) + " H" + num(x) + " Z";
}

// Each straight edge is shortened by r at both ends and the corners are quarter arcs with sweep
// flag 1. For example, roundRect(0, 0, 40, 30, 4) starts at (4, 0), runs to (36, 0) and arcs to
// (40, 4).
std::string roundRect(double x, double y, double width, double height, double radius)
{
    double r = radius;
    std::string a = " A" + num(r) + " " + num(r) + " 0 0 1 ";
    return "M" + num(x + r) + " " + num(y) + " H" + num(x + width - r) + a + num(x + width) + " " + num(y + r)
        + " V" + num(y + height - r) + a + num(x + width - r) + " " + num(y + height) + " H" + num(x + r) + a
        + num(x) + " " + num(y + height - r) + " V" + num(y + r) + a + num(x + r) + " " + num(y) + " Z";
}

// Two half-arcs are used, from the leftmost point to the rightmost and back, because an SVG arc
// whose start and end coincide draws nothing.
std::string ellipse(double cx, double cy, double rx, double ry)
{
    std::string a = " A" + num(rx) + " " + num(ry) + " 0 1 1 ";
    return "M" + num(cx - rx) + " " + num(cy) + a + num(cx + rx) + " " + num(cy) + a + num(cx - rx) + " "
        + num(cy) + " Z";
}

std::string circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }

std::string polygon(std::initializer_list<double> coordinates)
{
    std::vector<double> c(coordinates);
    Outline outline;
    outline.moveTo(c[0], c[1]);
    // Coordinates are read in pairs after the first. The i + 1 check drops an odd trailing number.
    for (size_t i = 2; i + 1 < c.size(); i += 2)
        outline.lineTo(c[i], c[i + 1]);
    outline.close();
    return outline.d();
}

std::string star(double cx, double cy, int points, double outer, double inner, double turnDegrees)
{
    Outline outline;
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the outer and inner radius, pi/points apart, starting
        // straight up in y-down coordinates and then turned by turnDegrees. Five points give ten
        // vertices 36 degrees apart.
        double angle = (turnDegrees - 90) * std::numbers::pi / 180 + i * std::numbers::pi / points;
        double r = i % 2 == 0 ? outer : inner;
        double x = cx + r * std::cos(angle);
        double y = cy + r * std::sin(angle);
        if (i == 0)
            outline.moveTo(x, y);
        else
            outline.lineTo(x, y);
    }
    outline.close();
    return outline.d();
}

}
