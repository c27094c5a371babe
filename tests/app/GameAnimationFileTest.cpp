// The game on its own animation file (assets/trandle.anim.json), played
// through the GameSession on the virtual clock: the timeline symbols drive
// the screens, the lane people and the hero keep to their frames, a zombie
// leaves its grave where it starts to walk, nothing to press or read lies
// under the banner, every button on the intro and the menu does something
// and the game-over words stay clear of the result panel. A walk through
// the screens writes a picture of each into $TRANDLE_SCREENSHOT_DIR when
// that is set.

#include "app/GameSessionFixture.h"
#include "game/GameSettings.h"

#include "runtime/display/SimpleButton.h"
#include "runtime/render/Renderer.h"
#include "runtime/display/TextField.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/timeline/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace runtime;
using autoplay::AutoPlayer;

namespace {

const std::string gameFile = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";

// The key code the tests send to flip the sound toggle; once the sound is off, the toggle clip
// stands on its frame 2.
constexpr uint32_t muteKey = 77;

// The banner's area at the top centre, on a phone and on a tablet.
const Rect phoneBanner{133, 0, 534, 75};
// Each rect is x, y, width, height in stage points, centred on the 800-point stage (133 + 534
// leaves 133 on the right), and is compared with objects' stage bounds.
const Rect tabletBanner{116, 0, 568, 56};

bool overlaps(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so boxes that only touch, one ending at x 10 and another
    // starting there, do not overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class GameFile : public GameSessionFixture {
protected:
    GameFile() : GameSessionFixture(gameFile, 11) { }

    Stage& stage() { return *session->player().stage(); }
    std::shared_ptr<MovieClip> clip(std::string_view name) { return driver->field(name).as<MovieClip>(); }
    // The document's timeline child of a class, if it stands there.
    std::shared_ptr<MovieClip> childOfClass(const std::string& qualified)
    {
        // Only the document's direct children are searched, and the first match wins; each class
        // name is normalized before it is compared with the qualified name.
        for (int32_t i = 0; i < document().numChildren(); ++i) {
            auto child = std::dynamic_pointer_cast<MovieClip>(document().getChildAt(i));
            if (child && ClassRegistry::normalize(child->className()) == qualified)
                return child;
        }
        return nullptr;
    }
    void expectClearOfTheBanner(const DisplayObjectPtr& object, const std::string& what)
    {
        // A failed ASSERT here returns only from this helper, and the test goes on with its next
        // check.
        ASSERT_TRUE(object) << what;
        Rect box = object->getBounds(&stage());
        EXPECT_FALSE(overlaps(box, phoneBanner)) << what << " lies under the phone's banner";
        EXPECT_FALSE(overlaps(box, tabletBanner)) << what << " lies under the tablet's banner";
    }
    void screenshot(const std::string& name)
    {
        const char* folder = std::getenv("TRANDLE_SCREENSHOT_DIR");
        // Without the variable, the picture goes into the fixture's home folder, so writing it is
        // still checked.
        std::filesystem::path path = folder ? std::filesystem::path(folder) / name : home.path() / name;
        // 800 by 480 is the stage size the other checks here assume.
        auto written = session->renderer().writePng(stage(), path.string(), 800, 480);
        EXPECT_TRUE(written) << written.message();
    }
    // The buttons on the stage (button symbols and clips in button mode)
    // that nothing listens to: they light up or show a hand and do nothing.
    std::vector<std::string> deadButtons()
    {
        std::vector<std::string> dead;
        // A std::function lets the lambda call itself for the depth-first walk.
        std::function<void(const DisplayObjectPtr&)> visit = [&](const DisplayObjectPtr& object) {
            auto sprite = std::dynamic_pointer_cast<Sprite>(object);
            if (std::dynamic_pointer_cast<SimpleButton>(object) || (sprite && sprite->buttonMode())) {
                const Rect box = object->getBounds(&stage());
                // Buttons wholly outside 0..800 by 0..480, such as a panel parked at x -394.7, are
                // not counted.
                const bool onStage = box.right() > 0 && box.x < 800 && box.bottom() > 0 && box.y < 480;
                // A listener for any one of click, press or release counts, and only listeners on
                // the button itself are looked at.
                if (onStage && object->visible() && !object->hasEventListener(MouseEvent::CLICK)
                    && !object->hasEventListener(MouseEvent::MOUSE_DOWN) && !object->hasEventListener(MouseEvent::MOUSE_UP))
                    dead.push_back(object->name());
            }
            // The walk goes on into every container, buttons included, so a button inside another
            // is checked too.
            if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object))
                for (int32_t i = 0; i < container->numChildren(); ++i)
                    visit(container->getChildAt(i));
        };
        for (int32_t i = 0; i < stage().numChildren(); ++i)
            visit(stage().getChildAt(i));
        return dead;
    }
    // The text field under a clip that reads the words, if there is one.
    static std::shared_ptr<TextField> textReading(const DisplayObjectPtr& object, const std::string& words)
    {
        if (auto field = std::dynamic_pointer_cast<TextField>(object)) {
            std::string text = field->text();
            // Line breaks read as spaces, so a field holding GAME, a line break and OVER matches
            // GAME OVER.
            std::replace(text.begin(), text.end(), '\n', ' ');
            std::replace(text.begin(), text.end(), '\r', ' ');
            // A field is a leaf: it either matches or ends this branch, and the first match in
            // depth-first order is returned.
            return text == words ? field : nullptr;
        }
        if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object))
            for (int32_t i = 0; i < container->numChildren(); ++i)
                if (auto found = textReading(container->getChildAt(i), words))
                    return found;
        return nullptr;
    }
    bool shownAt(std::string_view panel, double x)
    {
        auto object = driver->field(panel).as<DisplayObject>();
        // Panels slide in and out; standing at an exact resting x, to within 1e-6, is taken as
        // having arrived there.
        return object && std::abs(object->x() - x) < 1e-6;
    }
};

}

TEST_F(GameFile, TheScreensFollowOneAnotherAndKeepClearOfTheBanner)
{
    // The intro: the music at once, the whoosh at its animation's frame 99,
    // then the splash at frame 260.
    driver->step();
    // One step shows the document's first frame, whose label opens the intro.
    EXPECT_EQ(document().currentLabel(), "gamelogo");
    EXPECT_EQ(played("introbg"), 1);
    // 120 frames carry the intro past its frame 99, where the whoosh plays.
    driver->step(120);
    EXPECT_EQ(played("whosh"), 1);
    screenshot("1-intro.png");
    EXPECT_EQ(deadButtons(), std::vector<std::string> {}) << "buttons on the intro that do nothing";
    // stepUntil steps at most the given number of frames and is false if the condition never held;
    // the frame total then shows that reaching demo took at least 259 frames.
    ASSERT_TRUE(driver->stepUntil([&] { return document().currentLabel() == "demo"; }, 200));
    EXPECT_GE(driver->frames(), 259u);

    driver->step(200);
    screenshot("2-splash.png");
    ASSERT_TRUE(driver->stepUntil([&] { return document().currentLabel() == "story"; }, 600));

    ASSERT_TRUE(game->toMenu());
    screenshot("3-menu.png");
    for (const char* button : {"play_btn", "more_btn", "highBtn"})
        expectClearOfTheBanner(driver->field(button).as<DisplayObject>(), button);
    EXPECT_EQ(deadButtons(), std::vector<std::string> {}) << "buttons on the menu that do nothing";
    EXPECT_TRUE(document().timelineChild("logo_btn1")) << "the badge keeps its instance name";

    ASSERT_TRUE(game->toInstructions());
    screenshot("4-instructions.png");
    expectClearOfTheBanner(driver->child("ins", "starts"), "ins.starts");
    expectClearOfTheBanner(driver->field("points_txt").as<DisplayObject>(), "points_txt");
    expectClearOfTheBanner(driver->field("wave_txt").as<DisplayObject>(), "wave_txt");
    expectClearOfTheBanner(driver->field("mute_btn").as<DisplayObject>(), "mute_btn");

    // A wave: zombies rise out of their graves and walk.
    ASSERT_TRUE(game->startFirstWave());
    // This is the stage's child count before the wave; two more children mean the wave has put
    // objects on the stage.
    const int32_t markersAndDocument = 5;
    ASSERT_TRUE(driver->stepUntil([&] { return stage().numChildren() >= markersAndDocument + 2; }, 600));
    driver->step(6);
    screenshot("5-wave.png");

    // The condition runs once a frame, so it also aims each frame until the points reach 2000,
    // with up to 4000 frames allowed.
    ASSERT_TRUE(driver->stepUntil(
        [&] {
            if (document().getProperty("points").toInt() == 2000)
                return true;
            game->aim();
            return false;
        },
        4000));
    // 392.35 is where the wave panel rests when shown; after continuing, it goes back to -394.7.
    ASSERT_TRUE(driver->stepUntil([&] { return shownAt("waves", 392.35); }, 60));
    driver->step(12);
    screenshot("6-wave-panel.png");
    for (const char* child : {"wave_txt", "continues", "moregames"})
        expectClearOfTheBanner(driver->child("waves", child), std::string("waves.") + child);

    ASSERT_TRUE(driver->click(driver->child("waves", "continues")));
    ASSERT_TRUE(driver->stepUntil([&] { return shownAt("waves", -394.7); }, 60));

    // Lose: fire into an empty lane and wait for a zombie to get the hero.
    ASSERT_TRUE(driver->stepUntil([&] { return game->urgentLane() == 0; }, 300));
    // The key press fires once; the game-over clip then plays until it stops on its frame 67.
    driver->key(32);
    auto eat = clip("eat");
    ASSERT_TRUE(driver->stepUntil([&] { return eat->currentFrame() == 67; }, 2000));
    EXPECT_FALSE(eat->isPlaying());
    // The game-over clip stands 40 points right of the document's finalx.
    EXPECT_EQ(eat->x(), document().getProperty("finalx").toInt() + 40);
    screenshot("7-game-over.png");

    auto words = textReading(eat, "GAME OVER");
    ASSERT_TRUE(words) << "the game-over animation reads GAME OVER";
    ASSERT_TRUE(driver->stepUntil([&] { return shownAt("gamended", 386.2); }, 200));
    driver->step(60);
    screenshot("8-result.png");
    for (const char* child : {"texts", "newgame", "moregames", "subBtn"})
        expectClearOfTheBanner(driver->child("gamended", child), std::string("gamended.") + child);

    // The words stay readable beside the panel, wherever the hero fell: the
    // zombie reaches the hit zone at the same x on every lane.
    const Rect panel = driver->field("gamended").as<DisplayObject>()->getBounds(&stage());
    // Each y puts the clip on one lane; its x is left as it is, since the zombie reaches the same
    // x on every lane.
    for (double laneY : {188, 249, 327, 387}) {
        eat->setY(laneY);
        const Rect box = words->getBounds(&stage());
        EXPECT_FALSE(overlaps(box, panel)) << "at y " << laneY << " the result panel (" << panel.x << ", " << panel.y << " to " << panel.right() << ", "
            << panel.bottom() << ") covers GAME OVER (" << box.x << ", " << box.y << " to " << box.right() << ", "
            << box.bottom() << ")";
        // The words must also lie wholly within the 800 by 480 stage.
        EXPECT_TRUE(box.x >= 0 && box.right() <= 800 && box.y >= 0 && box.bottom() <= 480) << "at y " << laneY;
        expectClearOfTheBanner(words, "GAME OVER");
    }
}

TEST_F(GameFile, TheSoundToggleStaysClearOfTheOnScreenKeys)
{
    // The on-screen keys stand over the stage during a wave and take the
    // presses there: a toggle under the fire key would fire instead.
    // Screens in points with their keys (up, down, fire) as the native half
    // places them in the corners.
    struct Screen {
        const char* device;
        double width, height, key;
        std::vector<Point> keys;
    };
    // Key size and positions are in screen points for each device; each key is a square of that
    // side at its corner position.
    const Screen screens[] = {
        {"phone", 480, 320, 64, {{406, 176}, {406, 246}, {10, 246}}},
        {"tablet", 1024, 768, 128, {{886, 500}, {886, 630}, {10, 630}}},
    };
    ASSERT_TRUE(game->toMenu());
    ASSERT_TRUE(game->toInstructions());
    auto toggle = clip("mute_btn");
    ASSERT_TRUE(toggle);
    const Rect box = toggle->getBounds(&stage());
    for (const Screen& screen : screens) {
        // The toggle's stage bounds are mapped to the device's screen as the renderer scales the
        // stage to it, then compared with each key's square.
        const Rect onScreen = Renderer::stageTransform(stage(), screen.width, screen.height).map(box);
        for (const Point& key : screen.keys)
            EXPECT_FALSE(overlaps(onScreen, Rect{key.x, key.y, screen.key, screen.key}))
                << "on the " << screen.device << " the key at " << key.x << ", " << key.y << " covers the sound toggle";
    }
}

TEST_F(GameFile, TheSplashOpensThePortalOnlyFromItsSecondFrame)
{
    ASSERT_TRUE(driver->stepUntil([&] { return document().currentLabel() == "demo"; }, 300));
    auto splash = childOfClass("quorvel_fla.plozastmainzastcopy3_49");
    ASSERT_TRUE(splash);
    // On frame 1 the click area stands but nothing listens to it yet, so a dispatched click opens
    // nothing.
    ASSERT_EQ(splash->currentFrame(), 1);
    auto area = splash->timelineChild("bigkvad");
    ASSERT_TRUE(area);
    area->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
    EXPECT_TRUE(urls->requests().empty()) << "no listener before frame 2";

    driver->step();
    ASSERT_EQ(splash->currentFrame(), 2);
    // A click on frame 2 asks once for the portal page from the current game settings.
    ASSERT_TRUE(driver->click(area));
    ASSERT_EQ(urls->requests().size(), 1u);
    EXPECT_EQ(urls->requests()[0].url, GameSettings::current().portal());
    EXPECT_EQ(urls->requests()[0].window, "");
    ASSERT_TRUE(driver->click(area));
    EXPECT_EQ(urls->requests().size(), 2u) << "every click opens the page again";

    // Played on, the splash stops at 588 and the menu follows.
    ASSERT_TRUE(driver->stepUntil([&] { return document().currentLabel() == "story"; }, 600));
    // The splash ends stopped on frame 588 when the document moves on to story.
    EXPECT_EQ(splash->currentFrame(), 588);
    EXPECT_FALSE(splash->isPlaying());
}

TEST_F(GameFile, TheIntroMusicAndTheWhooshIgnoreTheSoundToggle)
{
    ASSERT_TRUE(game->toMenu());
    ASSERT_TRUE(game->toInstructions());
    // The sound is switched off first through the key, and the toggle shows this on its next
    // frame.
    driver->key(muteKey);
    driver->step();
    ASSERT_EQ(clip("mute_btn")->currentFrame(), 2) << "the sound is off";

    auto intro = std::dynamic_pointer_cast<MovieClip>(instantiate("quorvel_fla.rerewcd3w_70"));
    auto whoosh = std::dynamic_pointer_cast<MovieClip>(instantiate("quorvel_fla._12365656567135246357648579WR6YE757457468Symbol7_262"));
    ASSERT_TRUE(intro && whoosh);
    int introBefore = played("introbg");
    // Added to the document, the intro clip plays its music on the next frame, although the sound
    // is off.
    document().addChild(intro);
    driver->step();
    EXPECT_EQ(played("introbg"), introBefore + 1);
    int whooshBefore = played("whosh");
    document().addChild(whoosh);
    // A goto onto frame 99 plays the whoosh at once, with no step between.
    whoosh->gotoAndStop(Value(99));
    EXPECT_EQ(played("whosh"), whooshBefore + 1);
}

TEST_F(GameFile, ThePeopleIdleInALoopAndStopAfterTheirScream)
{
    ASSERT_TRUE(game->toMenu());
    ASSERT_TRUE(game->toInstructions());
    // Each lane's person stops on a frame of its own after the scream; the idle loop keeps below
    // frame 40.
    const int stops[] = {86, 76, 84, 96};
    for (int lane = 1; lane <= 4; ++lane) {
        auto person = clip("person" + std::to_string(lane));
        ASSERT_TRUE(person);
        int highest = 0;
        // 120 frames are long enough to see the idle loop move past frame 10 while it never
        // reaches 40.
        for (int i = 0; i < 120; ++i) {
            driver->step();
            highest = std::max(highest, person->currentFrame());
            ASSERT_LT(person->currentFrame(), 40) << "lane " << lane << " left its idle loop";
        }
        EXPECT_TRUE(person->isPlaying());
        EXPECT_GT(highest, 10) << "lane " << lane;

        // Frame 40 starts the scream; 80 frames later it has stopped.
        person->gotoAndPlay(Value(40));
        driver->step(80);
        EXPECT_EQ(person->currentFrame(), stops[lane - 1]) << "lane " << lane;
        EXPECT_FALSE(person->isPlaying()) << "lane " << lane;
    }
}

TEST_F(GameFile, TheHeroComesBackToRestAfterAShot)
{
    ASSERT_TRUE(game->toMenu());
    ASSERT_TRUE(game->toInstructions());
    auto hero = clip("hero_mc");
    ASSERT_TRUE(hero);
    auto fire = hero->timelineChild("fire");
    auto flash = std::dynamic_pointer_cast<MovieClip>(fire);
    ASSERT_TRUE(flash);
    // The fire clip and the hero are both played from frame 2, as a shot plays them; 20 frames
    // later both are back on frame 1 and stopped.
    flash->gotoAndPlay(Value(2));
    hero->gotoAndPlay(Value(2));
    driver->step(20);
    EXPECT_EQ(hero->currentFrame(), 1);
    EXPECT_FALSE(hero->isPlaying());
    EXPECT_EQ(flash->currentFrame(), 1);
    EXPECT_FALSE(flash->isPlaying());
    EXPECT_EQ(hero->totalFrames(), 14) << "frame 14 is the pose after a miss";
}

TEST_F(GameFile, AZombieStartsToWalkWhereItsGraveLeftIt)
{
    ASSERT_TRUE(game->toMenu());
    ASSERT_TRUE(game->toInstructions());
    // Grave positions per lane in stage points, used with the mirroring scale of -0.318 by 0.318
    // set on each path clip.
    const double startX[] = {352.7, 302.7, 244.3, 185.4};
    const double startY[] = {284.3, 344.8, 422.0, 486.7};
    for (int lane = 1; lane <= 4; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        auto path = std::dynamic_pointer_cast<MovieClip>(instantiate("path" + std::to_string(lane)));
        ASSERT_TRUE(path);
        document().addChild(path);
        path->setScaleX(-0.318);
        path->setScaleY(0.318);
        // The path is played from frame 2 before it is placed, and the rise is measured on its
        // frame 10.
        path->gotoAndPlay(Value(2));
        path->setX(startX[lane - 1]);
        path->setY(startY[lane - 1]);
        ASSERT_TRUE(driver->stepUntil([&] { return path->currentFrame() == 10; }, 20));
        Rect rising = path->getBounds(&stage());
        // One more frame replaces the rising path with the walking zombie, found through the
        // zombiewalk field; their bounds must agree within 3 points on each side.
        driver->step();
        ASSERT_FALSE(document().contains(path.get()));
        auto walker = driver->field("zombiewalk").as<DisplayObject>();
        ASSERT_TRUE(walker);
        Rect walking = walker->getBounds(&stage());
        EXPECT_NEAR(rising.x, walking.x, 3);
        EXPECT_NEAR(rising.right(), walking.right(), 3);
        EXPECT_NEAR(rising.y, walking.y, 3);
        EXPECT_NEAR(rising.bottom(), walking.bottom(), 3);
    }
}
