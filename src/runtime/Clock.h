#pragma once

#include <chrono>
#include <cstdint>

namespace runtime {

// The player's clock: real in the window, virtual in tests and headless
// runs, where time moves only when the driver advances it.
class Clock {
public:
    enum class Mode { Real, Virtual };

    static Clock& instance();

    Mode mode() const { return m_mode; }
    // Starts the clock again at 0 in the given mode.
    void reset(Mode mode);
    // Milliseconds since the start, with fractions (virtual frames last
    // 1000 / frameRate ms exactly and accumulate without drift).
    double nowMs() const;
    // Moves a virtual clock forward; ignored by a real clock.
    void advance(double ms);

private:
    Clock();
    Mode m_mode = Mode::Virtual;
    double m_virtualMs = 0;
    std::chrono::steady_clock::time_point m_start;
};

// Milliseconds since the player started, rounded down.
int32_t getTimer();

}
