/*
 * Unit tests for the desktop front end's plain helpers: mapping SDL keycodes to runtime key codes,
 * choosing a window scale and a letterboxed screen rectangle for the stage, and parsing the
 * command line. The parse helper prepends a program name and captures the exit code and both
 * output streams, so each case can check the options, the help text and the errors.
 */
#include "app/Device.h"
#include "app/KeyCodes.h"
#include "app/Options.h"
#include "runtime/player/AssetsRoot.h"

#include <SDL_keycode.h>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace app;

// Letters and digits give the code of the uppercase character (a → 65, 9 → 57), keypad digits give
// 96 plus the digit, both Enter keys give 13, and keys outside the table give 0.
TEST(KeyCodes, SdlKeysBecomeTheRuntimesKeyCodes)
{
    struct Case {
        SDL_Keycode sdl;
        uint32_t expected;
    };
    const Case cases[] = {
        { SDLK_UP, 38 }, { SDLK_DOWN, 40 }, { SDLK_LEFT, 37 }, { SDLK_RIGHT, 39 },
        { SDLK_SPACE, 32 }, { SDLK_m, 77 }, { SDLK_a, 65 }, { SDLK_z, 90 }, { SDLK_0, 48 }, { SDLK_9, 57 },
        { SDLK_KP_MINUS, 109 }, { SDLK_KP_PLUS, 107 }, { SDLK_KP_0, 96 }, { SDLK_KP_1, 97 }, { SDLK_KP_9, 105 },
        { SDLK_RETURN, 13 }, { SDLK_KP_ENTER, 13 }, { SDLK_ESCAPE, 27 }, { SDLK_BACKSPACE, 8 }, { SDLK_DELETE, 46 },
        { SDLK_F1, 112 }, { SDLK_F12, 123 }, { SDLK_LSHIFT, 16 }, { SDLK_RCTRL, 17 }, { SDLK_MINUS, 189 },
        { SDLK_PAGEUP, 33 }, { SDLK_HOME, 36 },
        { SDLK_F13, 0 }, { SDLK_AUDIOPLAY, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtimeKeyCode(c.sdl), c.expected) << "SDL key " << c.sdl;
}

TEST(Device, WindowScaleIsTheLargestWholeScaleThatFitsTheDesktop)
{
    // 480x320 fits three times in 1920x1080 (1440x960) but not four times, since 4 × 320 = 1280 is
    // too tall.
    EXPECT_EQ(windowScale(480, 320, 1920, 1080), 3);
    // The height limits this one: 700 / 320 ≈ 2.19 gives 2, though the width alone would allow
    // 1366 / 480 ≈ 2.8.
    EXPECT_EQ(windowScale(480, 320, 1366, 700), 2);
    EXPECT_EQ(windowScale(1024, 768, 1920, 1040), 1);
    // A desktop smaller than the stage gives a fractional scale rather than 0; 800/1024 also fits
    // the height, since 768 × 800/1024 = 600.
    EXPECT_DOUBLE_EQ(windowScale(1024, 768, 800, 600), 800.0 / 1024);
}

TEST(Device, TheScreenKeepsItsShapeInAResizedWindow)
{
    struct Case {
        int windowWidth, windowHeight;
        int x, y, width, height;
    };
    // In a 1200x640 window the height allows scale 2, so the screen is 960x640 and the 240 spare
    // columns split 120 to each side; in a 480x640 window the width allows scale 1, so the screen
    // is 480x320 and 320 spare rows split 160 above and below.
    const Case cases[] = {
        { 960, 640, 0, 0, 960, 640 },
        { 1200, 640, 120, 0, 960, 640 },   // bars left and right
        { 480, 640, 0, 160, 480, 320 },    // bars above and below
    };
    for (const auto& c : cases) {
        ScreenRect r = screenInWindow(480, 320, c.windowWidth, c.windowHeight);
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.y, c.y);
        EXPECT_EQ(r.width, c.width);
        EXPECT_EQ(r.height, c.height);
    }
}

namespace {
struct Parsed {
    std::optional<int> exit;
    Options options;
    std::string out, err;
};

Parsed parse(std::vector<const char*> args)
{
    // parseOptions takes argv[0] as the program, so a name goes in front of the real arguments.
    args.insert(args.begin(), "trandle");
    Parsed parsed;
    std::ostringstream out, err;
    // A set exit means the program should stop with that code; an empty one means it carries on
    // with the parsed options.
    parsed.exit = parseOptions(static_cast<int>(args.size()), args.data(), parsed.options, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}
}

TEST(Options, DefaultsOpenThePhoneWindowOnTheGamesAnimationFile)
{
    Parsed p = parse({});
    EXPECT_FALSE(p.exit);
    EXPECT_EQ(p.options.mode, Options::Mode::Window);
    EXPECT_EQ(p.options.device.name, "phone");
    EXPECT_EQ(p.options.anim, (runtime::assetsRoot() / "trandle.anim.json").string()) << "found from the executable, not the working folder";
    EXPECT_FALSE(p.options.seed);
}

TEST(Options, HeadlessRunsTakeFramesAScreenshotAndASeed)
{
    Parsed p = parse({ "--headless", "--frames", "60", "--screenshot", "out.png", "--device", "tablet", "--seed", "7", "--anim", "x.json" });
    ASSERT_FALSE(p.exit) << p.err;
    EXPECT_EQ(p.options.mode, Options::Mode::Headless);
    EXPECT_EQ(p.options.frames, 60);
    EXPECT_EQ(p.options.screenshot, "out.png");
    EXPECT_EQ(p.options.device.width, 1024);
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.anim, "x.json");
}

TEST(Options, HelpAndUsageErrorsStopTheProgram)
{
    Parsed help = parse({ "--help" });
    ASSERT_TRUE(help.exit);
    EXPECT_EQ(*help.exit, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);

    // Four bad sets: an unknown device, --frames alone, zero frames and an unknown flag. Each must
    // stop with a nonzero code and write a message to err.
    for (auto args : std::vector<std::vector<const char*>> {
             { "--device", "watch" }, { "--frames", "10" }, { "--headless", "--frames", "0" }, { "--bogus" } }) {
        Parsed bad = parse(args);
        ASSERT_TRUE(bad.exit) << args[0];
        EXPECT_NE(*bad.exit, 0);
        EXPECT_FALSE(bad.err.empty());
    }
}
