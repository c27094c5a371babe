#pragma once

#include "app/Device.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// What the command line asks for.
struct Options {
    enum class Mode { Window, Headless };

    Mode mode = Mode::Window;
    int frames = 1;             // headless: frames to run
    std::string screenshot;     // headless: PNG of the last frame, if given
    Device device = Device::phone();
    std::optional<uint32_t> seed; // Math.random's seed; a random one when absent
    std::string anim = "assets/trandle.anim.json";
};

// Parses the command line. Returns the exit status when the program should
// stop now (after --help, or after a usage error, which it prints to err);
// otherwise nothing, with the options filled in.
std::optional<int> parseOptions(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err);

}
