/*
 * Keeps one process-wide clock that reports milliseconds either from a steady clock measured since
 * the last reset or from a counter that only advance moves. getTimer floors that reading to whole
 * milliseconds.
 */
#include "runtime/Clock.h"

#include <cmath>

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
    m_virtualMs = 0;
    m_start = std::chrono::steady_clock::now();
}

double Clock::nowMs() const
{
    if (m_mode == Mode::Virtual)
        return m_virtualMs;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

void Clock::advance(double ms)
{
    if (m_mode == Mode::Virtual && ms > 0)
        m_virtualMs += ms;
}

int32_t getTimer()
{
    return static_cast<int32_t>(std::floor(Clock::instance().nowMs()));
}

}
