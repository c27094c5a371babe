#include "app/FrameLoop.h"
#include "app/GameSession.h"
#include "app/SdlWindowPlatform.h"
#include "app/XdgUrlOpener.h"
#include "runtime/events/Event.h"
#include "runtime/media/Navigation.h"
#include "runtime/script/Function.h"

#include "app/FakeOpener.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

using namespace app;
using namespace runtime;

// The window as main starts it, on SDL's dummy video driver, with a fake
// xdg-open first on PATH: an address a script opens reaches the program as
// its one argument.
TEST(WindowStart, AScriptsAddressReachesXdgOpenFirstOnThePath)
{
    FakeOpener fake("xdg-open");
    std::string path = fake.dir.string();
    if (const char* old = std::getenv("PATH"))
        path += std::string(":") + old;
    ::setenv("PATH", path.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);

    Options options;
    options.anim = TRANDLE_SOURCE_DIR "/tests/runtime/anim/fixture/fixture.anim.json";
    auto opened = SdlWindowPlatform::open(options.device);
    ASSERT_TRUE(opened) << opened.message();
    auto window = std::move(opened.value());
    {
        auto started = GameSession::start(options, Clock::Mode::Real);
        ASSERT_TRUE(started) << started.message();
        auto session = std::move(started.value());
        ASSERT_TRUE(std::dynamic_pointer_cast<XdgUrlOpener>(UrlOpener::current()));

        // The script opens the page on its second frame.
        int frames = 0;
        session->player().stage()->addEventListener(Event::ENTER_FRAME, closure([&] {
            if (++frames == 2)
                navigateToURL(make<URLRequest>("https://games.example.com/more"), "_blank");
        }));
        FrameLoop(session->player(), *window, session->renderer()).run(3);
    }
    window.reset();
    SDL_Quit();
    EXPECT_EQ(fake.output(std::chrono::seconds(5)), "1\nhttps://games.example.com/more\n");
}
