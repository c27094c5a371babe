#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/artwork/Geometry.h"

#include <memory>
#include <string>

namespace runtime {

class DisplayObjectContainer;
class LoaderInfo;
class Stage;

// A node of the display list: transform, alpha, visibility and a name.
// Its parent link does not own; the parent owns its children.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string className() const override { return "flash.display::DisplayObject"; }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double rotation() const { return m_rotation; }
    double alpha() const { return m_alpha; }
    bool visible() const { return m_visible; }
    const std::string& name() const { return m_name; }

    // Script writes: once a script sets the transform, the timeline that
    // placed this object stops driving it.
    void setX(double v) { m_x = sanitize(v); m_scriptTransform = true; }
    void setY(double v) { m_y = sanitize(v); m_scriptTransform = true; }
    void setScaleX(double v) { m_scaleX = sanitize(v); m_scriptTransform = true; }
    void setScaleY(double v) { m_scaleY = sanitize(v); m_scriptTransform = true; }
    void setRotation(double v);
    void setAlpha(double v) { m_alpha = v; m_scriptTransform = true; }
    void setVisible(bool v) { m_visible = v; }
    void setName(std::string name) { m_name = std::move(name); }

    // Timeline writes: do not mark the object as driven by script.
    void setTimelineTransform(const Matrix& m, double alpha);
    bool transformSetByScript() const { return m_scriptTransform; }

    // The local transform (position, scale, rotation) as a matrix.
    Matrix transformMatrix() const;
    // Local to stage coordinates.
    Matrix concatenatedMatrix() const;

    DisplayObjectContainer* parent() const { return m_parent; }
    // The stage when this object is on the display list, else null.
    Stage* stage() const;
    // On the display list: the document for the document and everything
    // under it, the stage for the stage and for objects added to the stage
    // beside the document. Off the list: null.
    DisplayObject* root() const;
    // The loading progress of the file being played, for objects on the
    // display list; null off the list.
    std::shared_ptr<LoaderInfo> loaderInfo() const;

    // The content's bounding box (children included) in this object's own
    // space.
    virtual Rect localBounds() const { return {}; }
    // The bounding box of the content after the transform from this
    // object's space to some target space. Containers unite their
    // children's boxes, each taken through its own full transform, so that
    // rotations inside rotations do not inflate the box. Classes with their
    // own artwork override localBounds, containers with artwork this.
    virtual Rect transformedBounds(const Matrix& toTarget) const { return toTarget.map(localBounds()); }
    // getBounds(targetSpace): this object's box in the target's space (the
    // top of its own tree, the stage on the list, when null).
    Rect getBounds(const DisplayObject* targetSpace = nullptr) const;
    // Whether the two objects' bounding boxes overlap in stage coordinates.
    // An object that draws nothing touches nothing.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a stage point falls on this object's drawn content (its
    // shapes, not only its box).
    virtual bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

    // Removes the listeners of every display object that has had one, on the
    // display list or off it. The player calls this as it ends: a listener
    // that is a method of an ancestor (a clip listening on its own button)
    // makes a cycle that would otherwise outlive the player once the clip
    // has left the list.
    static void removeListenersOfAll();

protected:
    std::vector<std::shared_ptr<EventDispatcher>> propagationPath() override;
    void listenersChanged(const std::string& type) override;

private:
    friend class DisplayObjectContainer;
    friend class EnterFrame;
    static double sanitize(double v) { return v == v ? v : 0; }
    void noteListening();

    bool m_notedListening = false;

    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_skew = 0;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_scriptTransform = false;
    std::string m_name;
    DisplayObjectContainer* m_parent = nullptr;
    // Whether the ENTER_FRAME registry holds this object, and whether it
    // holds it strongly.
    bool m_inEnterFrame = false;
    bool m_heldWhileListening = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}
