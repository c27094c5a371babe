/*
 * Starts a GameSession on the small runtime fixture file in window and headless modes and checks
 * the services the session installs. In window mode it uses an xdg-open found on the PATH, or logs
 * once when none is there. Headless mode only logs addresses, and ending the session removes the
 * opener and the audio backend. The game's classes are registered before the document is built,
 * and a screen press reaches the pointer hook first and then the stage in scaled coordinates.
 * FakeOpener supplies a program of a chosen name in a folder, and PathOnly makes that folder the
 * whole PATH.
 */
#include "app/GameSession.h"
#include "app/LoggingUrlOpener.h"
#include "app/XdgUrlOpener.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/Navigation.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/script/Function.h"
#include "runtime/script/Log.h"
#include "runtime/timeline/ClassRegistry.h"

#include "app/FakeOpener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace app;
using namespace runtime;

namespace {

const std::string fixtureFile = TRANDLE_SOURCE_DIR "/tests/runtime/anim/fixture/fixture.anim.json";

Options optionsFor(Options::Mode mode)
{
    Options options;
    options.mode = mode;
    options.anim = fixtureFile;
    return options;
}

// Sets PATH to one folder for the test's life.
class PathOnly {
public:
    // The old PATH is kept and restored when the object is destroyed. If PATH was unset, it is
    // restored as an empty string.
    explicit PathOnly(const std::string& dir)
    {
        if (const char* old = std::getenv("PATH"))
            m_old = old;
        ::setenv("PATH", dir.c_str(), 1);
    }
    ~PathOnly() { ::setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

int linesContaining(const LogCapture& log, const std::string& text)
{
    // Counts log lines that contain the text anywhere, not only at their start.
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
        [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}

TEST(GameSession, TheWindowOpensTheAddressAScriptOpensWithXdgOpenFromThePath)
{
    FakeOpener fake("xdg-open");
    PathOnly path(fake.dir.string());
    LogCapture log;
    auto started = GameSession::start(optionsFor(Options::Mode::Window), Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    auto& session = started.value();
    EXPECT_TRUE(std::dynamic_pointer_cast<XdgUrlOpener>(UrlOpener::current()));
    EXPECT_EQ(linesContaining(log, "is not installed"), 0);

    // A script opens the address when the stage is clicked; the click comes
    // at screen points, as the window reports it.
    session->player().stage()->addEventListener(MouseEvent::CLICK, closure([] {
        navigateToURL(make<URLRequest>("https://games.example.com/more?from=trandle"), "_blank");
    }));
    HeadlessDriver driver(session->player());
    // Press and release are given in screen points, as the window reports them, and the frame that
    // follows delivers the click.
    driver.screenPress(10, 10);
    driver.screenRelease(10, 10);
    driver.step();
    // The fake program runs as a separate process, so its output is waited for, for up to five
    // seconds.
    EXPECT_EQ(fake.output(std::chrono::seconds(5)), "1\nhttps://games.example.com/more?from=trandle\n");
}

TEST(GameSession, WithoutXdgOpenTheWindowSaysSoInOneLogLine)
{
    FakeOpener emptyFolder("not-xdg-open");
    PathOnly path(emptyFolder.dir.string());
    LogCapture log;
    auto started = GameSession::start(optionsFor(Options::Mode::Window), Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    EXPECT_EQ(linesContaining(log, "xdg-open is not installed"), 1);
    // Both the missing program and the package to install appear, each exactly once.
    EXPECT_EQ(linesContaining(log, "xdg-utils"), 1);
}

TEST(GameSession, HeadlessRunsOnlyLogTheAddressAndEndingTheSessionUninstallsTheServices)
{
    FakeOpener fake("xdg-open");
    PathOnly path(fake.dir.string());
    auto started = GameSession::start(optionsFor(Options::Mode::Headless), Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    auto& session = started.value();
    EXPECT_TRUE(std::dynamic_pointer_cast<LoggingUrlOpener>(UrlOpener::current()));
    {
        LogCapture log;
        // The escape character is replaced by '?' in the log line, so the address cannot send
        // terminal control codes.
        navigateToURL(make<URLRequest>("https://games.example.com/\x1b[2J"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], "navigateToURL: a headless run opens no browser: https://games.example.com/?[2J");
    }
    // A short wait with no output shows that no program was started.
    EXPECT_EQ(fake.output(std::chrono::milliseconds(300)), "") << "no program started";

    // Ending the session removes the global opener and audio backend, so later tests do not find
    // this session's services.
    session.reset();
    EXPECT_FALSE(UrlOpener::current());
    EXPECT_FALSE(AudioBackend::current());
}

TEST(GameSession, TheGamesClassesAreRegisteredBeforeTheDocumentIsBuilt)
{
    auto started = GameSession::start(optionsFor(Options::Mode::Headless), Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    auto& session = started.value();
    EXPECT_TRUE(ClassRegistry::instance().find("zombie"));
    // The document's name comes from the fixture file, which shows the document was built.
    EXPECT_EQ(session->player().document()->name(), "root1");
}

TEST(GameSession, PressesAtScreenPointsMeetTheHookFirstThenTheStageThroughTheDeviceScale)
{
    auto started = GameSession::start(optionsFor(Options::Mode::Headless), Clock::Mode::Virtual);
    ASSERT_TRUE(started) << started.message();
    auto& session = started.value();
    auto document = std::dynamic_pointer_cast<DisplayObjectContainer>(session->player().document());
    ASSERT_TRUE(document);
    auto button = document->getChildByName("ok_btn");
    ASSERT_TRUE(button);

    std::vector<std::string> heard;
    session->player().setPointerHook([&](const PointerInput& input) {
        if (input.kind == PointerInput::Kind::Down)
            heard.push_back("hook " + std::to_string(static_cast<int>(input.x)) + "," + std::to_string(static_cast<int>(input.y)));
        return false;
    });
    button->addEventListener(MouseEvent::MOUSE_DOWN, closure([&](Event& e) {
        auto& mouse = static_cast<MouseEvent&>(e);
        heard.push_back("button " + std::to_string(static_cast<int>(mouse.stageX())) + "," + std::to_string(static_cast<int>(mouse.stageY())));
    }));

    // The fixture's 160 by 120 stage shows whole on the phone's 480 by 320
    // points (960 by 640 pixels): 8/3 points a stage point, 80/3 points of
    // border on the left. The button's middle, stage (125, 70), is at
    // screen point (360, 186.67).
    HeadlessDriver driver(session->player());
    driver.screenPress(360, 70 * 8.0 / 3);
    driver.screenRelease(360, 70 * 8.0 / 3);
    driver.step();
    // The hook returns false, so the press goes on to the stage. The hook sees screen points,
    // truncated to 360,186, and the button sees stage points: (360 - 80/3) × 3/8 = 125 and 186.67
    // × 3/8 = 70.
    EXPECT_EQ(heard, (std::vector<std::string> { "hook 360,186", "button 125,70" }));
}
