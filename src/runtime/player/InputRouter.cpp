/*
 * Maps pointer and key input on one stage to mouse and keyboard events. hitObject walks the
 * display tree from the stage, topmost child first, and objectUnderPoint falls back to the stage
 * when nothing is hit. mouseDown, mouseUp and mouseMove share state across calls through two weak
 * pointers: the pressed target, which decides CLICK, and the hovered button, whose state is reset
 * when the pointer leaves it. Because both are weak, an object freed between press and release
 * simply gets no CLICK. Keys go through dispatchKey to the stage's focus.
 */
#include "runtime/player/InputRouter.h"

#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"

namespace runtime {

namespace {

// Whether the point hits the object's content. On a hit, target holds the
// deepest interactive object that claims it, or stays null when the hit
// lies on plain content whose interactive ancestor must claim it.
bool hitObject(DisplayObject& object, double x, double y, std::shared_ptr<InteractiveObject>& target)
{
    // An invisible object returns before any recursion, so its whole subtree is hidden from hits.
    if (!object.visible())
        return false;
    auto* interactive = dynamic_cast<InteractiveObject*>(&object);
    // This also skips every child of a container whose mouseEnabled is false.
    if (interactive && !interactive->mouseEnabled())
        return false;

    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        const auto& children = container->children();
        // Reverse order tests the last child, which is drawn on top, first; the first hit returns
        // at once, so siblings beneath it are never tested.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (hitObject(**it, x, y, target)) {
                // Every container on the way back up runs this check, so the innermost one claims
                // a plain hit: for a Shape inside Sprite A inside Sprite B, the Shape leaves
                // target null, A sets itself, and B finds it set and keeps A.
                if (!target)
                    target = container->self<InteractiveObject>();
                return true;
            }
        }
        // A sprite's own artwork lies below its children.
        auto* sprite = dynamic_cast<Sprite*>(container);
        // The sprite's own drawing is tested only after every child has missed.
        if (sprite && sprite->graphics() && sprite->hitTestPoint(x, y, true)) {
            target = container->self<InteractiveObject>();
            return true;
        }
        return false;
    }

    // A leaf that is not interactive still reports the hit, but leaves target null for its
    // container to fill in.
    if (!object.hitTestPoint(x, y, true))
        return false;
    if (interactive)
        target = interactive->self<InteractiveObject>();
    return true;
}

}

InputRouter::InputRouter(StagePtr stage)
    : m_stage(std::move(stage))
{
}

std::shared_ptr<InteractiveObject> InputRouter::objectUnderPoint(double stageX, double stageY) const
{
    std::shared_ptr<InteractiveObject> target;
    // A miss, including one on a stage that is itself invisible or not mouse-enabled, falls back
    // to the stage, so callers always get a target.
    if (hitObject(*m_stage, stageX, stageY, target) && target)
        return target;
    return m_stage;
}

bool InputRouter::handCursorAt(double stageX, double stageY) const
{
    // The loop climbs from the hit target through its parents until a match is found or the chain
    // ends.
    for (DisplayObject* object = objectUnderPoint(stageX, stageY).get(); object; object = object->parent()) {
        if (auto* sprite = dynamic_cast<Sprite*>(object); sprite && sprite->buttonMode())
            return true;
        if (auto* button = dynamic_cast<SimpleButton*>(object); button && button->useHandCursor())
            return true;
    }
    return false;
}

void InputRouter::dispatchMouse(const std::shared_ptr<InteractiveObject>& target, const char* type, double stageX, double stageY)
{
    // The local point comes from the inverse of the target's concatenated matrix: for a target
    // translated to (100, 50) with no scale, stage (110, 60) becomes local (10, 10).
    Point local = target->concatenatedMatrix().inverted().apply({ stageX, stageY });
    auto event = std::make_shared<MouseEvent>(type, true, false, local.x, local.y);
    event->setStagePosition(stageX, stageY);
    target->dispatchEvent(event);
}

void InputRouter::setHovered(const std::shared_ptr<SimpleButton>& button)
{
    // The previous button is reset to Up only when hover moves to a different button or to none,
    // so repeated reports over the same button leave its state alone.
    auto previous = m_hovered.lock();
    if (previous && previous != button)
        previous->setState(SimpleButton::State::Up);
    m_hovered = button;
}

void InputRouter::mouseDown(double stageX, double stageY)
{
    auto target = objectUnderPoint(stageX, stageY);
    // Stored weakly: if the pressed object is freed before the release, lock() returns null and no
    // CLICK is sent.
    m_pressed = target;
    auto button = std::dynamic_pointer_cast<SimpleButton>(target);
    setHovered(button);
    if (button)
        button->setState(SimpleButton::State::Down);
    // Button states change before dispatch, so listeners already see the new state.
    dispatchMouse(target, MouseEvent::MOUSE_DOWN, stageX, stageY);
}

void InputRouter::mouseUp(double stageX, double stageY)
{
    auto target = objectUnderPoint(stageX, stageY);
    auto pressed = m_pressed.lock();
    // Cleared before any dispatch. A release with no earlier press, or a second release, finds
    // nothing and sends no CLICK.
    m_pressed.reset();
    // A button pressed here but released elsewhere goes back to Up. If it was released on itself,
    // it becomes Over below instead.
    if (auto pressedButton = std::dynamic_pointer_cast<SimpleButton>(pressed); pressedButton && pressed != target)
        pressedButton->setState(SimpleButton::State::Up);
    auto button = std::dynamic_pointer_cast<SimpleButton>(target);
    setHovered(button);
    if (button)
        button->setState(SimpleButton::State::Over);

    dispatchMouse(target, MouseEvent::MOUSE_UP, stageX, stageY);
    // A MOUSE_UP listener may have taken the object off the list; the click
    // still belongs to the object that was pressed and released on.
    if (pressed && pressed == target)
        dispatchMouse(target, MouseEvent::CLICK, stageX, stageY);
}

void InputRouter::mouseMove(double stageX, double stageY)
{
    // A move dispatches no event; it only updates button states. A button shows Down when the
    // pointer returns over it while it is still held, and Over otherwise.
    auto button = std::dynamic_pointer_cast<SimpleButton>(objectUnderPoint(stageX, stageY));
    setHovered(button);
    if (button)
        button->setState(m_pressed.lock() == button ? SimpleButton::State::Down : SimpleButton::State::Over);
}

void InputRouter::dispatchKey(const char* type, uint32_t keyCode)
{
    // The focus can be null; both that case and a focus object no longer on this stage fall back
    // to the stage.
    std::shared_ptr<InteractiveObject> target = m_stage->focus();
    // Focus on an object that has left the stage goes back to the stage.
    if (!target || target->stage() != m_stage.get())
        target = m_stage;
    target->dispatchEvent(std::make_shared<KeyboardEvent>(type, true, true, 0, keyCode));
}

void InputRouter::keyDown(uint32_t keyCode)
{
    dispatchKey(KeyboardEvent::KEY_DOWN, keyCode);
}

void InputRouter::keyUp(uint32_t keyCode)
{
    dispatchKey(KeyboardEvent::KEY_UP, keyCode);
}

}
