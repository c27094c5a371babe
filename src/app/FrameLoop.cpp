#include "app/FrameLoop.h"

#include "runtime/player/Player.h"
#include "runtime/render/Renderer.h"

namespace app {

bool FrameLoop::deliver(const PlatformEvent& event)
{
    using Kind = PlatformEvent::Kind;
    switch (event.kind) {
    case Kind::Quit:
        return false;
    case Kind::PointerDown:
    case Kind::PointerUp:
    case Kind::PointerMove: {
        const runtime::Stage& stage = *m_player.stage();
        runtime::Matrix toStage = runtime::Renderer::stageTransform(stage, m_platform.screenWidth(), m_platform.screenHeight()).inverted();
        runtime::Point p = toStage.apply({ event.x, event.y });
        m_pointerSeen = true;
        m_pointerX = p.x;
        m_pointerY = p.y;
        if (event.kind == Kind::PointerDown)
            m_player.postMouseDown(p.x, p.y);
        else if (event.kind == Kind::PointerUp)
            m_player.postMouseUp(p.x, p.y);
        else
            m_player.postMouseMove(p.x, p.y);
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
        for (const auto& event : events) {
            if (!deliver(event))
                return;
        }
        uint64_t before = m_player.frameCount();
        double untilNext = m_player.tick();
        if (m_player.frameCount() != before) {
            m_platform.present(*m_player.stage(), m_renderer);
            if (m_pointerSeen)
                m_platform.setCursor(m_player.input().handCursorAt(m_pointerX, m_pointerY) ? Cursor::Hand : Cursor::Arrow);
            if (frameLimit && m_player.frameCount() >= frameLimit)
                return;
        }
        m_platform.wait(untilNext);
    }
}

}
