#pragma once

// Outlines in SVG path syntax, built from points in the symbol's own
// coordinates.

#include <string>

namespace make_anim {

class Outline {
public:
    Outline& moveTo(double x, double y);
    Outline& lineTo(double x, double y);
    Outline& curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Outline& quadTo(double cx, double cy, double x, double y);
    Outline& close();
    const std::string& d() const { return m_d; }
    operator const std::string&() const { return m_d; }

private:
    Outline& command(char letter, std::initializer_list<double> numbers);
    std::string m_d;
};

std::string rect(double x, double y, double width, double height);
std::string roundRect(double x, double y, double width, double height, double radius);
std::string ellipse(double cx, double cy, double rx, double ry);
std::string circle(double cx, double cy, double r);
// A closed polygon through the points (x0, y0, x1, y1, ...).
std::string polygon(std::initializer_list<double> coordinates);
// A star with the given number of points around (cx, cy).
std::string star(double cx, double cy, int points, double outer, double inner, double turnDegrees = 0);

}
