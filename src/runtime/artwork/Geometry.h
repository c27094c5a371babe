#pragma once

#include <algorithm>
#include <cmath>

namespace runtime {

// A point in some object's coordinate space.
struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned rectangle. An empty one (neither width nor height) joins
// nothing; a line (one of the two zero) still widens a union.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool isEmpty() const { return !(width > 0) && !(height > 0); }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Rect united(const Rect& o) const
    {
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return { l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t };
    }
    bool intersects(const Rect& o) const
    {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
};

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return { a * p.x + c * p.y + tx, b * p.x + d * p.y + ty }; }
    // this after other: apply other first, then this.
    Matrix operator*(const Matrix& o) const
    {
        return { a * o.a + c * o.b, b * o.a + d * o.b,
                 a * o.c + c * o.d, b * o.c + d * o.d,
                 a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty };
    }
    Matrix inverted() const
    {
        double det = a * d - b * c;
        if (det == 0)
            return { 0, 0, 0, 0, -tx, -ty };
        return { d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det };
    }
    // The bounding box of a rectangle's four transformed corners.
    Rect map(const Rect& r) const
    {
        if (r.isEmpty())
            return {};
        Point p[4] = { apply({ r.x, r.y }), apply({ r.right(), r.y }), apply({ r.x, r.bottom() }), apply({ r.right(), r.bottom() }) };
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return { l, t, rr - l, bb - t };
    }
};

}
