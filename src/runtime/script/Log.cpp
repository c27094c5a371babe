#include "runtime/script/Log.h"

#include <iostream>
#include <mutex>

namespace runtime {

namespace {
LogSink& sink()
{
    static LogSink s;
    return s;
}

// Worker threads log too (a store moved aside, a file that would not
// load), so lines are written one at a time.
std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}
}

void trace(std::string_view line)
{
    std::lock_guard lock(sinkMutex());
    if (sink())
        sink()(line);
    else
        std::cerr << line << '\n';
}

LogSink setLogSink(LogSink s)
{
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(sink());
    sink() = std::move(s);
    return previous;
}

LogCapture::LogCapture()
{
    m_previous = setLogSink([this](std::string_view line) { m_lines.emplace_back(line); });
}

LogCapture::~LogCapture()
{
    setLogSink(std::move(m_previous));
}

bool LogCapture::contains(std::string_view text) const
{
    for (auto& line : m_lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}
