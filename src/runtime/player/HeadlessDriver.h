#pragma once

#include "runtime/player/Player.h"

#include <memory>
#include <string_view>

namespace runtime {

// Runs a Player without a window on the virtual clock, for tests, tools
// and `trandle --headless`: steps frames, lets time pass, injects keys and
// pointer input and reads the display list. Injected input is queued like
// the window's and reaches the scripts in the input phase of the next
// frame.
class HeadlessDriver {
public:
    // Drives a player of its own, made with the options on the virtual
    // clock.
    explicit HeadlessDriver(PlayerOptions options = {});
    // Drives a player made elsewhere (the application's), which must run on
    // the virtual clock; the player outlives the driver.
    explicit HeadlessDriver(Player& player);

    Player& player() { return m_player; }
    Stage& stage() { return *m_player.stage(); }

    // Runs n frames; each first moves the clock on by one frame period.
    void step(int frames = 1);
    // Lets ms milliseconds pass, running every frame that falls due in
    // that time; the clock ends exactly ms later.
    void advance(double ms);

    void keyDown(uint32_t keyCode);
    void keyUp(uint32_t keyCode);

    // Pointer input at screen points, as the window reports it: the
    // player's pointer hook sees it before the stage (Player::postPointer).
    void screenPress(double x, double y);
    void screenMove(double x, double y);
    void screenRelease(double x, double y);
    // The wheel turned by dx, dy steps with the pointer at x, y.
    void screenWheel(double x, double y, double dx, double dy);

    // Pointer input straight at stage coordinates, past any hook.
    void press(double stageX, double stageY);
    void release(double stageX, double stageY);
    // A press and a release at the same point, delivered in one frame.
    void click(double stageX, double stageY);
    void moveMouse(double stageX, double stageY);

    // The object at a path of instance names from the stage, separated by
    // dots ("root1.waves.continues"); null when a step is missing.
    DisplayObjectPtr find(std::string_view path) const;
    // The first object of that name below the stage, depth first in child
    // order; null when none.
    DisplayObjectPtr findByName(std::string_view name) const;
    template<typename T>
    std::shared_ptr<T> find(std::string_view path) const { return std::dynamic_pointer_cast<T>(find(path)); }

private:
    std::unique_ptr<Player> m_ownPlayer;
    Player& m_player;
};

}
