#pragma once

#include <exception>
#include <utility>

namespace runtime {

// Logs an error that a trap caught, as the runtime reports uncaught script
// errors: a script error's own text ("TypeError: Error #1034: ..."), any
// other exception as "Error: <what>".
void reportScriptError(const std::exception& error);

// Runs one piece of script code (a listener, a frame script, a timer, a
// constructor, a main-thread task) in its own trap: an error it throws is
// reported and the caller goes on with the next piece. Returns false when
// the code threw.
template<typename Code>
bool runTrapped(Code&& code)
{
    try {
        std::forward<Code>(code)();
        return true;
    } catch (const std::exception& error) {
        reportScriptError(error);
        return false;
    }
}

}
