#include "runtime/player/Clock.h"

namespace runtime {

Clock::Clock()
    : m_start(std::chrono::steady_clock::now())
{
}

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

void Clock::reset(Mode mode)
{
    m_mode = mode;
    setFrames(0, 0, 0);
    m_partialMs = 0;
    m_start = std::chrono::steady_clock::now();
}

void Clock::setFrames(double anchorMs, uint64_t frames, double frameRate)
{
    m_anchorMs = anchorMs;
    m_frames = frames;
    m_frameRate = frameRate;
    // Multiply before dividing so that whole seconds come out exact.
    m_frameStartMs = frames == 0 ? anchorMs : anchorMs + static_cast<double>(frames) * 1000.0 / frameRate;
}

double Clock::nowMs() const
{
    if (m_mode == Mode::Virtual)
        return m_frameStartMs + m_partialMs;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

void Clock::advance(double ms)
{
    if (m_mode == Mode::Virtual && ms > 0)
        m_partialMs += ms;
}

double Clock::nextFrameMs(double frameRate) const
{
    if (m_mode == Mode::Real)
        return nowMs() + 1000.0 / frameRate;
    if (frameRate != m_frameRate)
        return m_frameStartMs + 1000.0 / frameRate;
    return m_anchorMs + static_cast<double>(m_frames + 1) * 1000.0 / frameRate;
}

void Clock::advanceFrame(double frameRate)
{
    if (m_mode != Mode::Virtual || !(frameRate > 0))
        return;
    double now = nowMs();
    if (frameRate != m_frameRate) {
        // A new rate starts a new run of frames at the current frame's start.
        setFrames(m_frameStartMs, 0, frameRate);
    }
    if (nextFrameMs(frameRate) < now) {
        // Time was advanced past the frame's end directly; count the next
        // frame from now so the clock never runs backwards.
        setFrames(now, 0, m_frameRate);
    }
    setFrames(m_anchorMs, m_frames + 1, m_frameRate);
    m_partialMs = 0;
}

int32_t getTimer()
{
    // The clock never reads below 0, where dropping the fraction is
    // rounding down.
    return static_cast<int32_t>(Clock::instance().nowMs());
}

}
