#pragma once

#include "runtime/display/InteractiveObject.h"
#include "runtime/display/Stage.h"

#include <cstdint>
#include <memory>

namespace runtime {

class SimpleButton;

// Turns pointer and key input into the runtime's mouse and keyboard events
// on the display list of one stage.
//
// A pointer event goes to the topmost visible interactive object under the
// point: children are tested top-down; an invisible object and an
// interactive object with mouseEnabled false are skipped with everything
// inside them, so the point falls through to what lies below. The target is
// the deepest interactive object containing the hit, so a hit on a shape,
// bitmap or other plain display object goes to its nearest interactive
// ancestor; a point over nothing goes to the stage. Press sends MOUSE_DOWN;
// release sends MOUSE_UP and, when the pointer is over the object it
// pressed, CLICK. All three bubble. Buttons show their down state while
// pressed and their over state under the pointer.
//
// Keys become KEY_DOWN and KEY_UP (bubbling, cancelable) on the stage's
// focus, or on the stage when nothing on the stage has the focus.
class InputRouter {
public:
    explicit InputRouter(StagePtr stage);

    void mouseDown(double stageX, double stageY);
    void mouseUp(double stageX, double stageY);
    void mouseMove(double stageX, double stageY);
    void keyDown(uint32_t keyCode);
    void keyUp(uint32_t keyCode);

    // The object a press at the point would go to; the stage over nothing.
    std::shared_ptr<InteractiveObject> objectUnderPoint(double stageX, double stageY) const;
    // Whether the pointer shows a hand over the point: the object under it,
    // or one of its ancestors, is a Sprite in buttonMode or a SimpleButton
    // with useHandCursor.
    bool handCursorAt(double stageX, double stageY) const;

private:
    void dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, double stageX, double stageY);
    void dispatchKey(const char* type, uint32_t keyCode);
    void setHovered(const std::shared_ptr<SimpleButton>& button);

    StagePtr m_stage;
    std::weak_ptr<InteractiveObject> m_pressed;
    std::weak_ptr<SimpleButton> m_hovered;
};

}
