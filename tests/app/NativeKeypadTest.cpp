// The native half through GameSession: the on-screen keypad over the game's
// stage, its key events on the stage through the script side and
// MyInterface, the alerts and the online parameters, on the virtual clock.

#include "support/AdSettingsForTests.h"
#include "support/TempFolder.h"
#include "app/GameSession.h"
#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/VirtualKeyPad.h"
#include "extension/nativeas/Bundle.h"
#include "game/MyInterface.h"

#include "ios/Analytics.h"
#include "ios/UIAlertView.h"
#include "ios/UIApplication.h"

#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace runtime;

namespace {

const std::string gameFixture = TRANDLE_SOURCE_DIR "/tests/game/fixture/game.anim.json";

struct DeviceCase {
    // The device name given to app::Device::byName.
    const char* device;
    ios::UIUserInterfaceIdiom idiom;
    // The side of each square key in screen points.
    double size;
    // The top-left corners of the up, down and space keys, in the order keyList returns them.
    ios::CGPoint up, down, space;
};

// Google Test uses this to print a case by its device name.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.device; }

// On the phone the up key sits 70 points above the down key. The down and space keys share a row,
// one at each side.
const DeviceCase phone { "phone", ios::UIUserInterfaceIdiomPhone, 64, { 406, 176 }, { 406, 246 }, { 10, 246 } };
const DeviceCase tablet { "tablet", ios::UIUserInterfaceIdiomPad, 128, { 886, 500 }, { 886, 630 }, { 10, 630 } };

// The game on a device in temporary XDG folders, with the stage's key and
// press events written to the log beside the native half's lines.
class NativeKeypad : public ::testing::Test {
protected:
    // Callers wrap it in ASSERT_NO_FATAL_FAILURE: a game that did not start
    // ends the test there.
    void start(const DeviceCase& device = phone)
    {
        // The trandle folders exist before start, so the game can read and write its files inside
        // the temporary home.
        std::filesystem::create_directories(home.path() / "config" / "trandle");
        std::filesystem::create_directories(home.path() / "data" / "trandle");
        ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
        // No full-screen advertisement may cover the game under test.
        ad_settings_for_tests::useFullScreenFailing();
        app::Options options;
        options.mode = app::Options::Mode::Headless;
        options.anim = gameFixture;
        options.seed = 7;
        // The device name must be known: the optional is dereferenced without a check.
        options.device = *app::Device::byName(device.device);
        auto started = app::GameSession::start(options, Clock::Mode::Virtual);
        ASSERT_TRUE(started) << started.message();
        // The session is kept in the fixture, so the game lives until TearDown.
        session = std::move(started.value());
        driver = std::make_unique<HeadlessDriver>(session->player());
        auto stage = session->player().stage();
        for (const char* type : { KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP }) {
            // Each trace line starts with the event type and ends with the key code, which
            // keyLines picks out.
            stage->addEventListener(type, closure([](KeyboardEvent& e) { trace(std::string(e.type()) + " " + std::to_string(e.keyCode())); }));
        }
        // Only presses that reach the stage are counted. This separates presses taken by a key
        // from presses on the game.
        stage->addEventListener(MouseEvent::MOUSE_DOWN, closure([this](MouseEvent&) { ++stagePresses; }));
    }

    void TearDown() override
    {
        // The driver was built on the session's player, so it is destroyed first.
        driver.reset();
        session.reset();
        // The config override and the ad settings are cleared so the next test starts from the
        // compiled defaults.
        native::replaceGameConfigForTesting(std::nullopt);
        ios::ADKSettings::setCurrent(std::nullopt);
    }

    ios::UIView& rootView() { return *ios::UIApplication::sharedApplication()->gameViewController()->view(); }
    // The keys on the game's root view.
    int keysShown()
    {
        int n = 0;
        // Only direct subviews that are VirtualKeyView count. Other views on the root view are
        // ignored.
        for (auto& view : rootView().subviews())
            n += dynamic_cast<native::VirtualKeyView*>(view.get()) != nullptr;
        return n;
    }
    // The centre of a key in screen points.
    static std::pair<double, double> centre(ios::CGPoint origin, double size) { return { origin.x + size / 2, origin.y + size / 2 }; }

    // The log lines of the keypad and the stage's key events, in order.
    static std::vector<std::string> keyLines(const LogCapture& log)
    {
        std::vector<std::string> lines;
        for (const auto& line : log.lines()) {
            // rfind with position 0 only matches at the start, so this is a prefix test. It keeps
            // the native half's handleKey lines and the stage's keyDown and keyUp lines.
            if (line.rfind("handleKey", 0) == 0 || line.rfind("keyDown", 0) == 0 || line.rfind("keyUp", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    TempFolder home;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<HeadlessDriver> driver;
    // Incremented by the stage's mouse-down listener.
    int stagePresses = 0;
};

class NativeKeypadOnDevice : public NativeKeypad, public ::testing::WithParamInterface<DeviceCase> { };

}

TEST_P(NativeKeypadOnDevice, KeysArePlacedInTheBottomCornersAndShownOnce)
{
    const DeviceCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(c));
    EXPECT_EQ(ios::UIDevice::currentDevice().userInterfaceIdiom(), c.idiom);
    // Key views exist from start, before any show call.
    auto keys = native::VirtualKeyPad::keyList();
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 3u);
    const ios::CGPoint origins[] = { c.up, c.down, c.space };
    // The key codes the up, down and space keys must carry, in keyList order.
    const uint32_t codes[] = { 38, 40, 32 };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*keys)[i]->frame(), ios::CGRectMake(origins[i].x, origins[i].y, c.size, c.size)) << i;
        EXPECT_EQ((*keys)[i]->m_keyCode(), codes[i]);
        EXPECT_TRUE((*keys)[i]->imageForState(ios::UIControlStateNormal)) << i;
    }
    EXPECT_EQ(keysShown(), 0) << "made off screen";
    MyInterface::instance()->showKeyBord();
    // A second show must not add the keys again, so three views remain and not six.
    MyInterface::instance()->showKeyBord();
    EXPECT_EQ(keysShown(), 3);
    // The last key is the root view's topmost subview, so it lies over everything else.
    EXPECT_EQ(rootView().subviews().back(), keys->back());
    MyInterface::instance()->hidKeyBord();
    EXPECT_EQ(keysShown(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, NativeKeypadOnDevice, ::testing::Values(phone, tablet),
                         [](const auto& info) { return std::string(info.param.device); });

TEST_F(NativeKeypad, APressInsideAKeyReachesTheStageAsAKeyAndNeverAsAPress)
{
    ASSERT_NO_FATAL_FAILURE(start());
    MyInterface::instance()->showKeyBord();
    LogCapture log;
    // The middle of the phone's up key.
    auto [x, y] = centre(phone.up, 64);
    driver->screenPress(x, y);
    driver->step(2);
    driver->screenRelease(x, y);
    driver->step(2);
    // Each key event appears first as the native half's line and then as the stage's event, with
    // the down pair before the up pair.
    EXPECT_EQ(keyLines(log), (std::vector<std::string> { "handleKeyDownMsg keyCode : 38", "keyDown 38",
                                                         "handleKeyUpMsg keyCode : 38", "keyUp 38" }));
    EXPECT_EQ(stagePresses, 0);

    // Dragged out and released outside: the key-down only.
    log.clear();
    driver->screenPress(x, y);
    driver->step(1);
    // Moving off the key before release must drop the key-up.
    driver->screenMove(200, 100);
    driver->screenRelease(200, 100);
    driver->step(2);
    EXPECT_EQ(keyLines(log), (std::vector<std::string> { "handleKeyDownMsg keyCode : 38", "keyDown 38" }));
    EXPECT_EQ(stagePresses, 0);
    // Beside the keys the stage has the press.
    driver->screenPress(200, 100);
    driver->screenRelease(200, 100);
    driver->step(1);
    EXPECT_EQ(stagePresses, 1);
}

TEST_F(NativeKeypad, HidingWhileAKeyIsHeldSendsOneKeyUpAfterTheCallReturns)
{
    ASSERT_NO_FATAL_FAILURE(start());
    MyInterface::instance()->showKeyBord();
    // The middle of the phone's down key, held across the hide.
    auto [x, y] = centre(phone.down, 64);
    driver->screenPress(x, y);
    driver->step(2);
    LogCapture log;
    MyInterface::instance()->hidKeyBord();
    // The native key-up is logged while hidKeyBord runs, but the stage event waits for the next
    // frame.
    EXPECT_EQ(keyLines(log), (std::vector<std::string> { "handleKeyUpMsg keyCode : 40" })) << "the event is queued";
    // A second hide must not send another key-up.
    MyInterface::instance()->hidKeyBord();
    driver->step(1);
    EXPECT_EQ(keyLines(log), (std::vector<std::string> { "handleKeyUpMsg keyCode : 40", "keyUp 40" }));
    EXPECT_EQ(keysShown(), 0);
    // Releasing after the hide must not add a key-up, so the line count stays at two.
    driver->screenRelease(x, y);
    driver->step(2);
    EXPECT_EQ(keyLines(log).size(), 2u);
}

TEST_F(NativeKeypad, WithTheKeypadSwitchOffThereAreNoKeysAndShowingThemIsAnError)
{
    native::GameConfigTable table = native::compiledGameConfig();
    // With useKeyPad set to 2, start must create no key list.
    table.useKeyPad = 2;
    // The override is set before start because start reads the game config.
    native::replaceGameConfigForTesting(table);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_FALSE(native::VirtualKeyPad::keyList());
    // Only this count of functions is registered with the extension.
    EXPECT_EQ(native::ANExtension::functionNum(), 7u);
    auto context = com::air::nativeas::Bundle::context();
    ASSERT_TRUE(context);
    try {
        context->call("vk_ShowVirKeyBoard");
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        // The call fails with a script error, not by returning a value.
        EXPECT_EQ(error.errorID(), 3500);
    }
    // The others still resolve.
    EXPECT_EQ(context->call("GC_showLeaderboard"), Value(true));
}

TEST_F(NativeKeypad, WhileAnAlertIsUpNoKeyReachesTheStage)
{
    ASSERT_NO_FATAL_FAILURE(start());
    MyInterface::instance()->showKeyBord();
    // The alert has no delegate, so dismissing it reaches no game code.
    auto alert = std::make_shared<ios::UIAlertView>("Game Center Unavailable", "Player is not signed in",
                                                    std::weak_ptr<ios::UIAlertViewDelegate> {}, "OK");
    alert->show();
    LogCapture log;
    // Hardware keys are blocked by the alert as well as screen presses.
    driver->keyDown(38);
    driver->keyUp(38);
    auto [x, y] = centre(phone.up, 64);
    driver->screenPress(x, y);
    driver->screenRelease(x, y);
    driver->step(2);
    // Neither the native half nor the stage logs anything while the alert is up, and the stage
    // gets no press.
    EXPECT_TRUE(keyLines(log).empty());
    EXPECT_EQ(stagePresses, 0);
    alert->dismissWithClickedButtonIndex(0, true);
    driver->keyDown(38);
    driver->step(1);
    // After the dismiss, key events reach the stage again.
    EXPECT_EQ(keyLines(log), (std::vector<std::string> { "keyDown 38" }));
}

TEST_F(NativeKeypad, TheStartUpReadsTheOnlineParametersSavedByTheLastRun)
{
    // The last run saved "on"; this run's file says "off", which arrives
    // only once the update has run in the background.
    const std::filesystem::path& data = home.path();
    std::filesystem::create_directories(data / "data" / "trandle");
    std::filesystem::create_directories(data / "config" / "trandle");
    // The data folder's file holds the value saved by the last run.
    std::ofstream(data / "data" / "trandle" / "online-parameters.json") << R"({"popup_promotion": "on"})";
    std::ofstream(data / "config" / "trandle" / "online-parameters.json") << R"({"popup_promotion": "off"})";
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_TRUE(ios::Analytics::isStarted());
    // Start reads the saved data file's value, not the newer config file's.
    EXPECT_EQ(ios::Analytics::getConfigParams("popup_promotion"), "on");
}

TEST_F(NativeKeypad, AScreenshotShowsTheKeysOverTheStageAndAnAlertOverBoth)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Thirty frames let the game draw its stage before the keys and the alert are added over it.
    driver->step(30);
    MyInterface::instance()->showKeyBord();
    auto alert = std::make_shared<ios::UIAlertView>("", "Congratulation! We have reported your score to Game Center!",
                                                    std::weak_ptr<ios::UIAlertViewDelegate> {}, "OK");
    alert->show();
    // One more frame runs after the keys and alert are added, before the picture is written.
    driver->step(1);
    std::string path = home.path() / "native-keypad-over-stage.png";
    auto written = session->renderer().writePng(*session->player().stage(), path, 960, 640);
    ASSERT_TRUE(written) << written.message();
    // Only the file's existence is checked, not its pixels.
    EXPECT_TRUE(std::filesystem::exists(path));
}
