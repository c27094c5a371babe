#include "app/LoggingUrlOpener.h"

#include "runtime/script/Log.h"

namespace app {

void LoggingUrlOpener::open(const std::string& url, const std::string&)
{
    // Control characters never reach the log as they are.
    std::string shown = url;
    for (char& c : shown) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    runtime::trace("navigateToURL: a headless run opens no browser: " + shown);
}

}
