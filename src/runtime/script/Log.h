#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace runtime {

// trace: one line to the log, from any thread. The log goes to standard
// error unless a sink is installed (tests install one to read the lines
// back); lines are written one at a time.
void trace(std::string_view line);
// trace(a, b, c) and trace(value): the values' texts joined by spaces, as
// the runtime prints them.
template<typename... Parts>
    requires(sizeof...(Parts) != 1 || (!std::is_convertible_v<const Parts&, std::string_view> && ...))
void trace(const Parts&... parts);

using LogSink = std::function<void(std::string_view line)>;
// Installs a sink and returns the previous one; an empty sink restores
// standard error.
LogSink setLogSink(LogSink sink);

// Collects the log's lines while it lives, for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return m_lines; }
    bool contains(std::string_view text) const;
    void clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

}

#include "runtime/script/Value.h"

namespace runtime {

template<typename... Parts>
    requires(sizeof...(Parts) != 1 || (!std::is_convertible_v<const Parts&, std::string_view> && ...))
void trace(const Parts&... parts)
{
    std::string line;
    bool first = true;
    ((line += (first ? "" : " "), line += Value(parts).toString(), first = false), ...);
    trace(std::string_view(line));
}

}
