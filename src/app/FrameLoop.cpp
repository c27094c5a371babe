/*
 * Feeds platform events to a player and runs its frames on the real clock. The constructor routes
 * the player's render phase to the platform's present, and the destructor clears that callback.
 * Each pass of run polls events, updates the screen size, delivers the events, ticks the player,
 * refreshes the cursor after a frame that actually ran, and then waits.
 */
#include "app/FrameLoop.h"

#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"

namespace app {

FrameLoop::FrameLoop(runtime::Player& player, Platform& platform, runtime::Renderer& renderer)
    : m_player(player), m_platform(platform), m_renderer(renderer)
{
    m_player.setRenderCallback([this](runtime::Stage& stage) { m_platform.present(stage, m_renderer); });
}

FrameLoop::~FrameLoop()
{
    m_player.setRenderCallback(nullptr);
}

bool FrameLoop::deliver(const PlatformEvent& event)
{
    using Kind = PlatformEvent::Kind;
    switch (event.kind) {
    case Kind::Quit:
        return false;
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::PointerMove:
    case Kind::PointerWheel: {
        using Pointer = runtime::PointerInput::Kind;
        // Move is the default kind. The wheel deltas travel with every pointer kind.
        runtime::PointerInput input { Pointer::Move, event.x, event.y, event.wheelX, event.wheelY };
        if (event.kind == Kind::PointerDown)
            input.kind = Pointer::Down;
        else if (event.kind == Kind::PointerUp)
            input.kind = Pointer::Up;
        else if (event.kind == Kind::PointerWheel)
            input.kind = Pointer::Wheel;
        m_player.postPointer(input);
        // The last pointer position is kept so the cursor can be refreshed after each frame, even
        // when no pointer event arrived in that frame.
        m_pointerSeen = true;
        m_pointerX = event.x;
        m_pointerY = event.y;
        break;
    }
    case Kind::KeyDown:
        m_player.postKeyDown(event.keyCode);
        break;
    case Kind::KeyUp:
        m_player.postKeyUp(event.keyCode);
        break;
    case Kind::FocusGained:
        // The application starts active, so the window's first focus
        // changes nothing; a return after losing it is an activation.
        m_player.postActive(true);
        break;
    case Kind::FocusLost:
        m_player.postActive(false);
        break;
    }
    return true;
}

void FrameLoop::run(uint64_t frameLimit)
{
    std::vector<PlatformEvent> events;
    while (true) {
        events.clear();
        m_platform.pollEvents(events);
        // The window may have been resized: the screen keeps its points,
        // its pixels change.
        double pixelsPerPoint = m_platform.pixelsPerPoint();
        // For example, a 960x640 window at 2 pixels per point gives a 480x320-point screen.
        m_player.setScreen(m_platform.screenWidth() / pixelsPerPoint, m_platform.screenHeight() / pixelsPerPoint, pixelsPerPoint);
        for (const auto& event : events) {
            // On Quit, the loop returns at once, and any later events in the same batch are not
            // delivered.
            if (!deliver(event))
                return;
        }
        uint64_t before = m_player.frameCount();
        double untilNext = m_player.tick();
        // tick may run no frame, so the cursor and the frame limit are checked only when the frame
        // count changed.
        if (m_player.frameCount() != before) {
            if (m_pointerSeen) {
                runtime::Point p = m_player.screenToStage(m_pointerX, m_pointerY);
                m_platform.setCursor(m_player.input().handCursorAt(p.x, p.y) ? Cursor::Hand : Cursor::Arrow);
            }
            // A frameLimit of 0 means there is no limit.
            if (frameLimit && m_player.frameCount() >= frameLimit)
                return;
        }
        m_platform.wait(untilNext);
    }
}

}
