#pragma once

namespace ios {

class UIView;

// The drawing properties of a view's layer: rounded corners, clipping the
// content to them, and rasterising (which the stand-in records but which
// changes nothing in the picture). Each view has one; a change to what is
// drawn is a change to the view's drawing.
class CALayer {
public:
    explicit CALayer(UIView& view) : m_view(view) { }
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    bool masksToBounds() const { return m_masksToBounds; }
    void setMasksToBounds(bool masks);
    bool shouldRasterize() const { return m_shouldRasterize; }
    void setShouldRasterize(bool rasterize) { m_shouldRasterize = rasterize; }
    double rasterizationScale() const { return m_rasterizationScale; }
    void setRasterizationScale(double scale) { m_rasterizationScale = scale; }
    bool respondsToShouldRasterize() const { return true; }

private:
    UIView& m_view;
    double m_cornerRadius = 0;
    bool m_masksToBounds = false;
    bool m_shouldRasterize = false;
    double m_rasterizationScale = 1;
};

}
