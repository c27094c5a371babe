#pragma once

namespace ios {

// Points, sizes and rectangles in points, as views measure themselves.
struct CGPoint {
    double x = 0;
    double y = 0;
};

struct CGSize {
    double width = 0;
    double height = 0;
};

struct CGRect {
    CGPoint origin;
    CGSize size;

    bool contains(CGPoint p) const
    {
        return p.x >= origin.x && p.x < origin.x + size.width && p.y >= origin.y && p.y < origin.y + size.height;
    }
    bool operator==(const CGRect& o) const
    {
        return origin.x == o.origin.x && origin.y == o.origin.y && size.width == o.size.width && size.height == o.size.height;
    }
};

inline CGRect CGRectMake(double x, double y, double width, double height) { return { { x, y }, { width, height } }; }
inline constexpr CGRect CGRectZero {};

// Insets from a rectangle's four edges (a scroll view's content inset).
struct UIEdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

}
