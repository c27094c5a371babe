#pragma once

#include "runtime/display/InteractiveObject.h"

#include <vector>

namespace runtime {

// A display object with an ordered list of children, drawn first to last.
// It owns its children.
class DisplayObjectContainer : public InteractiveObject {
public:
    ~DisplayObjectContainer() override;

    std::string className() const override { return "flash.display::DisplayObjectContainer"; }

    // Adds the child on top (moving it from any previous parent) and returns it.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    // Adds the child at the index (0 to numChildren); RangeError 2006 outside.
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int32_t index);
    // Removes a child; ArgumentError 2025 when it is not a child of this one.
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(int32_t index);
    // The child's index; ArgumentError 2025 when it is not a child.
    int32_t getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObjectPtr& child, int32_t index);
    // Whether the object is this container, a child or a descendant.
    bool contains(const DisplayObject* object) const;
    DisplayObjectPtr getChildByName(std::string_view name) const;
    DisplayObjectPtr getChildAt(int32_t index) const;
    int32_t numChildren() const { return static_cast<int32_t>(m_children.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return m_children; }

    Rect localBounds() const override { return transformedBounds(Matrix {}); }
    Rect transformedBounds(const Matrix& toTarget) const override;
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const override;

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

protected:
    // Called after a child joins or leaves, for subclasses that track
    // their children (timelines fill declared child fields).
    virtual void childAdded(const DisplayObjectPtr&) { }
    virtual void childRemoved(const DisplayObjectPtr&) { }

private:
    std::vector<DisplayObjectPtr> m_children;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}
