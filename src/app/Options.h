#pragma once

#include "app/Device.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// The game's own animation file, in the data folder (runtime::assetsRoot:
// the installed one, or the source tree's assets/), whatever the working
// folder.
std::string defaultAnimationFile();

// What the command line asks for. Paths the user gives are read from the
// working folder.
struct Options {
    enum class Mode { Window, Headless };

    Mode mode = Mode::Window;
    int frames = 1;             // headless: frames to run
    std::string screenshot;     // headless: PNG of the last frame, if given
    Device device = Device::phone();
    std::optional<uint32_t> seed; // Math.random's seed; a random one when absent
    std::string anim = defaultAnimationFile();
};

// The exit status of a usage error; other failures exit with 1.
constexpr int usageError = 2;

// Parses the command line. Returns the exit status when the program should
// stop now (0 after --help; usageError after a usage error, which it prints
// to err as one line);
// otherwise nothing, with the options filled in.
std::optional<int> parseOptions(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err);

}
