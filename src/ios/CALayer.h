#pragma once

namespace ios {

// The drawing properties of a view's layer: rounded corners, clipping the
// content to them, and rasterising (which the stand-in records but which
// changes nothing in the picture).
struct CALayer {
    double cornerRadius = 0;
    bool masksToBounds = false;
    bool shouldRasterize = false;
    double rasterizationScale = 1;

    void setCornerRadius(double radius) { cornerRadius = radius; }
    void setMasksToBounds(bool masks) { masksToBounds = masks; }
    void setShouldRasterize(bool rasterize) { shouldRasterize = rasterize; }
    void setRasterizationScale(double scale) { rasterizationScale = scale; }
    bool respondsToShouldRasterize() const { return true; }
};

}
