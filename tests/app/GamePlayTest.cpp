// Whole games on the game's test animation file, played through the
// GameSession on the virtual clock with injected keys and clicks, with the
// extension's real native half: what it does shows in the platform
// stand-in's views, alerts and leaderboard store.

#include "app/GameSessionFixture.h"
#include "extension/native/Extensions/AdmobView.h"
#include "extension/native/Extensions/GameCenterANE.h"
#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/PopUpTableViewTemplate.h"
#include "extension/native/Extensions/UMTableViewTemplate.h"
#include "extension/native/Extensions/VirtualKeyView.h"
#include "game/GameSettings.h"
#include "support/GameFixtureClasses.h"
#include "support/MainThreadPump.h"

#include "ios/UIApplication.h"
#include "ios/UINavigationBar.h"
#include "ios/UINavigationController.h"
#include "ios/UIScreen.h"
#include "ios/ads/ADKFullScreenAdViewController.h"
#include "ios/gamekit/GKLeaderboardViewController.h"
#include "ios/gamekit/GameKitService.h"

#include "runtime/display/TextField.h"
#include "runtime/player/Timers.h"
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <set>
#include <sstream>

using namespace runtime;
using autoplay::AutoPlayer;

namespace {

const std::string gameFixture = TRANDLE_SOURCE_DIR "/tests/game/fixture/game.anim.json";

constexpr uint32_t up = 38;
constexpr uint32_t down = 40;
constexpr uint32_t space = 32;

// Where a slide ends: the tween's last step may leave a rounding error.
bool near(const std::shared_ptr<DisplayObject>& object, double x)
{
    return object && std::abs(object->x() - x) < 1e-9;
}

// The game's own trace lines, without those of the extension's classes.
std::vector<std::string> gameLines(const LogCapture& log)
{
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
        if (line.rfind("GameCenter", 0) != 0 && line.rfind("UmUPF", 0) != 0)
            lines.push_back(line);
    return lines;
}

// Every test here loads the same animation file with seed 7 in its session options, so the random
// draws the tests depend on, such as the spawn pool and each figure's vary, come out the same on
// each run.
class GamePlay : public GameSessionFixture {
protected:
    GamePlay() : GameSessionFixture(gameFixture, 7) { }

    void SetUp() override
    {
        // The classes are registered and the probe's counter zeroed before the base SetUp starts
        // the session, because building the document during start needs the classes. made()
        // returns shared static state that outlives a test, so without the reset one test's
        // new-game handlers would show up in the next test's counts.
        fixture::registerClasses();
        fixture::RefreshProbe::made() = 0;
        GameSessionFixture::SetUp();
    }

    // Game fields are read by name through the driver on each call, so a helper always sees the
    // field's current value and never a copy taken earlier.
    Value field(std::string_view name) { return driver->field(name); }
    int32_t intField(std::string_view name) { return field(name).toInt(); }
    std::shared_ptr<DisplayObject> object(std::string_view name) { return field(name).as<DisplayObject>(); }
    std::string text(std::string_view name) { return checked(field(name).as<TextField>()).text(); }
    std::string childText(std::string_view panel, std::string_view name)
    {
        return checked(std::dynamic_pointer_cast<TextField>(driver->child(panel, name))).text();
    }
    // A key pressed, and the frame that delivers it.
    void press(uint32_t keyCode)
    {
        driver->key(keyCode);
        driver->step();
    }
    // The platform stand-in's side: the game's root view, the on-screen
    // keys on it, the views laid out as drawing them would, and a finger on
    // a native view's centre in screen points (press, a frame, release, a
    // frame).
    static ios::UIApplication& app() { return *ios::UIApplication::sharedApplication(); }
    static ios::UIView& rootView() { return *app().gameViewController()->view(); }
    template<typename View>
    static std::shared_ptr<View> onRootView()
    {
        // Returns the first subview of the asked type, or null when the root view has none, so
        // callers assert on the result before using it.
        for (auto& view : rootView().subviews())
            if (auto found = std::dynamic_pointer_cast<View>(view))
                return found;
        return nullptr;
    }
    static int keysShown()
    {
        // Counts the on-screen key views; the tests expect 3 while a wave takes keys and 0 before
        // the first wave, after a result and between waves.
        int n = 0;
        for (auto& view : rootView().subviews())
            n += dynamic_cast<native::VirtualKeyView*>(view.get()) != nullptr;
        return n;
    }
    static void layOutViews()
    {
        // Frames are only right after layout, so the window is laid out first. The visible alert
        // sits outside the window's layout and is laid out on its own for the landscape screen
        // size.
        app().keyWindow()->layoutIfNeeded();
        if (auto alert = app().visibleAlert())
            alert->layoutForScreen(ios::UIScreen::mainScreen().landscapeSize());
    }
    void tap(const ios::UIView& view)
    {
        layOutViews();
        // The centre of the view's own bounds goes into root coordinates: bounds at (0, 0) sized
        // 100 by 40 give (50, 20) before conversion.
        ios::CGRect b = view.bounds();
        ios::CGPoint p = view.convertToRoot({ b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2 });
        // An alert's views lie in the alert, centred on the screen.
        if (auto alert = app().visibleAlert(); alert && view.isDescendantOfView(alert.get())) {
            // Converting an alert's view only reaches the alert itself, so the alert's place on
            // the screen is added to give screen points.
            p.x += alert->layoutFrame().origin.x;
            p.y += alert->layoutFrame().origin.y;
        }
        // Press and release each get their own frame, so the game sees them as two inputs rather
        // than one that might be merged.
        driver->headless().screenPress(p.x, p.y);
        driver->step();
        driver->headless().screenRelease(p.x, p.y);
        driver->step();
    }
    // Into the first wave: menu, play button, instruction panel, start.
    void startPlaying()
    {
        // An ASSERT in this void helper returns only from the helper, and the calling test goes
        // on. A failure here is still reported, but the test's later checks run on whatever state
        // was reached.
        ASSERT_TRUE(game->toMenu());
        ASSERT_TRUE(game->toInstructions());
        ASSERT_TRUE(game->startFirstWave());
    }
    // Plays the running wave like a perfect player until its last hit.
    void clearWave()
    {
        // The target is the score table at the current level; for level 1, point gives 2000, which
        // is 20 hits at 100 points each.
        const int32_t target = checked(field("point").as<Array>()).get(static_cast<size_t>(intField("level"))).toInt();
        ASSERT_TRUE(driver->stepUntil(
            [&] {
                // The check happens before aiming, so the wave's last hit ends the loop without
                // one more aim. The loop stops only on an exact match with the target, and it
                // fails after 4000 frames.
                if (intField("points") == target)
                    return true;
                game->aim();
                return false;
            },
            4000));
    }
    // Waits for a walking figure to stand in a lane.
    int32_t waitForFigure()
    {
        int32_t lane = 0;
        // urgentLane gives 0 while no figure stands in a lane. If none comes within 300 frames the
        // result stays 0, and callers assert that it is non-zero.
        driver->stepUntil([&] { return (lane = game->urgentLane()) != 0; }, 300);
        return lane;
    }
};

// The shipped advertisement settings: the full-screen advertisement loads.
class GamePlayWithTheFullScreenAd : public GamePlay {
    // This runs after the base fixture has set the failing full-screen advertisement, so the
    // shipped settings replace that choice just before the session starts.
    void beforeStart() override { ad_settings_for_tests::useShippedDefaults(); }
};

// An earlier run saved the online parameters with the pop-up switched on.
class GamePlayWithThePopUp : public GamePlay {
    void beforeStart() override
    {
        // XDG_DATA_HOME already points at home/data when beforeStart runs, so the session finds
        // this file at start exactly where an earlier run would have saved it.
        std::filesystem::create_directories(home.path() / "data" / "trandle");
        std::ofstream(home.path() / "data" / "trandle" / "online-parameters.json") << R"({"popup_promotion": "on", "useOnlineAdId": "no"})";
    }
};

}

TEST_F(GamePlay, StartUpSetsTheStageTheBannerTheMarkersAndTheTables)
{
    Stage& stage = *session->player().stage();
    EXPECT_EQ(stage.displayState(), StageDisplayState::FULL_SCREEN);
    EXPECT_EQ(stage.scaleMode(), StageScaleMode::EXACT_FIT);
    EXPECT_EQ(stage.align(), StageAlign::TOP_LEFT);
    // The banner, made at top right, moved to top centre of the 480 point
    // wide landscape phone screen.
    auto banner = onRootView<native::AdmobView>();
    ASSERT_TRUE(banner);
    // Centring on the 480 point screen: a banner 320 points wide gives x = (480 - 320) / 2 = 80.
    EXPECT_EQ(banner->frame().origin.x, (480 - banner->frame().size.width) / 2);
    EXPECT_EQ(banner->frame().origin.y, 0);

    // The document first, then the four lane markers out of sight.
    ASSERT_EQ(stage.numChildren(), 5);
    EXPECT_EQ(stage.getChildAt(0).get(), &document());
    for (int32_t lane = 1; lane <= 4; ++lane) {
        // Marker fields y1 to y4 sit at stage indices 1 to 4, right after the document at index 0,
        // and start at x = -500.
        auto marker = field("y" + std::to_string(lane)).as<DisplayObject>();
        ASSERT_TRUE(marker);
        EXPECT_EQ(stage.getChildIndex(*marker), lane);
        EXPECT_EQ(marker->x(), -500);
        EXPECT_EQ(marker->className(), "yel" + std::to_string(lane));
    }
    EXPECT_EQ(intField("indexs"), 4);

    // Tables indexed by level and lane, each with 0 at index 0.
    struct Table {
        const char* name;
        std::string elements;
    };
    // Each table is compared as its comma-joined toString, so an element added or dropped anywhere
    // breaks the match.
    for (const Table& t : {
             Table { "calc", "0,20,20,20,20,20,30,30,30,30,30" },
             Table { "point", "0,2000,4000,6000,8000,10000,13000,16000,19000,22000,25000" },
             Table { "time_durations", "0,900,850,800,800,750,700,650,600,400,400" },
             Table { "xpos", "0,720,708.8,696,680" },
             Table { "ypos", "0,185.6,251.2,331,384" },
             Table { "levelplace", "0,352.7,408.3,463.8,500.8" },
             Table { "places", "0,1,2,3,4" },
             Table { "angles", "0,10,20,30,40,50,60,70,80,90" },
             Table { "placeprop", "0,one,two,three,four" },
         })
        EXPECT_EQ(field(t.name).toString(), t.elements) << t.name;
    EXPECT_EQ(field("context_menu").as<ContextMenuItem>()->caption(), "Plimworks");
    EXPECT_TRUE(field("my_menu").as<ContextMenu>()->builtInItemsHidden());
    // percent starts as NaN, which no EXPECT_EQ could match because NaN never equals itself.
    EXPECT_TRUE(std::isnan(field("percent").toNumber()));
    for (const char* one : { "pos", "level", "finalx", "finaly", "wave" })
        EXPECT_EQ(intField(one), 1) << one;
}

TEST_F(GamePlay, FromTheIntroThroughSplashAndMenuToThePlayScreen)
{
    // One frame is enough for the intro's first label and its music; the demo label must then
    // follow within 30 frames.
    driver->step();
    EXPECT_EQ(document().currentLabel(), "gamelogo");
    EXPECT_EQ(session->player().stage()->frameRate(), 30);
    EXPECT_EQ(played("introbg"), 1) << "the intro music";
    ASSERT_TRUE(driver->stepUntil([&] { return document().currentLabel() == "demo"; }, 30));

    // The splash opens the portal from its frame 2 on.
    driver->step(2);
    auto area = driver->headless().findByName("bigkvad");
    ASSERT_TRUE(area);
    // The recording URL opener keeps each request, so exactly one request shows the click opened
    // the portal once, and the game settings hold the same address.
    ASSERT_TRUE(driver->click(area));
    ASSERT_EQ(urls->requests().size(), 1u);
    EXPECT_EQ(urls->requests()[0].url, "https://play.trandle.example/");
    EXPECT_EQ(GameSettings::current().portal(), "https://play.trandle.example/");

    ASSERT_TRUE(driver->stepUntil([&] { return document().currentLabel() == "story"; }, 40));
    ASSERT_TRUE(game->toMenu(30));
    EXPECT_EQ(object("play_btn")->x(), 594.3);
    EXPECT_EQ(object("more_btn")->x(), 649.9);
    EXPECT_EQ(object("highBtn")->x(), 666.1);

    {
        // The capture is scoped to this block, so it holds only the lines traced by the
        // leaderboard and more-games presses.
        LogCapture log;
        // The leaderboard comes up over the game in the next frame; its
        // Done button takes it down.
        ASSERT_TRUE(driver->click(object("highBtn")));
        driver->step();
        auto leaderboard = std::dynamic_pointer_cast<ios::GKLeaderboardViewController>(app().gameViewController()->modalViewController());
        ASSERT_TRUE(leaderboard);
        tap(*leaderboard->doneButton());
        EXPECT_FALSE(app().gameViewController()->modalViewController());

        // The more-games list takes the window; a second press leaves the
        // one list, and its Back button gives the window back.
        ASSERT_TRUE(driver->click(object("more_btn")));
        // Two presses before any tap check that the second press does not push a second list onto
        // the navigation stack.
        ASSERT_TRUE(driver->click(object("more_btn")));
        auto navigation = std::dynamic_pointer_cast<ios::UINavigationController>(app().keyWindow()->rootViewController());
        ASSERT_TRUE(navigation);
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<native::UMTableViewTemplate>(navigation->topViewController()));
        tap(*navigation->navigationBar()->leftButton());
        EXPECT_EQ(app().keyWindow()->rootViewController(), app().gameViewController());
        EXPECT_TRUE(app().keysReachStage());
        // The extension's own trace lines are filtered out, leaving the game's lines, one per
        // press in press order.
        EXPECT_EQ(gameLines(log), (std::vector<std::string> { "排行榜", "更多游戏", "更多游戏" }));
    }

    ASSERT_TRUE(driver->click(object("play_btn")));
    EXPECT_EQ(document().currentLabel(), "gamepage");
    EXPECT_TRUE(object("hero_mc"));
    EXPECT_EQ(text("points_txt"), "0");
    EXPECT_EQ(text("wave_txt"), "1");
}

TEST_F(GamePlay, TheInstructionPanelSlidesInArmsItsButtonAndSlidesOutIntoTheFirstWave)
{
    ASSERT_TRUE(game->toMenu());
    ASSERT_TRUE(driver->click(object("play_btn")));
    auto ins = object("ins");
    ASSERT_TRUE(ins);
    // Half way in, the start button is not armed yet.
    driver->advance(250);
    EXPECT_GT(ins->x(), -500);
    EXPECT_LT(ins->x(), 397.8);
    ASSERT_TRUE(driver->click(driver->child("ins", "starts")));
    ASSERT_TRUE(driver->stepUntil([&] { return near(ins, 397.8); }, 30));
    EXPECT_EQ(keysShown(), 0);
    // With no timer running, no spawn interval has been started by the early click.
    EXPECT_EQ(timerCount(), 0u) << "no wave yet";

    LogCapture log;
    ASSERT_TRUE(driver->click(driver->child("ins", "starts")));
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "显示键盘0" }));
    EXPECT_EQ(keysShown(), 3);
    // A second press during the slide-out does nothing.
    ASSERT_TRUE(driver->click(driver->child("ins", "starts")));
    EXPECT_EQ(log.lines(), (std::vector<std::string> { "显示键盘0" }));
    // The interval id stays 0 while the panel slides out and becomes non-zero only once it reaches
    // -500.
    EXPECT_EQ(intField("id"), 0);
    ASSERT_TRUE(driver->stepUntil([&] { return near(ins, -500); }, 30));
    EXPECT_NE(intField("id"), 0) << "the spawn interval runs";

    // The first zombie comes 900 ms after the start.
    driver->advance(880);
    EXPECT_EQ(intField("zombies_count"), 0);
    driver->advance(40);
    EXPECT_EQ(intField("zombies_count"), 1);
}

TEST_F(GamePlay, UpInTheTopLaneAndDownInTheBottomLaneKeepTheLane)
{
    startPlaying();
    auto hero = object("hero_mc");
    // Up in lane 1 keeps pos at 1, at xpos[1] = 720 and ypos[1] = 185.6.
    press(up);
    EXPECT_EQ(intField("pos"), 1);
    EXPECT_EQ(hero->x(), 720);
    EXPECT_EQ(hero->y(), 185.6);
    struct Step {
        uint32_t key;
        int32_t pos;
        double x, y;
    };
    // Each position comes from the xpos and ypos tables at the new pos. The fourth step presses
    // down in lane 4 and stays there.
    for (Step s : { Step { down, 2, 708.8, 251.2 }, Step { down, 3, 696, 331 }, Step { down, 4, 680, 384 },
                    Step { down, 4, 680, 384 }, Step { up, 3, 696, 331 } }) {
        press(s.key);
        EXPECT_EQ(intField("pos"), s.pos);
        EXPECT_EQ(hero->x(), s.x);
        EXPECT_EQ(hero->y(), s.y);
    }
}

TEST_F(GamePlay, AWaveIsClearedAtItsTargetAndTheWavePanelLeadsToTheNext)
{
    startPlaying();
    clearWave();
    EXPECT_EQ(intField("points"), 2000);
    EXPECT_EQ(text("points_txt"), "2000");
    // checks reaches calc[1] = 20, the number of hits the wave needed: 20 × 100 points = 2000.
    EXPECT_EQ(intField("checks"), 20);
    EXPECT_EQ(intField("zombies_count"), 0) << "the spawn interval was stopped";
    EXPECT_EQ(timerCount(), 1u) << "only the 500 ms timeout";

    // Keys do nothing until the next wave.
    const int32_t pos = intField("pos");
    // The key pressed is one that would move the hero from its current lane, so an unchanged pos
    // shows that keys are ignored, not that an edge was reached.
    press(pos == 1 ? down : up);
    EXPECT_EQ(intField("pos"), pos);

    auto waves = object("waves");
    EXPECT_EQ(keysShown(), 3);
    // When the 500 ms timeout fires, the keys are taken off and the wave panel starts sliding in
    // to 392.35.
    driver->advance(500);
    EXPECT_EQ(keysShown(), 0);
    ASSERT_TRUE(driver->stepUntil([&] { return near(waves, 392.35); }, 30));
    EXPECT_EQ(childText("waves", "wave_txt"), "1");
    EXPECT_EQ(childText("gamended", "texts"), "2000");
    EXPECT_EQ(text("wave_txt"), "1");

    // Continue shows the keys again and turns the button's buttonMode off, so the panel cannot be
    // continued twice while it slides away.
    ASSERT_TRUE(driver->click(driver->child("waves", "continues")));
    EXPECT_EQ(keysShown(), 3);
    EXPECT_FALSE(driver->child("waves", "continues")->getProperty("buttonMode").toBoolean());
    // The panel must have left its rest place and the wave text must read 2, because the text
    // changes only after the continue press.
    ASSERT_TRUE(driver->stepUntil([&] { return !near(waves, 392.35) && text("wave_txt") == "2"; }, 30));
    EXPECT_EQ(waves->x(), -394.7);
    EXPECT_EQ(intField("level"), 2);
    EXPECT_EQ(intField("wave"), 2);
    press(pos == 1 ? down : up);
    EXPECT_NE(intField("pos"), pos) << "keys work again";
}

TEST_F(GamePlay, AMissLocksTheKeysUntilAZombieReachesTheHeroThenTheResultPanelFollows)
{
    startPlaying();
    LogCapture log;
    // Right after the start no figure stands in the hero's lane, so this shot misses.
    press(space);
    auto hero = std::dynamic_pointer_cast<MovieClip>(object("hero_mc"));
    EXPECT_EQ(hero->currentFrame(), 14);
    EXPECT_FALSE(hero->isPlaying());
    EXPECT_GE(std::dynamic_pointer_cast<MovieClip>(object("person1"))->currentFrame(), 40);
    EXPECT_EQ(played("gun"), 1);
    EXPECT_EQ(played("scream1"), 1);

    press(down);
    EXPECT_EQ(intField("pos"), 1) << "the keys are locked";
    // gameended turns true when a zombie reaches the hero. The game time at that moment is kept to
    // time the result panel from it.
    ASSERT_TRUE(driver->stepUntil([&] { return field("gameended").toBoolean(); }, 1000));
    const double contactMs = driver->gameMs();
    EXPECT_TRUE(log.contains("取消键盘显示2"));
    EXPECT_FALSE(hero->visible());
    auto eat = object("eat");
    // The eating animation is placed 40 points right of finalx, at finaly.
    EXPECT_EQ(eat->x(), intField("finalx") + 40);
    EXPECT_EQ(eat->y(), intField("finaly"));
    EXPECT_EQ(played("hero_dead"), 1);
    EXPECT_EQ(keysShown(), 0);

    // Nothing walks any more.
    std::vector<double> xs;
    // The figures' x values are recorded lane by lane, then compared in the same order after five
    // frames. The index guard limits the comparison to the figures recorded.
    for (int32_t lane = 1; lane <= 4; ++lane)
        for (const Value& f : field("obj" + std::to_string(lane)).as<Array>()->elements())
            xs.push_back(f.as<DisplayObject>()->x());
    driver->step(5);
    size_t i = 0;
    for (int32_t lane = 1; lane <= 4; ++lane) {
        for (const Value& f : field("obj" + std::to_string(lane)).as<Array>()->elements()) {
            if (i < xs.size()) {
                EXPECT_EQ(f.as<DisplayObject>()->x(), xs[i++]);
            }
        }
    }

    auto panel = object("gamended");
    // This advances to 4990 ms after contact, where the panel is still off screen; 20 ms later, at
    // 5010 ms, it is in place. So the panel arrives between those two times.
    driver->advance(contactMs + 4990 - driver->gameMs());
    EXPECT_EQ(panel->x(), -386.2);
    driver->advance(20);
    EXPECT_EQ(panel->x(), 386.2);
    EXPECT_EQ(childText("gamended", "texts"), "0");
    EXPECT_EQ(intField("level"), 1);
    EXPECT_FALSE(field("gameended").toBoolean());
    for (int32_t lane = 1; lane <= 4; ++lane) {
        // Every lane's figure queue and place list is emptied, which is why only the document and
        // the markers stay on the stage.
        EXPECT_EQ(field("obj" + std::to_string(lane)).as<Array>()->length(), 0u);
        EXPECT_EQ(field("placearr" + std::to_string(lane)).as<Array>()->length(), 0u);
    }
    // Only the document and the four markers stay on the stage.
    EXPECT_EQ(session->player().stage()->numChildren(), 5);

    // A new game through "refresh" and the instruction panel.
    ASSERT_TRUE(driver->click(driver->child("gamended", "newgame")));
    EXPECT_EQ(panel->x(), -386.2);
    EXPECT_EQ(document().currentLabel(), "gamepage");
    EXPECT_EQ(fixture::RefreshProbe::made(), 1);
    EXPECT_TRUE(object("hero_mc")->visible()) << "frame 2's fresh hero";
}

TEST_F(GamePlay, AfterLevelTenTheResultPanelComesWithoutTheGameOverSteps)
{
    LogCapture log;
    // The auto player plays from the start until the result panel shows, and it reports why if it
    // gets stuck.
    AutoPlayer::Result result = game->play(AutoPlayer::Goal::Win);
    ASSERT_TRUE(result.reachedResult) << result.failure;
    EXPECT_FALSE(result.gameOver);
    EXPECT_EQ(result.wavesCleared, 10);
    // 25000 is point[10], the last level's target.
    EXPECT_EQ(childText("gamended", "texts"), "25000");
    EXPECT_TRUE(object("hero_mc")->visible());
    EXPECT_EQ(object("eat")->x(), -200) << "no game-over animation";
    EXPECT_EQ(played("hero_dead"), 0);
    EXPECT_EQ(intField("points"), 0) << "the state is reset while the panel shows the score";

    // The spawn pool gives each lane once per round of four, across waves.
    std::vector<int> lanes;
    const auto& lines = log.lines();
    // Each spawn traces "rans <index>" followed by a "places <pool>" line; the lane spawned is the
    // pool's element at that index.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].rfind("rans ", 0) != 0)
            continue;
        const size_t index = std::stoul(lines[i].substr(5));
        ASSERT_EQ(lines[i + 1].rfind("places ", 0), 0u);
        std::vector<int> pool;
        std::stringstream list(lines[i + 1].substr(7));
        for (std::string item; std::getline(list, item, ',');)
            pool.push_back(std::stoi(item));
        ASSERT_LT(index, pool.size());
        lanes.push_back(pool[index]);
    }
    // Spawns across all ten waves add up to 5 × 20 + 5 × 30 = 250, following calc.
    ASSERT_EQ(lanes.size(), 250u);
    // Only whole rounds of four are checked: 62 rounds cover spawns 0 to 247, and the last two
    // spawns are left unchecked.
    for (size_t round = 0; round + 4 <= lanes.size(); round += 4) {
        std::set<int> seen(lanes.begin() + static_cast<long>(round), lanes.begin() + static_cast<long>(round) + 4);
        EXPECT_EQ(seen, (std::set<int> { 1, 2, 3, 4 })) << "round from spawn " << round;
    }

    // Submitting reports the panel's score, each press again: the
    // leaderboard service stores it for the player (in this run's data
    // folder) and an alert says so for each report.
    log.clear();
    ASSERT_TRUE(driver->click(driver->child("gamended", "subBtn")));
    ASSERT_TRUE(driver->click(driver->child("gamended", "subBtn")));
    EXPECT_EQ(gameLines(log), (std::vector<std::string> { "提交分数:25000", "提交分数:25000" }));
    // The alerts come through the main thread's queue, so the queue is pumped until both have
    // arrived.
    ASSERT_TRUE(pumpUntil([] { return app().alertCount() == 2; }));
    EXPECT_EQ(app().visibleAlert()->message(), native::GameCenterANE::reportedMessage);
    ios::LeaderboardStore& store = ios::GameKitService::shared()->store();
    EXPECT_EQ(store.file(), home.path() / "data" / "trandle" / "leaderboard.sqlite3");
    auto best = store.bestPlayers(native::getLeaderBoardId().value_or(""));
    // The same player and the same score reported twice leave a single entry in the store.
    ASSERT_EQ(best.entries.size(), 1u) << best.error;
    EXPECT_EQ(best.entries[0].value, 25000);
    EXPECT_EQ(best.entries[0].playerID, ios::GKLocalPlayer::localPlayer()->playerID());
}

TEST_F(GamePlay, TwoResultsInOneRunMakeOnePressRunTwoNewGameHandlers)
{
    for (int game_ = 0; game_ < 2; ++game_) {
        // The first game is played from the start. After its result, newgame and startFirstWave
        // begin a second game, and playGame plays that one on from there.
        AutoPlayer::Result result = game_ == 0 ? game->play(AutoPlayer::Goal::Lose) : game->playGame(AutoPlayer::Goal::Lose);
        ASSERT_TRUE(result.reachedResult) << result.failure;
        if (game_ == 0) {
            ASSERT_TRUE(driver->click(driver->child("gamended", "newgame")));
            EXPECT_EQ(fixture::RefreshProbe::made(), 1);
            // Back to the menu's place in the flow: the play screen shows
            // the instruction panel again.
            ASSERT_TRUE(driver->stepUntil([&] { return near(object("ins"), 397.8); }, 30));
            ASSERT_TRUE(game->startFirstWave());
        }
    }
    // Only the presses from here on are counted, so the count shows how many handlers one press
    // runs after two results.
    fixture::RefreshProbe::made() = 0;
    ASSERT_TRUE(driver->click(driver->child("gamended", "newgame")));
    EXPECT_EQ(fixture::RefreshProbe::made(), 2);
    EXPECT_EQ(object("gamended")->x(), -386.2);
    EXPECT_EQ(document().currentLabel(), "gamepage");
}

TEST_F(GamePlay, SoundKeysToggleFromTheFirstPassThroughThePlayScreenOn)
{
    ASSERT_TRUE(game->toMenu());
    // On the menu the sound key does nothing, because no stopAll is recorded.
    press(77);
    EXPECT_EQ(audio->stopAllCount(), 0) << "no toggle before the play screen";
    ASSERT_TRUE(driver->click(object("play_btn")));
    auto mute = std::dynamic_pointer_cast<MovieClip>(object("mute_btn"));
    ASSERT_TRUE(mute);
    // The mute button starts on frame 1; each toggle by either key or by a click switches between
    // frames 1 and 2, and switching to frame 2 stops all sounds once.
    EXPECT_EQ(mute->currentFrame(), 1);
    EXPECT_TRUE(mute->buttonMode());
    press(77);
    EXPECT_EQ(mute->currentFrame(), 2);
    EXPECT_EQ(audio->stopAllCount(), 1);
    press(109);
    EXPECT_EQ(mute->currentFrame(), 1);
    ASSERT_TRUE(driver->click(mute));
    EXPECT_EQ(mute->currentFrame(), 2);

    // Silent play: a shot and a miss play nothing.
    ASSERT_TRUE(driver->stepUntil([&] { return near(object("ins"), 397.8); }, 30));
    ASSERT_TRUE(game->startFirstWave());
    // The recording is cleared so that only sounds from the shot onward count.
    audio->clear();
    press(space);
    EXPECT_TRUE(audio->playedIds().empty());
    press(109);
    EXPECT_EQ(mute->currentFrame(), 1) << "during a wave too";
}

TEST_F(GamePlay, AShotTakesTheLanesOldestFigureAndScoresAHundred)
{
    startPlaying();
    const int32_t lane = waitForFigure();
    ASSERT_NE(lane, 0);
    // Each lane keeps its figures in obj<lane> in spawn order, and the shot takes element 0, the
    // oldest.
    auto queue = field("obj" + std::to_string(lane)).as<Array>();
    auto figure = queue->get(0).as<DisplayObject>();
    // Walking figures lie above the document, just under their lane's marker.
    Stage& stage = *session->player().stage();
    EXPECT_EQ(stage.getChildIndex(*figure) + 1, stage.getChildIndex(*field("y" + std::to_string(lane)).as<DisplayObject>()));
    EXPECT_EQ(figure->scaleX(), 0.36);
    // vary is drawn in the range from 5 up to, but not including, 11.
    EXPECT_GE(figure->getProperty("vary").toNumber(), 5);
    EXPECT_LT(figure->getProperty("vary").toNumber(), 11);

    // The hero is stepped one lane per key press until it stands in the figure's lane.
    while (intField("pos") != lane)
        press(intField("pos") < lane ? down : up);
    const double x = figure->x();
    press(space);
    EXPECT_FALSE(figure->stage());
    EXPECT_EQ(intField("points"), 100);
    EXPECT_EQ(text("points_txt"), "100");
    EXPECT_EQ(played("bloodsplat"), 1);
    auto shot = field("shoots").as<MovieClip>();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->parent(), &document());
    // The x is read before the shot, and the shot's effect lands within 4 points of x + 4.
    EXPECT_NEAR(shot->x(), x + 4, 4.0) << "where the figure stood";
    EXPECT_EQ(shot->scaleX(), -0.3);
    // Fourteen more frames take the shot animation to its frame 15, where it takes itself off.
    driver->step(14);
    EXPECT_FALSE(shot->parent()) << "the shot takes itself off at its frame 15";
}

TEST_F(GamePlayWithTheFullScreenAd, ItComesUpOverTheGameAtStartAndItsCloseButtonTakesItDown)
{
    // It loads on a worker; the main thread's queue brings it up.
    std::shared_ptr<ios::ADKFullScreenAdViewController> ad;
    // The queue is pumped until the advertisement's controller is the game view's modal
    // controller.
    ASSERT_TRUE(pumpUntil([&] {
        ad = std::dynamic_pointer_cast<ios::ADKFullScreenAdViewController>(app().gameViewController()->modalViewController());
        return ad != nullptr;
    }));
    EXPECT_FALSE(app().keysReachStage()) << "it covers the game";
    // The close button is tapped at its screen centre, like any other native view.
    tap(*ad->closeButton());
    EXPECT_FALSE(app().gameViewController()->modalViewController());
    EXPECT_TRUE(app().keysReachStage());
    startPlaying();
    press(down);
    EXPECT_EQ(intField("pos"), 2) << "keys reach the game";
}

TEST_F(GamePlayWithThePopUp, ItComesUpAtStartAndItsBackButtonTakesItDown)
{
    // The saved online parameters switch the pop-up on, so it is already the visible alert when
    // the test starts.
    auto popUp = std::dynamic_pointer_cast<native::PopUpTableViewTemplate>(app().visibleAlert());
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->title(), "Popular Games");
    EXPECT_FALSE(app().keysReachStage());
    ASSERT_EQ(popUp->buttonTitleAtIndex(0), "Back");
    layOutViews();
    tap(*popUp->buttonAtIndex(0));
    EXPECT_FALSE(app().visibleAlert());
    // Back only closes the pop-up; the window's root stays the game's view controller.
    EXPECT_EQ(app().keyWindow()->rootViewController(), app().gameViewController()) << "Back opens no list";
    startPlaying();
    press(down);
    EXPECT_EQ(intField("pos"), 2) << "keys reach the game";
}
