// The window as the game draws in it: on SDL's offscreen video driver,
// which (unlike the dummy one) can back a window with OpenGL as a desktop
// would, and through its window surface, whose pixels are what the player
// sees.

#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/SdlWindowPlatform.h"
#include "runtime/render/Overlay.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

using namespace app;
using namespace runtime;

namespace {

constexpr uint32_t cover = 0x3366CC;

// A native view over the whole screen in one colour, so that every screen
// pixel of a frame is known.
class CoveringView final : public Overlay {
public:
    bool showsStage() const override { return false; }
    void draw(cairo_t* cr, double, double, double) override
    {
        cairo_set_source_rgb(cr, 0x33 / 255.0, 0x66 / 255.0, 0xCC / 255.0);
        cairo_paint(cr);
    }
};

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.anim = TRANDLE_SOURCE_DIR "/tests/runtime/anim/fixture/fixture.anim.json";
        auto opened = SdlWindowPlatform::open(options.device);
        ASSERT_TRUE(opened) << opened.message();
        window = std::move(opened.value());
        auto started = GameSession::start(options, Clock::Mode::Real);
        ASSERT_TRUE(started) << started.message();
        session = std::move(started.value());
    }
    void TearDown() override
    {
        session.reset();
        window.reset();
        SDL_Quit();
    }
    // Runs the game for a few more frames.
    void play(uint64_t frames = 2)
    {
        FrameLoop(session->player(), *window, session->renderer()).run(session->player().frameCount() + frames);
    }
    // The colour the window shows at a pixel, as 0xRRGGBB.
    uint32_t shown(int x, int y)
    {
        SDL_Surface* surface = SDL_GetWindowSurface(window->window());
        Uint32 pixel = 0;
        std::memcpy(&pixel, static_cast<unsigned char*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
            surface->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, surface->format, &r, &g, &b);
        return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    }

    Options options;
    std::unique_ptr<SdlWindowPlatform> window;
    std::unique_ptr<GameSession> session;
};

}

TEST_F(Window, NoGLLibraryIsMappedAfterTheWindowHasDrawn)
{
    play(3);
    std::ifstream maps("/proc/self/maps");
    std::string line;
    std::set<std::string> found;
    while (std::getline(maps, line)) {
        for (const char* library : { "libGL", "libEGL", "libLLVM", "/dri/", "libgallium" }) {
            if (line.find(library) != std::string::npos)
                found.insert(line.substr(line.rfind(' ') + 1));
        }
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

// The screen keeps its shape in every window, between black bars, drawn
// whole again on each new window surface: also when the window comes back
// to the size of the last frame, whose pixels the new surface lacks.
TEST_F(Window, TheScreenIsDrawnWholeBetweenBlackBarsAfterEachResize)
{
    session->renderer().setOverlay(std::make_shared<CoveringView>());
    play();
    struct Case {
        int width;
        int height;
        // A pixel in a bar; the one opposite it is in the other bar.
        int barX;
        int barY;
    };
    const Case wide { 1000, 400, 2, 200 };
    const Case tall { 450, 600, 225, 2 };
    auto expectShown = [&](const Case& c) {
        SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height));
        EXPECT_TRUE(window->screenWidth() == c.width || window->screenHeight() == c.height);
        EXPECT_EQ(window->screenWidth() * options.device.height, window->screenHeight() * options.device.width);
        EXPECT_EQ(shown(c.width / 2, c.height / 2), cover);
        EXPECT_EQ(shown(c.barX, c.barY), 0u);
        EXPECT_EQ(shown(c.width - 1 - c.barX, c.height - 1 - c.barY), 0u);
    };
    for (const Case& c : { wide, tall }) {
        SDL_SetWindowSize(window->window(), c.width, c.height);
        play();
        expectShown(c);
    }
    SDL_SetWindowSize(window->window(), wide.width, wide.height);
    SDL_SetWindowSize(window->window(), tall.width, tall.height);
    play();
    expectShown(tall);
}
