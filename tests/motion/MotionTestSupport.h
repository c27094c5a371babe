#pragma once

#include "motion/Tween.h"
#include "runtime/script/Array.h"
#include "runtime/player/Clock.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/script/Function.h"
#include "runtime/display/Shape.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace motion::test {

// Drives the engine through the headless player on its virtual clock, at
// the game's 30 frames per second. Besides whole frames it can run one
// frame at any moment (as after a slow frame) and let time pass between
// frames.
class FrameDriver {
public:
    static constexpr double frameRate = 30;

    FrameDriver() : m_driver(options()) { }

    runtime::HeadlessDriver& driver() { return m_driver; }
    static double nowMs() { return runtime::Clock::instance().nowMs(); }

    // The next frames of the player's loop.
    void frames(int count = 1) { m_driver.step(count); }
    // Every frame that falls due up to and including `ms`.
    void framesThrough(double ms)
    {
        while (runtime::Clock::instance().nextFrameMs(frameRate) <= ms + 1e-7)
            m_driver.step();
    }
    // Lets time pass up to `ms`, running the frames that fall due on the way.
    void advanceTo(double ms) { m_driver.advance(ms - nowMs()); }
    // One frame of the loop at exactly `ms`; the following frames count on
    // from there.
    void frameAt(double ms)
    {
        runtime::Clock::instance().advance(ms - nowMs());
        m_driver.player().runFrame();
    }

private:
    static runtime::PlayerOptions options()
    {
        runtime::PlayerOptions options;
        options.frameRate = frameRate;
        options.clock = runtime::Clock::Mode::Virtual;
        return options;
    }

    runtime::HeadlessDriver m_driver;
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
