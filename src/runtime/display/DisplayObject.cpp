#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/EnterFrame.h"
#include "runtime/display/Stage.h"

#include <cmath>
#include <numbers>

namespace runtime {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    EnterFrame::instance().remove(this);
}

void DisplayObject::setRotation(double v)
{
    v = sanitize(v);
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
    m_scaleX = std::hypot(m.a, m.b);
    m_scaleY = std::hypot(m.c, m.d);
    double rotation = std::atan2(m.b, m.a);
    m_rotation = rotation * 180 / std::numbers::pi;
    // Skew: the angle of the y axis beyond a right angle from the x axis.
    double yAngle = std::atan2(-m.c, m.d);
    m_skew = yAngle - rotation;
    m_alpha = alpha;
}

Matrix DisplayObject::transformMatrix() const
{
    double r = m_rotation * std::numbers::pi / 180;
    double ry = r + m_skew;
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
    if (!(a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0))
        return false;
    return a.intersects(b);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool) const
{
    return getBounds().contains(stageX, stageY);
}

Value DisplayObject::getProperty(std::string_view name) const
{
    if (name == "x")
        return Value(m_x);
    if (name == "y")
        return Value(m_y);
    if (name == "scaleX")
        return Value(m_scaleX);
    if (name == "scaleY")
        return Value(m_scaleY);
    if (name == "rotation")
        return Value(m_rotation);
    if (name == "alpha")
        return Value(m_alpha);
    if (name == "visible")
        return Value(m_visible);
    if (name == "name")
        return Value(m_name);
    if (name == "parent")
        return m_parent ? Value(m_parent->self()) : Value(Value::null);
    if (name == "stage") {
        Stage* s = stage();
        return s ? Value(s->self()) : Value(Value::null);
    }
    if (name == "root") {
        DisplayObject* r = root();
        return r ? Value(r->self()) : Value(Value::null);
    }
    if (name == "loaderInfo") {
        auto info = loaderInfo();
        return info ? Value(info) : Value(Value::null);
    }
    if (name == "width")
        return Value(transformedBounds(transformMatrix()).width);
    if (name == "height")
        return Value(transformedBounds(transformMatrix()).height);
    return EventDispatcher::getProperty(name);
}

void DisplayObject::setProperty(std::string_view name, const Value& value)
{
    if (name == "x")
        setX(value.toNumber());
    else if (name == "y")
        setY(value.toNumber());
    else if (name == "scaleX")
        setScaleX(value.toNumber());
    else if (name == "scaleY")
        setScaleY(value.toNumber());
    else if (name == "rotation")
        setRotation(value.toNumber());
    else if (name == "alpha")
        setAlpha(value.toNumber());
    else if (name == "visible")
        setVisible(value.toBoolean());
    else if (name == "name")
        setName(value.toString());
    else
        EventDispatcher::setProperty(name, value);
}

bool DisplayObject::hasProperty(std::string_view name) const
{
    static constexpr std::string_view own[] = { "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                                                "name", "parent", "stage", "root", "loaderInfo", "width", "height" };
    for (auto n : own) {
        if (n == name)
            return true;
    }
    return EventDispatcher::hasProperty(name);
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::propagationPath()
{
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (DisplayObject* p = m_parent; p; p = p->m_parent)
        path.push_back(p->self<EventDispatcher>());
    return path;
}

void DisplayObject::listenersChanged(const std::string& type)
{
    if (type != Event::ENTER_FRAME)
        return;
    if (hasEventListener(type))
        EnterFrame::instance().add(self<DisplayObject>());
    else
        EnterFrame::instance().remove(this);
}

}
