#pragma once

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace app {

// Runs f with the process's error output sent nowhere. The system's display
// and sound libraries print their own complaints when they find no display
// or no device; the game says it once, in its own words, instead.
template<typename F>
auto withoutLibraryNoise(F f)
{
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0)
        dup2(null, STDERR_FILENO);
    auto result = f();
    if (saved >= 0) {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (null >= 0)
        close(null);
    return result;
}

}
