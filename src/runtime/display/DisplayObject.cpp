/*
 * Implements a display object's transform, its place in the tree, its script-visible properties
 * and its listener bookkeeping. Position, scale, rotation (in degrees) and skew (in radians) are
 * kept as separate fields: transformMatrix builds the local matrix from them, setTimelineTransform
 * splits a timeline matrix back into them, and concatenatedMatrix, getBounds and the hit tests
 * compose matrices up the parent chain. Listener changes feed a weak registry used for bulk
 * removal, and also the shared EnterFrame list.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/EnterFrame.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace runtime {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // Leaves the enter-frame list so that it is never called after destruction.
    EnterFrame::instance().remove(this);
}

void DisplayObject::setRotation(double v)
{
    v = sanitize(v);
    // Wraps into -180..180: 370 becomes 10, 190 becomes -170 and -190 becomes 170, while 180 stays
    // 180.
    v = std::fmod(v, 360.0);
    if (v > 180)
        v -= 360;
    else if (v < -180)
        v += 360;
    m_rotation = v;
    m_scriptTransform = true;
}

void DisplayObject::setTimelineTransform(const Matrix& m, double alpha)
{
    m_x = m.tx;
    m_y = m.ty;
    // Scales are the lengths of the matrix columns, so they are never negative, and a mirror shows
    // up as rotation and skew instead. Example: a=0, b=2, c=-3, d=0 gives scaleX 2, scaleY 3 and
    // rotation 90.
    m_scaleX = std::hypot(m.a, m.b);
    m_scaleY = std::hypot(m.c, m.d);
    double rotation = std::atan2(m.b, m.a);
    m_rotation = rotation * 180 / std::numbers::pi;
    // Skew: the angle of the y axis beyond a right angle from the x axis.
    double yAngle = std::atan2(-m.c, m.d);
    // Skew stays in radians while rotation is in degrees, the units transformMatrix expects.
    // Unlike setRotation, this leaves m_scriptTransform alone.
    m_skew = yAngle - rotation;
    m_alpha = alpha;
}

Matrix DisplayObject::transformMatrix() const
{
    double r = m_rotation * std::numbers::pi / 180;
    double ry = r + m_skew;
    // The y column is a unit vector at angle rotation + skew + 90 degrees, scaled by scaleY, which
    // undoes the decomposition in setTimelineTransform.
    return { m_scaleX * std::cos(r), m_scaleX * std::sin(r),
             -m_scaleY * std::sin(ry), m_scaleY * std::cos(ry), m_x, m_y };
}

Matrix DisplayObject::concatenatedMatrix() const
{
    Matrix m = transformMatrix();
    for (const DisplayObject* p = m_parent; p; p = p->m_parent)
        m = p->transformMatrix() * m;
    return m;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->m_parent)
        top = top->m_parent;
    // Null when the top of the chain is not a Stage.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() const
{
    const DisplayObject* top = this;
    const DisplayObject* belowTop = nullptr;
    while (top->m_parent) {
        belowTop = top;
        top = top->m_parent;
    }
    auto* stage = dynamic_cast<const Stage*>(top);
    if (!stage)
        return nullptr;
    // belowTop is the stage's direct child on this chain. It is the root only if it is the stage's
    // document; otherwise, or for the stage itself, the stage is the root.
    if (belowTop && belowTop == stage->document())
        return const_cast<DisplayObject*>(belowTop);
    return const_cast<Stage*>(stage);
}

std::shared_ptr<LoaderInfo> DisplayObject::loaderInfo() const
{
    Stage* s = stage();
    return s ? s->loaderInfo() : nullptr;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    Matrix toTarget = concatenatedMatrix();
    if (targetSpace)
        toTarget = targetSpace->concatenatedMatrix().inverted() * toTarget;
    return transformedBounds(toTarget);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    Rect a = getBounds();
    Rect b = other.getBounds();
    // A box without positive width and height never hits, even when it is a line that crosses the
    // other box.
    if (!(a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0))
        return false;
    return a.intersects(b);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool) const
{
    // Tests the bounding box in top-level coordinates, whatever the third argument is.
    return getBounds().contains(stageX, stageY);
}

namespace {

// A Number property read from its field and written through its setter,
// from a Value or from a number.
template<double DisplayObject::*field, void (DisplayObject::*set)(double)>
PropertyTable::Row<DisplayObject> numberRow(std::string_view name)
{
    using D = DisplayObject;
    return { name, [](const D& d) { return Value(d.*field); }, [](D& d, const Value& v) { (d.*set)(v.toNumber()); },
             [](D& d, double v) { (d.*set)(v); } };
}

}

const PropertyTable& DisplayObject::propertyTable()
{
    using D = DisplayObject;
    // Built once on the first call, on top of EventDispatcher's table; the rows given only a
    // getter have no setter here.
    static const PropertyTable table = PropertyTable::of<D>(EventDispatcher::propertyTable(), {
        numberRow<&D::m_x, &D::setX>("x"),
        numberRow<&D::m_y, &D::setY>("y"),
        numberRow<&D::m_scaleX, &D::setScaleX>("scaleX"),
        numberRow<&D::m_scaleY, &D::setScaleY>("scaleY"),
        numberRow<&D::m_rotation, &D::setRotation>("rotation"),
        numberRow<&D::m_alpha, &D::setAlpha>("alpha"),
        { "visible", [](const D& d) { return Value(d.m_visible); }, [](D& d, const Value& v) { d.setVisible(v.toBoolean()); } },
        { "name", [](const D& d) { return Value(d.m_name); }, [](D& d, const Value& v) { d.setName(v.toString()); } },
        { "parent", [](const D& d) { return d.m_parent ? Value(d.m_parent->self()) : Value(Value::null); } },
        { "stage", [](const D& d) {
             Stage* s = d.stage();
             return s ? Value(s->self()) : Value(Value::null);
         } },
        { "root", [](const D& d) {
             DisplayObject* r = d.root();
             return r ? Value(r->self()) : Value(Value::null);
         } },
        { "loaderInfo", [](const D& d) {
             auto info = d.loaderInfo();
             return info ? Value(info) : Value(Value::null);
         } },
        { "width", [](const D& d) { return Value(d.transformedBounds(d.transformMatrix()).width); } },
        { "height", [](const D& d) { return Value(d.transformedBounds(d.transformMatrix()).height); } },
    });
    return table;
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::propagationPath()
{
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (DisplayObject* p = m_parent; p; p = p->m_parent)
        path.push_back(p->self<EventDispatcher>());
    return path;
}

namespace {
// Display objects that have had a listener, held weakly; see
// removeListenersOfAll. Script thread only.
std::vector<std::weak_ptr<Object>>& listeningObjects()
{
    static std::vector<std::weak_ptr<Object>> objects;
    return objects;
}
}

void DisplayObject::noteListening()
{
    if (m_notedListening)
        return;
    std::weak_ptr<Object> self = weak_from_this();
    // An object that no shared_ptr owns gives an empty weak reference and is not noted.
    if (self.expired())
        return;
    m_notedListening = true;
    auto& objects = listeningObjects();
    // Drop the entries of objects that are gone whenever the list doubles,
    // so it stays proportional to the objects alive.
    static size_t pruneAt = 64;
    if (objects.size() >= pruneAt) {
        std::erase_if(objects, [](const std::weak_ptr<Object>& entry) { return entry.expired(); });
        // Example: at 64 entries with 10 alive, 10 remain and the next prune comes at 64; with 100
        // alive, it comes at 200.
        pruneAt = std::max<size_t>(64, objects.size() * 2);
    }
    objects.push_back(std::move(self));
}

void DisplayObject::removeListenersOfAll()
{
    // Take the list first: a released listener may free objects, and new
    // registrations during the walk belong to the next round.
    std::vector<std::weak_ptr<Object>> objects = std::move(listeningObjects());
    // The contents of a moved-from vector are unspecified, so the list is cleared explicitly.
    listeningObjects().clear();
    for (auto& entry : objects) {
        if (auto object = entry.lock()) {
            auto* display = static_cast<DisplayObject*>(object.get());
            // Reset first, so that a listener added later notes the object again.
            display->m_notedListening = false;
            display->removeAllEventListeners();
        }
    }
}

void DisplayObject::listenersChanged(const std::string& type)
{
    bool listening = hasEventListener(type);
    if (listening)
        noteListening();
    if (type != Event::ENTER_FRAME)
        return;
    if (listening)
        EnterFrame::instance().add(self<DisplayObject>());
    else
        EnterFrame::instance().remove(this);
}

}
