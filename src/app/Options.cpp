#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <map>

namespace app {

std::optional<int> parseOptions(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err)
{
    CLI::App cli { "Trandle: zombies walk four lanes toward the hero. Up and Down move him, Space fires, M mutes.", "trandle" };

    bool headless = false;
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window, on a virtual clock");
    cli.add_option("--frames", options.frames, "Frames to run headless (default 1)")
        ->check(CLI::PositiveNumber)
        ->needs(headlessFlag);
    cli.add_option("--screenshot", options.screenshot, "Write the last headless frame to this PNG file")
        ->needs(headlessFlag);
    std::string device = options.device.name;
    cli.add_option("--device", device, "The screen to play on: phone (480 by 320) or tablet (1024 by 768)")
        ->check(CLI::IsMember({ "phone", "tablet" }));
    cli.add_option("--seed", options.seed, "Seed of the random numbers, to repeat a game");
    cli.add_option("--anim", options.anim, "The animation file")->capture_default_str();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e, out, err);
    }
    options.mode = headless ? Options::Mode::Headless : Options::Mode::Window;
    options.device = *Device::byName(device);
    return std::nullopt;
}

}
