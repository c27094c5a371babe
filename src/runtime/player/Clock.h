#pragma once

#include <chrono>
#include <cstdint>

namespace runtime {

// The player's clock: real in the window, virtual in tests and headless
// runs, where time moves only when the driver advances it.
//
// The virtual clock keeps time as whole frames counted since the last
// change of frame rate, plus a part of a frame. A frame at 30 frames per
// second therefore ends at exactly 1000 * n / 30 ms after the rate was set,
// however many frames pass, instead of at a sum of rounded 33.33 ms steps.
class Clock {
public:
    enum class Mode { Real, Virtual };

    static Clock& instance();

    Mode mode() const { return m_mode; }
    // Starts the clock again at 0 in the given mode.
    void reset(Mode mode);
    // Milliseconds since the start, with fractions.
    double nowMs() const;
    // Moves a virtual clock forward within the current frame; ignored by a
    // real clock and for amounts that are not positive.
    void advance(double ms);
    // Moves a virtual clock to the end of the current frame, which lasts
    // 1000 / frameRate ms; ignored by a real clock.
    void advanceFrame(double frameRate);
    // When the current virtual frame ends at the given frame rate; on a
    // real clock, one period from now.
    double nextFrameMs(double frameRate) const;

private:
    Clock();
    // Starts the count of virtual frames over (or moves it on) and works
    // out where the current frame starts, once per frame rather than at
    // every reading of the time.
    void setFrames(double anchorMs, uint64_t frames, double frameRate);

    Mode m_mode = Mode::Virtual;
    // Virtual time: the start of the run of frames at m_frameRate, the
    // whole frames since then and the part of the current frame elapsed.
    double m_anchorMs = 0;
    uint64_t m_frames = 0;
    double m_frameRate = 0;
    double m_partialMs = 0;
    // The start of the current frame: m_anchorMs plus m_frames frames.
    double m_frameStartMs = 0;
    std::chrono::steady_clock::time_point m_start;
};

// Milliseconds since the player started, rounded down.
int32_t getTimer();

}
