#pragma once

#include <algorithm>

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
    // No area (a size that is not positive, or not a number).
    bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    // The overlap of two rectangles; empty when they do not overlap.
    CGRect intersected(const CGRect& o) const
    {
        double left = std::max(origin.x, o.origin.x), top = std::max(origin.y, o.origin.y);
        double right = std::min(origin.x + size.width, o.origin.x + o.size.width);
        double bottom = std::min(origin.y + size.height, o.origin.y + o.size.height);
        if (!(right > left && bottom > top))
            return {};
        return { { left, top }, { right - left, bottom - top } };
    }
    // The box around both; an empty rectangle adds nothing.
    CGRect united(const CGRect& o) const
    {
        if (o.isEmpty())
            return *this;
        if (isEmpty())
            return o;
        double left = std::min(origin.x, o.origin.x), top = std::min(origin.y, o.origin.y);
        double right = std::max(origin.x + size.width, o.origin.x + o.size.width);
        double bottom = std::max(origin.y + size.height, o.origin.y + o.size.height);
        return { { left, top }, { right - left, bottom - top } };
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
