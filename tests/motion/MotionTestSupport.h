#pragma once

#include "motion/Tween.h"
#include "runtime/Array.h"
#include "runtime/Clock.h"
#include "runtime/EnterFrame.h"
#include "runtime/Function.h"
#include "runtime/Shape.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace motion::test {

// Drives frames as the player does on its virtual clock: the clock moves,
// then every ENTER_FRAME listener runs. Frames lie on the 30 fps grid
// (frame n at exactly n * 1000 / 30 ms), so no rounding drift moves a
// frame across a whole millisecond.
class Player {
public:
    static constexpr double frameRate = 30;

    Player() { runtime::Clock::instance().reset(runtime::Clock::Mode::Virtual); }

    static double nowMs() { return runtime::Clock::instance().nowMs(); }

    // Moves the clock to `ms` without a frame (time passing between frames).
    static void advanceTo(double ms)
    {
        auto& clock = runtime::Clock::instance();
        clock.advance(ms - clock.nowMs());
    }
    // One frame at `ms` (a frame off the grid, as a slow frame would be).
    static void frameAt(double ms)
    {
        advanceTo(ms);
        runtime::EnterFrame::instance().dispatch();
    }
    // The time of the next frame on the grid.
    static double nextFrameMs() { return (std::floor(nowMs() * frameRate / 1000 + 1e-9) + 1) * 1000 / frameRate; }
    // The next frames on the grid.
    static void frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            frameAt(nextFrameMs());
    }
    // Every frame of the grid up to and including `ms`.
    static void framesThrough(double ms)
    {
        while (nextFrameMs() <= ms + 1e-9)
            frames();
    }
};

// A settings object: an untyped object with the given entries, in order.
inline runtime::ObjectPtr settings(std::initializer_list<std::pair<std::string_view, runtime::Value>> entries = {})
{
    auto object = std::make_shared<runtime::Object>();
    for (auto& [name, value] : entries)
        object->setProperty(name, value);
    return object;
}

// Records the calls of a callback: receiver and arguments.
struct Calls {
    struct Call {
        runtime::Value receiver;
        std::vector<runtime::Value> args;
    };
    std::vector<Call> calls;

    size_t count() const { return calls.size(); }
    runtime::FunctionPtr function()
    {
        return runtime::closure([this](const runtime::Value& receiver, std::span<const runtime::Value> args) {
            calls.push_back({ receiver, { args.begin(), args.end() } });
            return runtime::Value();
        });
    }
};

// Records the order in which named callbacks run.
struct Journal {
    std::vector<std::string> entries;
    runtime::FunctionPtr entry(std::string name)
    {
        return runtime::closure([this, name] { entries.push_back(name); });
    }
};

inline std::shared_ptr<runtime::Shape> makeTarget(double x = 0)
{
    auto target = std::make_shared<runtime::Shape>();
    target->setX(x);
    return target;
}

}
