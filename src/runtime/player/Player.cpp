/*
 * Drives one stage frame by frame. tick decides on the shared Clock when a frame is due, and
 * runFrame runs its phases in order. Input posted from outside waits in m_pendingInput until
 * deliverInput hands it to the InputRouter, the key filter, the pointer hook or the
 * NativeApplication. Pointer capture carries over between frames: once the hook takes a press,
 * every later pointer event goes to the hook until the release. The destructor undoes the
 * process-wide state the player relied on: timers, the main-thread queue, object listeners and
 * script statics.
 */
#include "runtime/player/Player.h"

#include "runtime/display/EnterFrame.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/player/NativeApplication.h"
#include "runtime/player/Timers.h"
#include "runtime/render/Renderer.h"
#include "runtime/script/ScriptTrap.h"
#include "runtime/script/ScriptWorld.h"

#include <algorithm>
#include <vector>

namespace runtime {

Player::Player(const PlayerOptions& options)
    : m_stage(std::make_shared<Stage>(options.stageWidth, options.stageHeight, options.frameRate))
    , m_input(m_stage)
{
    Clock::instance().reset(options.clock);
    // The first frame falls due one period after the clock reset; at 30 fps that is about 33.3 ms.
    m_nextFrameMs = framePeriodMs();
}

Player::~Player()
{
    clearAllTimers();
    MainThreadQueue::instance().clear();

    // Collect the tree first, so that nothing a released listener frees can
    // change the lists being walked.
    std::vector<DisplayObjectPtr> objects { m_stage };
    // An index is used rather than iterators because insert may reallocate the vector. Each child
    // added is visited in turn, so the list ends up holding the whole tree, level by level.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(objects[i].get()))
            objects.insert(objects.end(), container->children().begin(), container->children().end());
    }
    for (auto& object : objects)
        object->removeAllEventListeners();
    // Objects that have left the list may still hold listeners that keep
    // them and their parents alive.
    objects.clear();
    DisplayObject::removeListenersOfAll();
    // The classes' statics go last: what they hold no longer hears anything.
    ScriptWorld::end();
}

void Player::setDocument(DisplayObjectPtr document, const std::function<void()>& construct)
{
    m_document = std::move(document);
    // A document that already has a name keeps it.
    if (m_document->name().empty())
        m_document->setName("root1");
    // Index 0 places the document beneath anything already on the stage.
    m_stage->addChildAt(m_document, 0);
    m_stage->setDocument(m_document);
    if (!construct)
        return;
    runTrapped(construct);
}

void Player::runFrame()
{
    // Protect the stage for the frame: nothing a script does may end it.
    StagePtr stage = m_stage;
    runDueTimers();
    MainThreadQueue::instance().drain();
    deliverInput();
    EnterFrame::instance().dispatch();
    MovieClip::runTimelinePhase(*stage);
    // With no render callback set, the frame draws nothing.
    if (m_render)
        m_render(*stage);
    ++m_frameCount;
}

double Player::tick()
{
    auto& clock = Clock::instance();
    double now = clock.nowMs();
    // Example at 30 fps: with the next frame due at 33.3 and now at 40, a frame runs and the next
    // is due at 66.7. If now were 200, 66.7 is already past, so the next becomes 233.3 and the
    // missed frames are dropped. The period is read after runFrame, so a rate a script changed
    // during the frame applies to the next interval.
    if (now >= m_nextFrameMs) {
        runFrame();
        m_nextFrameMs += framePeriodMs();
        if (m_nextFrameMs <= now)
            m_nextFrameMs = now + framePeriodMs();
    }
    // The clock is read again because the frame itself takes time on the real clock; an overrun
    // returns 0 rather than a negative wait.
    return std::max(0.0, m_nextFrameMs - clock.nowMs());
}

void Player::deliverInput()
{
    // Input posted while this batch is delivered waits for the next frame.
    std::deque<InputEvent> batch;
    batch.swap(m_pendingInput);
    for (const auto& input : batch) {
        switch (input.kind) {
        case InputEvent::Kind::KeyDown:
            // A key the filter refuses is dropped, not held back for a later frame.
            if (!m_keyFilter || m_keyFilter(input.keyCode, true))
                m_input.keyDown(input.keyCode);
            break;
        case InputEvent::Kind::KeyUp:
            if (!m_keyFilter || m_keyFilter(input.keyCode, false))
                m_input.keyUp(input.keyCode);
            break;
        // These kinds already carry stage coordinates and never pass through the pointer hook.
        case InputEvent::Kind::MouseDown:
            m_input.mouseDown(input.x, input.y);
            break;
        case InputEvent::Kind::MouseUp:
            m_input.mouseUp(input.x, input.y);
            break;
        case InputEvent::Kind::MouseMove:
            m_input.mouseMove(input.x, input.y);
            break;
        case InputEvent::Kind::Pointer:
            deliverPointer(input.pointer);
            break;
        case InputEvent::Kind::Activate:
            // Focus changes share the ordered queue, so ACTIVATE and DEACTIVATE arrive in order
            // among the surrounding input.
            NativeApplication::nativeApplication()->activate();
            break;
        case InputEvent::Kind::Deactivate:
            NativeApplication::nativeApplication()->deactivate();
            break;
        }
    }
}

bool Player::offerToHook(const PointerInput& input)
{
    if (!m_pointerHook)
        return false;
    // The layer over the stage may run script code (a view's listener);
    // its errors are reported like every listener's, and the event counts
    // as taken.
    bool taken = true;
    runTrapped([&] { taken = m_pointerHook(input); });
    return taken;
}

void Player::deliverPointer(const PointerInput& input)
{
    using Kind = PointerInput::Kind;
    // During capture the hook's answer is ignored, and the Up ends the capture whether or not the
    // hook takes it.
    if (m_pointerCaptured) {
        offerToHook(input);
        if (input.kind == Kind::Up)
            m_pointerCaptured = false;
        return;
    }
    // Only a taken Down starts a capture; a taken Move, Up or Wheel affects that one event alone.
    if (offerToHook(input)) {
        if (input.kind == Kind::Down)
            m_pointerCaptured = true;
        return;
    }
    // The mapping is done at delivery, so a setScreen call made after posting still applies to the
    // event.
    Point p = screenToStage(input.x, input.y);
    switch (input.kind) {
    case Kind::Down:
        m_input.mouseDown(p.x, p.y);
        break;
    case Kind::Up:
        m_input.mouseUp(p.x, p.y);
        break;
    case Kind::Move:
        m_input.mouseMove(p.x, p.y);
        break;
    // A wheel event the hook does not take is dropped.
    case Kind::Wheel:
        // The stage has no wheel events of its own.
        break;
    }
}

void Player::setScreen(double width, double height, double pixelsPerPoint)
{
    m_screenWidth = width;
    m_screenHeight = height;
    // A zero or negative density falls back to 1, so the mapping cannot collapse to a zero scale.
    m_pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1;
}

Point Player::screenToStage(double x, double y) const
{
    double width = m_screenWidth > 0 ? m_screenWidth : m_stage->stageWidth();
    double height = m_screenHeight > 0 ? m_screenHeight : m_stage->stageHeight();
    // The scale depends only on m_screenWidth: until setScreen gives a positive width, the screen
    // is the stage's own size at one pixel per point.
    double scale = m_screenWidth > 0 ? m_pixelsPerPoint : 1;
    // Example: a 400 by 240 point screen at 2 pixels per point gives an 800 by 480 surface. A
    // touch at (100, 50) points becomes (200, 100) pixels, and the inverse of the stage's fitting
    // to that surface then maps it to stage coordinates.
    Matrix toStage = Renderer::stageTransform(*m_stage, width * scale, height * scale).inverted();
    return toStage.apply({ x * scale, y * scale });
}

void Player::postPointer(const PointerInput& input)
{
    // The screen position travels in the pointer field; the event's own x and y stay 0.
    InputEvent event { InputEvent::Kind::Pointer };
    event.pointer = input;
    m_pendingInput.push_back(event);
}

void Player::postKeyDown(uint32_t keyCode)
{
    // The key code is the second field; the position fields keep their zero defaults.
    m_pendingInput.push_back({ InputEvent::Kind::KeyDown, keyCode });
}

void Player::postKeyUp(uint32_t keyCode)
{
    m_pendingInput.push_back({ InputEvent::Kind::KeyUp, keyCode });
}

void Player::postMouseDown(double stageX, double stageY)
{
    m_pendingInput.push_back({ InputEvent::Kind::MouseDown, 0, stageX, stageY });
}

void Player::postMouseUp(double stageX, double stageY)
{
    m_pendingInput.push_back({ InputEvent::Kind::MouseUp, 0, stageX, stageY });
}

void Player::postMouseMove(double stageX, double stageY)
{
    m_pendingInput.push_back({ InputEvent::Kind::MouseMove, 0, stageX, stageY });
}

void Player::postActive(bool active)
{
    m_pendingInput.push_back({ active ? InputEvent::Kind::Activate : InputEvent::Kind::Deactivate });
}

}
