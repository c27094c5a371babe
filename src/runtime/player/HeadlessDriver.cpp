/*
 * Drives a Player without a window. It owns a player forced onto the virtual clock, or uses one it
 * is given. It moves time on the shared Clock frame by frame, passes key, pointer and mouse input
 * to the player, and finds display objects by dotted path or by name.
 */
#include "runtime/player/HeadlessDriver.h"

namespace runtime {

namespace {

PlayerOptions virtualClock(PlayerOptions options)
{
    options.clock = Clock::Mode::Virtual;
    return options;
}

// Depth-first in child order: a child's subtree is searched before its later siblings, so the
// first match in that order wins.
DisplayObjectPtr searchByName(const DisplayObjectContainer& container, std::string_view name)
{
    for (const auto& child : container.children()) {
        if (child->name() == name)
            return child;
        if (auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
            if (auto found = searchByName(*inner, name))
                return found;
        }
    }
    return nullptr;
}

}

HeadlessDriver::HeadlessDriver(PlayerOptions options)
    : m_ownPlayer(std::make_unique<Player>(virtualClock(options)))
    , m_player(*m_ownPlayer)
{
}

// The caller keeps ownership; the player must outlive the driver.
HeadlessDriver::HeadlessDriver(Player& player)
    : m_player(player)
{
}

void HeadlessDriver::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // The clock moves to the next frame's start before the frame runs, so its scripts read the
        // new time.
        Clock::instance().advanceFrame(stage().frameRate());
        m_player.runFrame();
    }
}

void HeadlessDriver::advance(double ms)
{
    if (!(ms > 0))
        return;
    auto& clock = Clock::instance();
    const double target = clock.nowMs() + ms;
    // The rate is read again after each frame: a script may change it. The
    // small allowance keeps a frame that ends exactly at the target from
    // being lost to rounding in the sum now + ms.
    constexpr double roundingAllowanceMs = 1e-7;
    // At 30 fps from 0, advance(50) steps once, at 33.33 ≤ 50. It stops at 66.67, then adds the
    // remaining 16.67 ms inside the frame.
    while (clock.nextFrameMs(stage().frameRate()) <= target + roundingAllowanceMs)
        step(1);
    clock.advance(target - clock.nowMs());
}

void HeadlessDriver::keyDown(uint32_t keyCode)
{
    m_player.postKeyDown(keyCode);
}

void HeadlessDriver::keyUp(uint32_t keyCode)
{
    m_player.postKeyUp(keyCode);
}

void HeadlessDriver::screenPress(double x, double y)
{
    m_player.postPointer({ PointerInput::Kind::Down, x, y });
}

void HeadlessDriver::screenMove(double x, double y)
{
    m_player.postPointer({ PointerInput::Kind::Move, x, y });
}

void HeadlessDriver::screenRelease(double x, double y)
{
    m_player.postPointer({ PointerInput::Kind::Up, x, y });
}

void HeadlessDriver::screenWheel(double x, double y, double dx, double dy)
{
    m_player.postPointer({ PointerInput::Kind::Wheel, x, y, dx, dy });
}

void HeadlessDriver::press(double stageX, double stageY)
{
    m_player.postMouseDown(stageX, stageY);
}

void HeadlessDriver::release(double stageX, double stageY)
{
    m_player.postMouseUp(stageX, stageY);
}

void HeadlessDriver::click(double stageX, double stageY)
{
    press(stageX, stageY);
    release(stageX, stageY);
}

void HeadlessDriver::moveMouse(double stageX, double stageY)
{
    m_player.postMouseMove(stageX, stageY);
}

// Splits a path such as "menu.play" at dots and looks up each part as a child of the container
// reached so far. An empty path gives the stage; a non-container or a missing name gives null.
DisplayObjectPtr HeadlessDriver::find(std::string_view path) const
{
    DisplayObjectPtr current = m_player.stage();
    while (!path.empty()) {
        auto dot = path.find('.');
        std::string_view name = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        auto* container = dynamic_cast<DisplayObjectContainer*>(current.get());
        if (!container)
            return nullptr;
        current = container->getChildByName(name);
        if (!current)
            return nullptr;
    }
    return current;
}

// Searches every descendant of the stage, not the stage itself.
DisplayObjectPtr HeadlessDriver::findByName(std::string_view name) const
{
    return searchByName(*m_player.stage(), name);
}

}
