#include "app/GameSession.h"
#include "runtime/script/Function.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/timeline/MovieClip.h"
#include "support/RecordingAudioBackend.h"
#include "runtime/display/SimpleButton.h"

#include "support/PixelPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace runtime;

namespace {

const std::string fixture = TRANDLE_SOURCE_DIR "/tests/runtime/anim/fixture/fixture.anim.json";

// A frame of the fixture written as a PNG at the stage's own size (one pixel
// a point) and read back, so the pixels checked are the ones a screenshot
// holds.
class Frame : public PixelPicture {
public:
    Frame(const app::GameSession& session, Player& player) : PixelPicture(written(session, player))
    {
        EXPECT_TRUE(ok());
        EXPECT_EQ(width(), 160);
    }

    // Pixels in the box darker than mid grey, as text leaves them.
    int darkPixels(int x0, int y0, int x1, int y1) const
    {
        return count(x0, y0, x1, y1, [](uint32_t p) { return (p & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100; });
    }

private:
    static cairo_surface_t* written(const app::GameSession& session, Player& player)
    {
        auto path = std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-fixture-play.png");
        auto written = session.renderer().writePng(*player.stage(), path.string(), 160, 120);
        EXPECT_TRUE(written) << written.message();
        cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
        std::filesystem::remove(path);
        return surface;
    }
};

// The fixture started the way the application starts it, with sounds
// recorded, and stepped on the virtual clock as the headless driver steps.
class FixturePlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        app::Options options;
        options.mode = app::Options::Mode::Headless;
        options.anim = fixture;
        auto started = app::GameSession::start(options, Clock::Mode::Virtual, { audio, nullptr });
        ASSERT_TRUE(started) << started.message();
        session = std::move(started.value());
        driver = std::make_unique<HeadlessDriver>(player());
        main = std::dynamic_pointer_cast<MovieClip>(player().document());
        ASSERT_TRUE(main);
    }
    Player& player() { return session->player(); }
    void step(int frames = 1) { driver->step(frames); }
    Frame frame() { return Frame(*session, player()); }
    int beeps() const
    {
        int count = 0;
        for (const auto& id : audio->playedIds())
            count += id == "beep";
        return count;
    }

    std::shared_ptr<RecordingAudioBackend> audio = std::make_shared<RecordingAudioBackend>();
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<HeadlessDriver> driver;
    MovieClipPtr main;
};

constexpr uint32_t white = 0xFFFFFF;
constexpr uint32_t orange = 0xFF8000;
constexpr uint32_t blue = 0x0000FF;

}

TEST_F(FixturePlay, TheDocumentPlaysFrameByFrameThroughItsScenes)
{
    // Where the playhead stands after each frame of the player, counted
    // within its scene, with what the timeline shows there: the outline on
    // frames 3-6 only, and the mover sliding 20 points a frame from x 10 to
    // x 90, looping its own four frames, gone on frame 6 and a new one on
    // frame 1 again.
    struct Expected {
        int frame;  // over all scenes
        int currentFrame;
        const char* scene;
        const char* label;
        bool outline;
        double moverX;  // < 0: no mover
        int moverFrame;  // the mover's own playhead
    };
    const Expected rows[] = {
        { 1, 1, "Intro", "start", false, 10, 1 },
        { 2, 2, "Intro", "start", false, 30, 2 },
        { 3, 1, "Scene 1", "play", true, 50, 3 },
        { 4, 2, "Scene 1", "play", true, 70, 4 },
        { 5, 3, "Scene 1", "play", true, 90, 1 },
        { 6, 4, "Scene 1", "finish", true, -1, 0 },
        { 1, 1, "Intro", "start", false, 10, 1 },
    };
    EXPECT_EQ(main->totalFrames(), 6);
    step();
    for (const auto& row : rows) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        EXPECT_EQ(main->currentFrame(), row.currentFrame);
        EXPECT_EQ(main->currentSceneName(), row.scene);
        EXPECT_EQ(main->currentLabel(), row.label);

        Frame shot = frame();
        EXPECT_EQ(shot.at(113, 30), row.outline ? blue : white) << "the outline's left stroke";
        auto mover = main->getChildByName("mover");
        EXPECT_EQ(main->timelineChild("mover"), mover);
        if (row.moverX < 0) {
            EXPECT_FALSE(mover);
            for (int x = 15; x <= 95; x += 20)
                EXPECT_EQ(shot.at(x, 65), white) << "no mover at x " << x;
        } else {
            ASSERT_TRUE(mover);
            EXPECT_DOUBLE_EQ(mover->x(), row.moverX);
            EXPECT_DOUBLE_EQ(mover->y(), 60);
            auto moverClip = std::dynamic_pointer_cast<MovieClip>(mover);
            ASSERT_TRUE(moverClip);
            EXPECT_EQ(moverClip->currentFrame(), row.moverFrame);
            const int left = static_cast<int>(row.moverX);
            EXPECT_EQ(shot.at(left + 5, 65), orange) << "the mover";
            EXPECT_EQ(shot.at(left - 5, 65), white) << "behind the mover";
        }
        // What every frame shows.
        EXPECT_EQ(shot.at(30, 30), 0xFF0000u) << "the red square";
        EXPECT_EQ(shot.at(125, 70), 0x00C000u) << "the button's up state";
        EXPECT_GT(shot.darkPixels(10, 100, 70, 116), 30) << "the caption's text";
        EXPECT_EQ(shot.at(140, 100), 0x800080u) << "the ghost";
        step();
    }

    // Hidden, the ghost leaves the stage white where it stood.
    auto ghost = main->getChildByName("ghost");
    ASSERT_TRUE(ghost);
    ghost->setVisible(false);
    step();
    EXPECT_EQ(frame().at(140, 100), white);
}

TEST_F(FixturePlay, GotosByLabelFrameAndSceneMoveThePlayheadAndTheTimelineWithIt)
{
    step();
    // Each goto from where the last one left the playhead.
    struct Goto {
        const char* what;
        bool play;
        Value frame;
        std::string scene;
        int currentFrame;
        const char* sceneName;
        bool outline;
        bool mover;
    };
    const Goto rows[] = {
        { "to the label finish", false, Value("finish"), "", 4, "Scene 1", true, false },
        { "back to frame 1 of Intro", false, Value(1), "Intro", 1, "Intro", false, true },
        { "to the label play, playing", true, Value("play"), "", 1, "Scene 1", true, true },
        { "back to frame 2 of Intro", false, Value(2), "Intro", 2, "Intro", false, true },
        { "to frame 3 of Scene 1", false, Value(3), "Scene 1", 3, "Scene 1", true, true },
        { "to frame 2 within Scene 1", false, Value(2), "", 2, "Scene 1", true, true },
        { "to frame 4 of Scene 1, playing", true, Value(4), "Scene 1", 4, "Scene 1", true, false },
        { "to the label start, playing", true, Value("start"), "", 1, "Intro", false, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.play)
            main->gotoAndPlay(row.frame, row.scene);
        else
            main->gotoAndStop(row.frame, row.scene);
        EXPECT_EQ(main->isPlaying(), row.play);
        EXPECT_EQ(main->currentFrame(), row.currentFrame);
        EXPECT_EQ(main->currentSceneName(), row.sceneName);
        EXPECT_EQ(frame().at(113, 30), row.outline ? blue : white) << "the outline";
        EXPECT_EQ(!!main->getChildByName("mover"), row.mover);
    }

    // Stopped, the playhead stays; playing, it moves on from the goto's frame.
    main->gotoAndStop("play");
    step(3);
    EXPECT_EQ(main->currentFrame(), 1);
    EXPECT_EQ(main->currentSceneName(), "Scene 1");
    main->gotoAndPlay(2, "Intro");
    step();
    EXPECT_EQ(main->currentFrame(), 1);
    EXPECT_EQ(main->currentSceneName(), "Scene 1");
    EXPECT_EQ(main->currentLabel(), "play");
}

TEST_F(FixturePlay, TheBeepPlaysOnEnteringFrameThree)
{
    step(2);
    EXPECT_EQ(beeps(), 0) << "frames 1 and 2";
    step();
    ASSERT_EQ(beeps(), 1) << "frame 3";
    EXPECT_FALSE(audio->plays()[0].source.path.empty());
    step(3);
    EXPECT_EQ(beeps(), 1) << "frames 4 to 6";
    step();
    EXPECT_EQ(beeps(), 1) << "frame 1 again";
    step(2);
    EXPECT_EQ(beeps(), 2) << "frame 3 on the second loop";

    // A goto into the frame enters it too; a goto onto the frame the
    // playhead already stands on does not.
    main->gotoAndStop("finish");
    main->gotoAndStop("play");
    EXPECT_EQ(beeps(), 3);
    main->gotoAndStop(1, "Scene 1");
    EXPECT_EQ(beeps(), 3);
}

TEST_F(FixturePlay, AClickOnTheButtonByStageCoordinatesReachesItsListeners)
{
    step();
    auto button = std::dynamic_pointer_cast<SimpleButton>(main->getChildByName("ok_btn"));
    ASSERT_TRUE(button);
    std::vector<std::string> heard;
    for (const char* type : { MouseEvent::MOUSE_DOWN, MouseEvent::CLICK }) {
        button->addEventListener(type, closure([&heard](const Value& event) {
            auto mouse = std::dynamic_pointer_cast<MouseEvent>(event.asObject());
            heard.push_back(mouse ? mouse->type() : "not a mouse event");
        }));
    }

    // Beside the button, on each side, nothing reaches it.
    for (auto [x, y] : { std::pair { 108.0, 70.0 }, { 142.0, 70.0 }, { 125.0, 58.0 }, { 125.0, 82.0 } }) {
        player().postMouseDown(x, y);
        player().postMouseUp(x, y);
        step();
        EXPECT_TRUE(heard.empty()) << x << ", " << y;
    }

    // Pressed, the button draws its down state; released over it, the click
    // comes and the button shows its over state.
    player().postMouseDown(125, 70);
    step();
    EXPECT_EQ(heard, (std::vector<std::string> { "mouseDown" }));
    EXPECT_EQ(button->state(), SimpleButton::State::Down);
    EXPECT_EQ(frame().at(125, 70), 0x006000u) << "the down state";
    EXPECT_EQ(frame().at(30, 30), 0xFF0000u) << "the rest of the stage";

    player().postMouseUp(125, 70);
    step();
    EXPECT_EQ(heard, (std::vector<std::string> { "mouseDown", "click" }));
    EXPECT_EQ(frame().at(125, 70), 0xFFFF00u) << "the over state";

    player().postMouseMove(20, 20);
    step();
    EXPECT_EQ(frame().at(125, 70), 0x00C000u) << "the up state";

    // Press and release at its corners in one frame: a click each.
    heard.clear();
    player().postMouseDown(111, 61);
    player().postMouseUp(111, 61);
    player().postMouseDown(139, 79);
    player().postMouseUp(139, 79);
    step();
    EXPECT_EQ(heard, (std::vector<std::string> { "mouseDown", "click", "mouseDown", "click" }));
}
