#include "runtime/display/Shape.h"

#include "runtime/artwork/PathHitTest.h"

namespace runtime {

bool Shape::hitsArtwork(const DisplayObject& object, const Graphics& graphics, double stageX, double stageY)
{
    Matrix toStage = object.concatenatedMatrix();
    // An object squashed to nothing covers no point.
    if (toStage.a * toStage.d - toStage.b * toStage.c == 0)
        return false;
    Point local = toStage.inverted().apply({ stageX, stageY });
    // Strokes reach half their width beyond the paths' box; test the exact
    // outline only for points near the box.
    double margin = 0;
    for (const auto& path : graphics.paths)
        margin = std::max(margin, path.stroke.kind == Paint::Kind::None ? 0.0 : std::max(path.strokeWidth, 1.0) / 2);
    const Rect& box = graphics.bounds;
    if (!box.isEmpty()) {
        bool near = local.x >= box.x - margin && local.x <= box.right() + margin
            && local.y >= box.y - margin && local.y <= box.bottom() + margin;
        if (!near)
            return false;
    }
    return PathHitTest::hits(graphics, local);
}

bool Shape::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (!shapeFlag)
        return DisplayObject::hitTestPoint(stageX, stageY, false);
    return m_graphics && hitsArtwork(*this, *m_graphics, stageX, stageY);
}

}
