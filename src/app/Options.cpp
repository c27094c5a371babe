#include "app/Options.h"

#include "runtime/player/AssetsRoot.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <climits>
#include <ostream>
#include <string_view>

namespace app {

namespace {

// Whether the argument is a long option of the command line that takes a
// value, written as "--name value" or "--name=value".
bool takesValue(const CLI::App& cli, std::string_view arg)
{
    if (!arg.starts_with("--"))
        return false;
    const CLI::Option* option = cli.get_option_no_throw(std::string(arg));
    return option && option->get_items_expected_min() > 0;
}

// What is wrong with the command line before CLI11 reads it, in the cases
// where it would read it otherwise than the user meant: a long option
// written with one dash ("-headless" is not -h -e -a ...), and an empty
// "--name=" (which would take the next argument as its value).
std::optional<std::string> misreadArgument(const CLI::App& cli, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--")
            break;
        if (takesValue(cli, arg)) {
            ++i; // its value may look like an option ("-1")
            continue;
        }
        if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-')
            return "unknown option " + std::string(arg) + " (options start with two dashes, as in -" + std::string(arg) + ")";
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos && equals + 1 == arg.size())
            return std::string(arg.substr(0, equals)) + ": expected a value after '='";
    }
    return std::nullopt;
}

std::optional<int> wholeNumberFromOne(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

}

std::string defaultAnimationFile()
{
    return (runtime::assetsRoot() / "trandle.anim.json").string();
}

std::optional<int> parseOptions(int argc, const char* const* argv, Options& options, std::ostream& out, std::ostream& err)
{
    // Every usage error is one line, with the way to the help on it.
    auto usage = [&](const std::string& message) {
        err << "trandle: " << message << " (run with --help for the options)\n";
        return usageError;
    };
    CLI::App cli { "Trandle: zombies walk four lanes toward the hero. Up and Down move him, Space fires, M mutes.", "trandle" };

    bool headless = false;
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window, on a virtual clock");
    std::string frames;
    cli.add_option("--frames", frames, "Frames to run headless (default 1)")
        ->needs(headlessFlag);
    cli.add_option("--screenshot", options.screenshot, "Write the last headless frame to this PNG file")
        ->needs(headlessFlag);
    std::string device = options.device.name;
    cli.add_option("--device", device, "The screen to play on: phone (480 by 320) or tablet (1024 by 768)")
        ->check(CLI::IsMember({ "phone", "tablet" }));
    cli.add_option("--seed", options.seed, "Seed of the random numbers, to repeat a game");
    cli.add_option("--anim", options.anim, "The animation file")->capture_default_str();

    if (auto wrong = misreadArgument(cli, argc, argv))
        return usage(*wrong);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        return usage(e.what());
    }
    if (cli.count("--frames")) {
        auto count = wholeNumberFromOne(frames);
        if (!count)
            return usage("--frames: expected a whole number of frames from 1 up");
        options.frames = *count;
    }
    options.mode = headless ? Options::Mode::Headless : Options::Mode::Window;
    options.device = *Device::byName(device);
    return std::nullopt;
}

}
