/*
 * Checks MovieClip timeline behaviour against symbols built with the TimelineFixture helpers. It
 * covers placements that make, keep, tween and drop children over their frame spans, script
 * changes that override the timeline, depth order, and frame scripts, sounds, labels and scenes.
 * Each phase() call is one player frame: a clip made in that frame stays on frame 1, listed clips
 * advance with parents before children, and scripts run only after all advancing, while a goto
 * runs its target frame's script before returning. The last tests check that clips with frame
 * scripts are freed when dropped and that clips made by first-frame scripts cannot keep a phase
 * running without end.
 */
#include "runtime/TimelineFixture.h"

#include "runtime/timeline/ClassRegistry.h"
#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"
#include "runtime/display/Shape.h"

#include <gmock/gmock.h>

using namespace runtime;
using ::testing::ElementsAre;

namespace {

// The clip class the timeline tests bind to the "main" symbol; it declares
// the field of its "box" child.
struct Holder : MovieClip {
    // Bound by declareChild to the child named "box": null while the current frame has no such
    // child, and replaced when a span makes a fresh one.
    std::shared_ptr<Shape> box;
    void construct()
    {
        MovieClip::construct();
        declareChild("box", box);
    }
};

// A clip that stops itself on frame 1, as the game's path and shot clips do.
struct StopsOnFrameOne : MovieClip {
    int frameOneRuns = 0;
    int frameTwoRuns = 0;
    void construct()
    {
        MovieClip::construct();
        // Frame indices are zero-based here: index 0 is frame 1 and index 1 is frame 2.
        addFrameScript(0, method<&StopsOnFrameOne::frame1>(this), 1, method<&StopsOnFrameOne::frame2>(this));
    }
    void frame1()
    {
        ++frameOneRuns;
        stop();
    }
    void frame2() { ++frameTwoRuns; }
};

class MovieClipTest : public TimelineFixture {
protected:
    // Gives the symbol the class name Holder and registers Holder under that name before
    // create<Holder> makes the clip, then puts the clip on the stage so phase() advances it.
    std::shared_ptr<Holder> playHolder(std::shared_ptr<SymbolDefinition> symbol)
    {
        symbol->className = "Holder";
        addSymbol(symbol);
        ClassRegistry::instance().registerClass<Holder>("Holder");
        auto clip = create<Holder>();
        stage->addChild(clip);
        return clip;
    }
};

}

TEST_F(MovieClipTest, PlacementKeepsItsObjectOverItsSpanAndComesBackFresh)
{
    auto main = clipSymbol("main", 8);
    // The span covers frames 2 to 5 of 8, so the child is absent on frame 1 and again from frame 6
    // on.
    main->editClip().placements.push_back(placement("box", 2, 5, "box"));
    auto clip = playHolder(main);

    EXPECT_EQ(clip->box, nullptr);
    phase(); // made in this frame: stays on frame 1
    EXPECT_EQ(clip->currentFrame(), 1);
    phase();
    ASSERT_EQ(clip->currentFrame(), 2);
    auto first = clip->box;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), clip.get());
    EXPECT_EQ(first->name(), "box");
    EXPECT_EQ(clip->getChildByName("box"), first);

    phase(3);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(clip->box, first);
    clip->gotoAndStop(3); // within the span
    EXPECT_EQ(clip->box, first);
    clip->gotoAndPlay(5);

    phase(); // frame 6: the span is over
    EXPECT_EQ(clip->box, nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(clip->numChildren(), 0);

    // Re-entering the span after it ended makes a new instance rather than reviving the dropped
    // one.
    clip->gotoAndStop(4);
    ASSERT_NE(clip->box, nullptr);
    EXPECT_NE(clip->box, first);
    EXPECT_EQ(clip->box->parent(), clip.get());
}

TEST_F(MovieClipTest, WrappingLeavesAndReentersSpans)
{
    auto main = clipSymbol("main", 3);
    main->editClip().placements.push_back(placement("box", 1, 3, "box"));  // every frame
    main->editClip().placements.push_back(placement("box", 3, 3, "last")); // last frame only
    auto clip = playHolder(main);
    auto everywhere = clip->box;

    phase(3); // 1 (made), 2, 3
    ASSERT_EQ(clip->currentFrame(), 3);
    auto last = clip->getChildByName("last");
    ASSERT_NE(last, nullptr);
    phase(); // wraps to 1
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->box, everywhere);
    EXPECT_EQ(clip->getChildByName("last"), nullptr);
    // Frames 2 and 3: the last-frame span is entered again and gets a new object, while the
    // every-frame child survived the wrap unchanged.
    phase(2);
    EXPECT_NE(clip->getChildByName("last"), last);
}

TEST_F(MovieClipTest, ScriptTakesOverTransformsRemovalsAndOwnChildren)
{
    auto main = clipSymbol("main", 6);
    // The box sits at depth 1 and moves from tx 0 on frame 1 to 30 on frame 4, so frame 2 lies a
    // third of the way: x 10.
    Placement moving = placement("box", 1, 4, "box", 1, 0);
    moving.keys[0].motion = true;
    PlacementKey end;
    end.frame = 4;
    end.matrix.tx = 30;
    moving.keys.push_back(end);
    main->editClip().placements.push_back(moving);
    // A second child at depth 2 over the same span, which script removes before the first phase.
    main->editClip().placements.push_back(placement("box", 1, 4, "removed", 2));
    auto clip = playHolder(main);

    auto scriptChild = std::make_shared<Shape>();
    clip->addChild(scriptChild);
    auto removed = clip->getChildByName("removed");
    clip->removeChild(removed);

    phase(2);
    ASSERT_EQ(clip->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(clip->box->x(), 10);
    // Once script sets x, the tween no longer moves the child for the rest of its span.
    clip->box->setX(100);
    phase();
    EXPECT_DOUBLE_EQ(clip->box->x(), 100);
    EXPECT_EQ(clip->getChildByName("removed"), nullptr) << "removed by script stays removed in its span";

    phase(2); // frame 5: both spans over
    EXPECT_EQ(clip->box, nullptr);
    EXPECT_EQ(clip->numChildren(), 1);
    EXPECT_EQ(clip->getChildAt(0), scriptChild);

    clip->gotoAndStop(2); // back in the spans: fresh instances, below the script child
    EXPECT_DOUBLE_EQ(clip->box->x(), 10);
    auto fresh = clip->getChildByName("removed");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, removed);
    // Depth 1 and depth 2 children come back in that order, both below the child added by script.
    EXPECT_EQ(clip->getChildIndex(*clip->box), 0);
    EXPECT_EQ(clip->getChildIndex(*fresh), 1);
    EXPECT_EQ(clip->getChildIndex(*scriptChild), 2);
}

TEST_F(MovieClipTest, MotionInterpolatesMatrixAndAlpha)
{
    auto main = clipSymbol("main", 5);
    Placement p = placement("box", 1, 5, "box");
    p.keys[0].motion = true;
    p.keys[0].alpha = 0;
    PlacementKey end;
    end.frame = 5;
    // Matrix fields in the order a, b, c, d, tx, ty, as the scaleX, scaleY, x and y checks below
    // read them.
    end.matrix = { 2, 0, 0, 3, 40, -8 };
    end.alpha = 1;
    p.keys.push_back(end);
    main->editClip().placements.push_back(p);
    auto clip = playHolder(main);

    // Frame 2 is a quarter of the way from key frame 1 to key frame 5: tx 40 gives x 10, ty -8
    // gives y -2, a from 1 to 2 gives 1.25, d from 1 to 3 gives 1.5, alpha 0 to 1 gives 0.25.
    clip->gotoAndStop(2);
    EXPECT_DOUBLE_EQ(clip->box->x(), 10);
    EXPECT_DOUBLE_EQ(clip->box->y(), -2);
    EXPECT_DOUBLE_EQ(clip->box->scaleX(), 1.25);
    EXPECT_DOUBLE_EQ(clip->box->scaleY(), 1.5);
    EXPECT_DOUBLE_EQ(clip->box->alpha(), 0.25);
    clip->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(clip->box->x(), 40);
    EXPECT_DOUBLE_EQ(clip->box->alpha(), 1);
}

TEST_F(MovieClipTest, ChildrenKeepDepthOrder)
{
    auto main = clipSymbol("main", 2);
    // Pushed with depths 5, 9, 1, yet the children come out sorted by depth, lowest first.
    main->editClip().placements.push_back(placement("box", 1, 2, "middle", 5));
    main->editClip().placements.push_back(placement("box", 2, 2, "top", 9));
    main->editClip().placements.push_back(placement("box", 2, 2, "bottom", 1));
    auto clip = playHolder(main);
    clip->gotoAndStop(2);
    std::vector<std::string> names;
    for (auto& child : clip->children())
        names.push_back(child->name());
    EXPECT_THAT(names, ElementsAre("bottom", "middle", "top"));
}

TEST_F(MovieClipTest, ClipMadeInCodeAndSentOnAtOnceIsNotStoppedByFrameOne)
{
    addSymbol(clipSymbol("path", 12, "StopsOnFrameOne"));
    ClassRegistry::instance().registerClass<StopsOnFrameOne>("StopsOnFrameOne");

    // Three clips of one 12-frame symbol: sent is on the stage and jumps ahead, alone is on the
    // stage and left to play, backAgain stays off the stage and jumps away and back to frame 1.
    auto sent = create<StopsOnFrameOne>();
    auto alone = create<StopsOnFrameOne>();
    auto backAgain = create<StopsOnFrameOne>();
    stage->addChild(sent);
    stage->addChild(alone);
    sent->gotoAndPlay(2);
    backAgain->gotoAndPlay(3);
    backAgain->gotoAndPlay(1);
    EXPECT_EQ(backAgain->frameOneRuns, 1);
    EXPECT_EQ(sent->frameTwoRuns, 1) << "a goto runs its target's script before it returns";

    phase();
    EXPECT_EQ(sent->frameOneRuns, 0) << "the goto dropped frame 1's pending script";
    EXPECT_EQ(sent->currentFrame(), 2) << "made in this frame: no advance yet";
    EXPECT_TRUE(sent->isPlaying());
    EXPECT_EQ(alone->frameOneRuns, 1);
    EXPECT_FALSE(alone->isPlaying());
    EXPECT_EQ(backAgain->frameOneRuns, 1) << "its goto to frame 1 ran the script; nothing was left pending";

    // sent plays on from 2 to 5; alone stopped itself on frame 1 and runs its script no more.
    phase(3);
    EXPECT_EQ(sent->currentFrame(), 5);
    EXPECT_EQ(alone->currentFrame(), 1);
    EXPECT_EQ(alone->frameOneRuns, 1);
}

TEST_F(MovieClipTest, FreshClipsFirstFrameScriptRunsAtTheNextPhaseWithoutAdvancing)
{
    std::vector<std::string> log;
    auto onList = std::make_shared<MovieClip>();
    auto offList = std::make_shared<MovieClip>();
    auto symbol = clipSymbol("three", 3);
    // Both clips share the symbol; only onList goes on the stage.
    for (auto& [clip, name] : { std::pair { onList, std::string("on") }, std::pair { offList, std::string("off") } }) {
        clip->setDefinition(symbol);
        clip->addFrameScript(0, closure([&log, name] { log.push_back(name + " 1"); }),
                             1, closure([&log, name] { log.push_back(name + " 2"); }));
    }
    stage->addChild(onList);

    EXPECT_TRUE(log.empty());
    // Both first-frame scripts run at this phase, the off-stage clip's too, but neither clip
    // advances yet.
    phase();
    EXPECT_THAT(log, ElementsAre("on 1", "off 1"));
    EXPECT_EQ(onList->currentFrame(), 1);
    phase();
    EXPECT_THAT(log, ElementsAre("on 1", "off 1", "on 2"));
    EXPECT_EQ(onList->currentFrame(), 2);
    EXPECT_EQ(offList->currentFrame(), 1) << "clips off the list do not advance";
}

TEST_F(MovieClipTest, GotoIntoAScriptedFrameWhoseScriptGoesOn)
{
    std::vector<std::string> log;
    auto clip = std::make_shared<MovieClip>();
    clip->setDefinition(clipSymbol("seven", 7));
    stage->addChild(clip);
    // Frame 3's script (index 2) makes a nested goto to frame 6, whose script (index 5) throws.
    clip->addFrameScript(2, closure([&] {
        log.push_back("3 begins");
        clip->gotoAndStop(6);
        log.push_back("3 ends on " + std::to_string(clip->currentFrame()));
    }));
    clip->addFrameScript(5, closure([&] {
        log.push_back("6");
        throw Error("six fails");
    }));

    LogCapture capture;
    // The nested script's error is caught and logged, so frame 3's script goes on and sees frame
    // 6; the inner gotoAndStop leaves the clip stopped although the outer call was gotoAndPlay.
    clip->gotoAndPlay(3);
    EXPECT_THAT(log, ElementsAre("3 begins", "6", "3 ends on 6"));
    EXPECT_TRUE(capture.contains("six fails"));
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_FALSE(clip->isPlaying());

    log.clear();
    clip->gotoAndStop(6); // the current frame: runs nothing
    phase(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(MovieClipTest, PhaseAdvancesParentsBeforeChildrenAndRunsScriptsAfterwards)
{
    std::vector<std::string> log;
    auto inner = clipSymbol("inner", 4);
    addSymbol(inner);
    auto outer = clipSymbol("outer", 4);
    // outer places an inner clip named child over all 4 of its frames.
    outer->editClip().placements.push_back(placement("inner", 1, 4, "child"));
    addSymbol(outer);

    auto parent = std::make_shared<MovieClip>();
    parent->setDefinition(outer);
    stage->addChild(parent);
    auto child = std::dynamic_pointer_cast<MovieClip>(parent->getChildByName("child"));
    ASSERT_NE(child, nullptr);
    parent->addFrameScript(1, closure([&] {
        // The child has already advanced when the parent's script runs.
        log.push_back("parent 2, child on " + std::to_string(child->currentFrame()));
        child->stop();
    }));
    child->addFrameScript(1, closure([&] { log.push_back("child 2"); }));

    // First phase: both clips are fresh and stay on frame 1. Second: parent and child both reach
    // frame 2, then the parent's script runs before the child's.
    phase(2);
    EXPECT_THAT(log, ElementsAre("parent 2, child on 2", "child 2"));
    // The parent's script stopped the child, so only the parent moves on to 3.
    phase();
    EXPECT_EQ(parent->currentFrame(), 3);
    EXPECT_EQ(child->currentFrame(), 2);
}

TEST_F(MovieClipTest, WrapRerunsFrameOneButASingleFrameClipStaysPut)
{
    int twoFrameRuns = 0;
    int oneFrameRuns = 0;
    auto two = std::make_shared<MovieClip>();
    two->setDefinition(clipSymbol("two", 2));
    two->addFrameScript(0, closure([&] { ++twoFrameRuns; }));
    auto one = std::make_shared<MovieClip>();
    // one has no definition; it is expected to act as a single frame clip, so no wrap re-enters
    // its frame 1 script.
    one->addFrameScript(0, closure([&] { ++oneFrameRuns; }));
    stage->addChild(two);
    stage->addChild(one);

    phase(5); // two: 1, 2, 1, 2, 1
    // Frame 1 is entered on phases 1, 3 and 5.
    EXPECT_EQ(twoFrameRuns, 3);
    EXPECT_EQ(oneFrameRuns, 1);
}

TEST_F(MovieClipTest, ClipRemovedDuringThePhaseDoesNotAdvance)
{
    auto clip = std::make_shared<MovieClip>();
    clip->setDefinition(clipSymbol("five", 5));
    auto remover = std::make_shared<MovieClip>();
    remover->setDefinition(clipSymbol("two", 2));
    // On frame 2 the remover takes clip off the stage; both clips have already advanced in that
    // phase, so clip still ends on frame 2.
    remover->addFrameScript(1, closure([&] { stage->removeChild(clip); }));
    stage->addChild(remover);
    stage->addChild(clip);

    phase(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->parent(), nullptr);
    // Off the stage, the clip no longer advances.
    phase(2);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(MovieClipTest, LabelsScenesAndTheirErrors)
{
    auto symbol = clipSymbol("scenes", 10);
    // Intro covers frames 1 to 4 and Scene 1 starts at 5; a label's frame is reported relative to
    // its scene's start, so story at 7 reads as frame 3 of Scene 1.
    symbol->editClip().scenes = { { "Intro", 1, 4 }, { "Scene 1", 5, 6 } };
    symbol->editClip().labels = { { "demo", 3 }, { "story", 7 } };
    auto clip = std::make_shared<MovieClip>();
    clip->setDefinition(symbol);

    struct Case {
        Value frame;
        std::string scene;
        int absolute;      // expected frame over the whole timeline
        int currentFrame;  // within its scene
        const char* sceneName;
    };
    // Cases run in order, each from where the previous left the clip: Value(2) counts within Scene
    // 1, reached by story, giving 5 + 1 = 6; Value(99) follows demo in Intro and is clamped to its
    // last frame 4; the string "2" is taken as a frame number.
    const Case cases[] = {
        { Value("story"), "", 7, 3, "Scene 1" },
        { Value(2), "", 6, 2, "Scene 1" },       // a number counts within the current scene
        { Value(1), "Scene 1", 5, 1, "Scene 1" },
        { Value("demo"), "", 3, 3, "Intro" },
        { Value(99), "", 4, 4, "Intro" },        // clamped to the scene
        { Value("2"), "Scene 1", 6, 2, "Scene 1" },
    };
    for (auto& c : cases) {
        clip->gotoAndStop(c.frame, c.scene);
        EXPECT_EQ(clip->currentFrame(), c.currentFrame) << c.frame.toString();
        EXPECT_EQ(clip->currentSceneName(), c.sceneName) << c.frame.toString();
    }
    clip->gotoAndStop("story");
    EXPECT_EQ(clip->currentLabel(), "story");

    // After the last case the clip stands in Scene 1, which the error message names.
    try {
        clip->gotoAndStop("gamepage");
        FAIL() << "a missing label must raise";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.toString(), "ArgumentError: Error #2109: Frame label gamepage not found in scene Scene 1.");
    }
    try {
        clip->gotoAndPlay(1, "Scene 2");
        FAIL() << "a missing scene must raise";
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.toString(), "ArgumentError: Error #2108: Scene Scene 2 was not found.");
    }
    EXPECT_THROW(clip->gotoAndStop("demo", "Scene 1"), ArgumentError) << "the label lies in another scene";
    EXPECT_FALSE(clip->isPlaying()) << "a failed goto leaves the play state";

    // A clip with no scenes accepts "Scene 1" as its scene name.
    auto plain = std::make_shared<MovieClip>();
    plain->setDefinition(clipSymbol("plain", 4));
    plain->gotoAndStop(3, "Scene 1");
    EXPECT_EQ(plain->currentFrame(), 3);
    EXPECT_EQ(plain->currentSceneName(), "Scene 1");
}

TEST_F(MovieClipTest, EnteredFramesStartTheirSounds)
{
    std::vector<std::string> started;
    MovieClip::setFrameSoundHook([&](MovieClip&, const std::string& id) { started.push_back(id); });
    auto symbol = clipSymbol("loud", 4);
    symbol->editClip().frameSounds = { { 1, "start" }, { 2, "step" }, { 4, "end" } };
    auto clip = std::make_shared<MovieClip>();
    clip->setDefinition(symbol);
    stage->addChild(clip);

    EXPECT_TRUE(started.empty());
    // Frames 1 and 2 are entered over the two phases; frame 3 has no sound, and the goto to frame
    // 4 starts its sound at once.
    phase(2);
    EXPECT_THAT(started, ElementsAre("start", "step"));
    clip->gotoAndStop(4);
    EXPECT_THAT(started, ElementsAre("start", "step", "end"));
    // Reset because the static hook captures started by reference and would outlive this test.
    MovieClip::setFrameSoundHook({});
}

TEST_F(MovieClipTest, TimelineChildrenAreReachableByName)
{
    auto main = clipSymbol("main", 2);
    main->editClip().placements.push_back(placement("box", 2, 2, "starts"));
    auto clip = std::make_shared<MovieClip>();
    clip->setDefinition(main);
    // Before frame 2 the placement's child does not exist, so the name finds nothing.
    EXPECT_TRUE(getPropertyOf(Value(clip), "starts").isUndefined());
    clip->gotoAndStop(2);
    EXPECT_EQ(getPropertyOf(Value(clip), "starts").as<Shape>(), clip->getChildByName("starts"));
    EXPECT_EQ(getPropertyOf(Value(clip), "currentFrame").toInt(), 2);
}

TEST_F(MovieClipTest, ClipsWithScriptsOfTheirOwnAreFreedWhenDropped)
{
    // Only a weak pointer leaves the block, so the clip's bound frame scripts and the phase's
    // queue must hold no strong reference for it to expire.
    std::weak_ptr<StopsOnFrameOne> watch;
    {
        auto clip = make<StopsOnFrameOne>();
        watch = clip;
        stage->addChild(clip);
        phase();
        stage->removeChild(clip);
    }
    EXPECT_TRUE(watch.expired());
    phase(); // the queue holds nothing of the freed clip
}

namespace {
// Makes another of its kind from its first frame's script, for ever.
struct Breeder : MovieClip {
    // Static, so it counts every Breeder made in this run, across tests.
    static inline int made = 0;
    void construct()
    {
        ++made;
        addFrameScript(0, method<&Breeder::frame1>(this));
    }
    // Each breeder keeps the next alive, so the chain grows as long as first-frame scripts run.
    void frame1() { keep = make<Breeder>(); }
    std::shared_ptr<Breeder> keep;
};
}

TEST_F(MovieClipTest, ClipsMadeByFirstFrameScriptsCannotHoldThePhaseForEver)
{
    auto first = make<Breeder>();
    phase();
    int afterOne = Breeder::made;
    EXPECT_GT(afterOne, 2) << "new clips' first frames run in the same phase";
    // The upper bound shows the phase stopped taking new clips' first frames rather than looping
    // without end.
    EXPECT_LT(afterOne, 1000);
    phase();
    EXPECT_GT(Breeder::made, afterOne) << "the rest waits for the next phase";
}
