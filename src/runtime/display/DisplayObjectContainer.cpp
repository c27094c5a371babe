/*
 * Keeps the container's owned, ordered child list and each child's parent pointer in step. Every
 * add goes through addChildAt and every remove through removeChildAt, and each then calls the
 * childAdded or childRemoved hook. A bad index throws RangeError 2006, and a non-child passed
 * where a child is needed throws ArgumentError 2025. Bounds unite each child's box taken through
 * its own transform, and shape-flag point tests ask the visible children in turn.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include "runtime/script/Errors.h"

namespace runtime {

namespace {

// RangeError #2006 unless 0 <= index <= last.
void checkIndex(int32_t index, int32_t last)
{
    // addChildAt allows last = numChildren, one past the end; reads and removals use numChildren -
    // 1, so an empty container rejects every index.
    if (index < 0 || index > last)
        throw RangeError(2006, "The supplied index is out of bounds.");
}

}

DisplayObjectContainer::~DisplayObjectContainer()
{
    // A child still held elsewhere would otherwise keep a pointer to this destroyed container.
    for (auto& child : m_children)
        child->m_parent = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child)
{
    // A child already here is removed before it is inserted, so its top slot is numChildren - 1.
    // With three children including it, index 2 puts it back on top.
    return addChildAt(child, child && child->m_parent == this ? numChildren() - 1 : numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int32_t index)
{
    if (!child)
        throwNullArgument("child");
    if (child.get() == this)
        throw ArgumentError(2024, "An object cannot be added as a child of itself.");
    // Adding one of this object's ancestors would make a cycle; contains walks up from this object
    // to find it.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this))
        throw ArgumentError(2150, "An object cannot be added as a child to one of it's children (or children's children, etc.).");
    // The child may go just past the last of the others.
    checkIndex(index, numChildren() - (child->m_parent == this ? 1 : 0));
    // The caller's reference may be the old parent's own entry, which removeChild erases, so a
    // local copy keeps the child alive.
    DisplayObjectPtr keep = child;
    // Removal comes first even when the old parent is this container, so the index checked above
    // applies to the list without the child.
    if (child->m_parent)
        child->m_parent->removeChild(child);
    m_children.insert(m_children.begin() + index, keep);
    keep->m_parent = this;
    // The hook runs after the parent link is set, so a subclass sees a fully attached child.
    childAdded(keep);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child)
{
    if (!child)
        throwNullArgument("child");
    // getChildIndex throws 2025 for a non-child before anything changes.
    return removeChildAt(getChildIndex(*child));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int32_t index)
{
    checkIndex(index, numChildren() - 1);
    // The child is copied out before the erase drops the vector's reference.
    DisplayObjectPtr child = m_children[index];
    m_children.erase(m_children.begin() + index);
    child->m_parent = nullptr;
    childRemoved(child);
    return child;
}

int32_t DisplayObjectContainer::getChildIndex(const DisplayObject& child) const
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == &child)
            return static_cast<int32_t>(i);
    }
    throw ArgumentError(2025, "The supplied DisplayObject must be a child of the caller.");
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int32_t index)
{
    int32_t from = getChildIndex(checked(child));
    // The list still holds the child, so the range is 0 to numChildren - 1. Moving a from 0 to 2
    // in [a,b,c] erases it to get [b,c], then inserts it to get [b,c,a]. The parent link is
    // unchanged and neither hook runs.
    checkIndex(index, numChildren() - 1);
    DisplayObjectPtr keep = m_children[from];
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + index, keep);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    // The walk starts at the object itself, so contains(this) is true and null gives false.
    for (const DisplayObject* node = object; node; node = node->parent()) {
        if (node == this)
            return true;
    }
    return false;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const
{
    for (auto& child : m_children) {
        // The first match in drawing order wins; later children with the same name are not
        // reached.
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int32_t index) const
{
    checkIndex(index, numChildren() - 1);
    return m_children[index];
}

Rect DisplayObjectContainer::transformedBounds(const Matrix& toTarget) const
{
    Rect bounds;
    // Each child's box goes through toTarget composed with that child's own transform, so every
    // nested rotation is mapped exactly once.
    for (auto& child : m_children)
        bounds = bounds.united(child->transformedBounds(toTarget * child->transformMatrix()));
    return bounds;
}

bool DisplayObjectContainer::hitTestPoint(double stageX, double stageY, bool shapeFlag) const
{
    if (!shapeFlag)
        return DisplayObject::hitTestPoint(stageX, stageY, false);
    for (auto& child : m_children) {
        // Invisible children are skipped, and the container has no artwork of its own to test
        // here.
        if (child->visible() && child->hitTestPoint(stageX, stageY, true))
            return true;
    }
    return false;
}

const PropertyTable& DisplayObjectContainer::propertyTable()
{
    // Built once, on top of InteractiveObject's entries; numChildren has a getter and no setter.
    static const PropertyTable table = PropertyTable::of<DisplayObjectContainer>(InteractiveObject::propertyTable(), {
        { "numChildren", [](const DisplayObjectContainer& c) { return Value(c.numChildren()); } },
    });
    return table;
}

}
