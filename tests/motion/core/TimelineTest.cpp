/*
 * Tests the tween timing engine: how the root timelines come and go with a FrameDriver, how a
 * Timeline keeps, walks and renders its linked child list, and how moving, pausing, reversing,
 * restarting and completing a tween shift its start time. RenderProbe stands in for a child and
 * records every render it gets, and ListTimeline reads the child list back while checking each
 * link. probe() builds a RenderProbe on a given timeline. Each fixture test gets its own
 * FrameDriver, so the engine state built during one test is gone before the next.
 */
#include "motion/MotionTestSupport.h"

#include "runtime/script/Errors.h"

#include "runtime/script/Dictionary.h"

#include <gtest/gtest.h>

using namespace motion;
using namespace motion::core;
using namespace motion::test;
using runtime::Value;

namespace {

// A TweenBase that records its renders and, like Tween, becomes active at
// its first render.
struct RenderProbe : TweenBase {
    // One recorded call to renderTime, with the three arguments as they were given.
    struct Render {
        double time;
        bool suppressEvents;
        bool force;
    };
    std::vector<Render> renders;
    // When set, each render appends name here, so several probes share one journal that shows the
    // order in which a timeline rendered them.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    // Counts calls to totalDuration(). It is mutable because totalDuration() is const.
    mutable int totalDurationReads = 0;

    // Records the render and then stores the time as both cached times, so later position-based
    // math (pause, resume, setDuration) sees the probe where it was rendered. A paused probe is
    // never switched to active here.
    void renderTime(double time, bool suppressEvents, bool force) override
    {
        renders.push_back({ time, suppressEvents, force });
        if (journal)
            journal->push_back(name);
        cachedTotalTime = cachedTime = time;
        if (!active && !cachedPaused)
            active = true;
    }
    // Returns the base total duration and counts the read, which lets a test see whether the
    // timeline asked for it.
    double totalDuration() const override
    {
        ++totalDurationReads;
        return TweenBase::totalDuration();
    }
    using TweenBase::setDirtyCache;
};

// A Timeline whose child list can be read, checking its links on the way.
struct ListTimeline : Timeline {
    // Walks from _firstChild along nextNode and returns the children in list order. On the way it
    // checks that each node's prevNode is the node before it, that no listed child is orphaned,
    // that each child's parent is this timeline, and that _lastChild is the final node. An empty
    // list returns empty only if _lastChild is null.
    std::vector<TweenBase*> children() const
    {
        std::vector<TweenBase*> list;
        TweenBase* previous = nullptr;
        for (TweenBase* node = _firstChild.get(); node; node = node->nextNode.get()) {
            EXPECT_EQ(node->prevNode, previous);
            EXPECT_FALSE(node->cachedOrphan);
            EXPECT_EQ(node->parentTimeline().get(), this);
            list.push_back(node);
            previous = node;
        }
        EXPECT_EQ(_lastChild, previous);
        return list;
    }
};

// Builds settings from the entries, adds the given timeline under "timeline", and makes a
// RenderProbe of the given duration with them. Any "timeline" entry passed in is replaced.
std::shared_ptr<RenderProbe> probe(double duration, const TimelinePtr& timeline,
                                   std::initializer_list<std::pair<std::string_view, Value>> entries = {})
{
    auto vars = settings(entries);
    vars->setProperty("timeline", Value(timeline));
    return runtime::make<RenderProbe>(duration, vars);
}

class TimelineTest : public ::testing::Test {
protected:
    // Per-test driver. The TweenEngine test shows that the engine drops its roots when a driver
    // goes out of scope, so each test starts the engine afresh.
    FrameDriver player;
};

}

TEST_F(TimelineTest, FirstConstructionStartsTheEngineOnTheClockOfThatMoment)
{
    // The clock has moved before any tween exists, and no root timeline or frame count exists yet.
    player.advanceTo(1000);
    EXPECT_TRUE(std::isnan(Tween::rootFrame));
    EXPECT_FALSE(Tween::rootTimeline);

    // The first construction creates both roots. A player clock of 1000 shows up as a root start
    // time of 1.0, and the later test's 200 shows up as 0.2. The frame root starts at frame 0.
    auto first = runtime::make<TweenBase>(1.0);
    EXPECT_EQ(Tween::rootFrame, 0);
    ASSERT_TRUE(Tween::rootTimeline && Tween::rootFramesTimeline);
    EXPECT_EQ(Tween::rootTimeline->cachedStartTime, 1.0);
    EXPECT_EQ(Tween::rootFramesTimeline->cachedStartTime, 0);
    EXPECT_TRUE(Tween::rootTimeline->autoRemoveChildren);
    EXPECT_TRUE(Tween::rootFramesTimeline->autoRemoveChildren);
    EXPECT_FALSE(Tween::rootTimeline->parentTimeline());
    EXPECT_FALSE(Tween::rootFramesTimeline->parentTimeline());
    EXPECT_EQ(Tween::rootTimeline->cachedTimeScale, 1);

    EXPECT_EQ(first->parentTimeline(), Tween::rootTimeline);
    EXPECT_EQ(first->cachedStartTime, 0);
    EXPECT_TRUE(Value(Tween::overwriteManager).isObject());
    EXPECT_EQ(Tween::overwriteManager->getProperty("mode").toNumber(), 1);
    EXPECT_FALSE(Tween::overwriteManager->getProperty("enabled").toBoolean());
}

// Plain TEST, with no fixture player, so this test controls when each driver ends.
TEST(TweenEngine, EndsWithItsPlayerAndStartsAgainOnTheNextPlayersClock)
{
    std::weak_ptr<Timeline> nested;
    std::weak_ptr<RenderProbe> child;
    {
        FrameDriver first;
        first.advanceTo(1000);
        // A ListTimeline on the root with a child that refers back to it through its settings. The
        // weak pointers below check that this cycle is still freed.
        auto timeline = runtime::make<ListTimeline>(settings({}));
        // The child's settings hold its own timeline: a loop.
        auto held = probe(5, timeline);
        nested = timeline;
        child = held;
        first.frames(3);
        ASSERT_EQ(Tween::rootFrame, 3);
    }
    // Once the first driver's scope ends, both objects are gone, the frame count is NaN again and
    // there is no root timeline.
    EXPECT_TRUE(nested.expired()) << "the engine let go of what the player made";
    EXPECT_TRUE(child.expired());
    EXPECT_TRUE(std::isnan(Tween::rootFrame));
    EXPECT_FALSE(Tween::rootTimeline);

    // The second driver starts the engine again at its own clock and frame 0, and its frames
    // advance rootFrame.
    FrameDriver second;
    second.advanceTo(200);
    auto tween = runtime::make<TweenBase>(1.0);
    EXPECT_EQ(Tween::rootFrame, 0);
    EXPECT_EQ(Tween::rootTimeline->cachedStartTime, 0.2) << "the new player's clock";
    second.frames(1);
    EXPECT_EQ(Tween::rootFrame, 1) << "the engine hears the new player's frames";
}

TEST_F(TimelineTest, ChildrenRenderInInsertionOrderWhateverTheirStartTimes)
{
    // The timeline is at time 0 when its three probes are built, so a starts at 2, b at 1 and c at
    // 0 before setStartTime.
    auto timeline = runtime::make<Timeline>();
    std::vector<std::string> journal;
    auto a = probe(10, timeline, { { "delay", 2 } });
    auto b = probe(10, timeline, { { "delay", 1 } });
    auto c = probe(10, timeline);
    c->setStartTime(-5); // an earlier start, and still the last child
    for (auto& [p, name] : { std::pair { a, "a" }, { b, "b" }, { c, "c" } }) {
        p->journal = &journal;
        p->name = name;
    }
    timeline->renderTime(3);
    timeline->renderTime(4);
    EXPECT_EQ(journal, (std::vector<std::string> { "a", "b", "c", "a", "b", "c" }));
    // Local time is parent time minus start time: for a, 4 - 2 = 2, and for c, 4 - (-5) = 9. The
    // journal shows list order a, b, c on both walks, even though b starts before a.
    EXPECT_EQ(a->renders.back().time, 2);
    EXPECT_EQ(c->renders.back().time, 9);
    EXPECT_FALSE(a->renders.back().suppressEvents);
    EXPECT_FALSE(a->renders.back().force);
}

TEST_F(TimelineTest, ChildIsRenderedWhenActiveOrDueAndNeitherPausedNorDisabled)
{
    auto timeline = runtime::make<Timeline>();
    auto waiting = probe(10, timeline, { { "delay", 5 } });
    auto paused = probe(10, timeline, { { "paused", true } });
    auto disabled = probe(10, timeline);
    disabled->setEnabled(false, true); // disabled but left in the list
    // Rendered at 1.5 with time scale 2, this child gets a local time of 1.5 * 2 = 3.
    auto scaled = probe(10, timeline, { { "timeScale", 2 } });
    timeline->renderTime(1.5);
    EXPECT_TRUE(waiting->renders.empty());
    EXPECT_TRUE(paused->renders.empty());
    EXPECT_TRUE(disabled->renders.empty());
    ASSERT_EQ(scaled->renders.size(), 1u);
    EXPECT_EQ(scaled->renders[0].time, 3);

    // An active child renders whatever its start time.
    waiting->active = true;
    // waiting starts at 5. Once marked active it is rendered at 2, giving 2 - 5 = -3, a negative
    // local time.
    timeline->renderTime(2);
    ASSERT_EQ(waiting->renders.size(), 1u);
    EXPECT_EQ(waiting->renders[0].time, -3);
}

// Builds four children a to d in order, then removes and re-inserts them to check list links and
// flags.
TEST_F(TimelineTest, RemoveUnlinksThroughTheTweensOwnLinks)
{
    auto timeline = runtime::make<ListTimeline>();
    auto a = probe(10, timeline);
    auto b = probe(10, timeline);
    auto c = probe(10, timeline);
    auto d = probe(10, timeline);
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { a.get(), b.get(), c.get(), d.get() }));

    timeline->remove(b);
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { a.get(), c.get(), d.get() }));
    EXPECT_TRUE(b->cachedOrphan);
    EXPECT_TRUE(b->gc);
    // A removed child keeps its parent pointer and both link pointers, but it is marked orphaned
    // and gc.
    EXPECT_EQ(b->parentTimeline(), timeline);
    EXPECT_EQ(b->nextNode, c); // the links keep their last values
    EXPECT_EQ(b->prevNode, a.get());

    timeline->remove(b); // already out: nothing changes
    EXPECT_EQ(timeline->children().size(), 3u);

    a->active = true;
    // With the second argument true the children still leave the list, but a keeps gc false and
    // stays active.
    timeline->remove(a, true);
    timeline->remove(d, true);
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { c.get() }));
    EXPECT_FALSE(a->gc);
    EXPECT_TRUE(a->active);

    // Inserting appends at the tail. The second argument becomes the start time (7), and with none
    // the start is 0. Re-insertion clears gc.
    timeline->insert(b, 7);
    timeline->insert(a);
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { c.get(), b.get(), a.get() }));
    EXPECT_FALSE(b->gc);
    EXPECT_EQ(b->cachedStartTime, 7);
    EXPECT_EQ(a->cachedStartTime, 0);
}

TEST_F(TimelineTest, RemoveOfAnotherTimelinesChildTakesItOutOfItsOwnList)
{
    auto mine = runtime::make<ListTimeline>();
    auto theirs = runtime::make<ListTimeline>();
    auto first = probe(10, theirs);
    auto middle = probe(10, theirs);
    auto last = probe(10, theirs);
    auto own = probe(10, mine);
    // Each remove called on mine takes the child out of theirs' list, whichever position it held.
    // The flag behaves as in the previous test: with true, gc stays false while the child is still
    // orphaned.
    mine->remove(last);
    mine->remove(middle, true);
    mine->remove(first);
    EXPECT_TRUE(last->gc);
    EXPECT_TRUE(last->cachedOrphan);
    EXPECT_FALSE(middle->gc);
    EXPECT_TRUE(middle->cachedOrphan);
    EXPECT_TRUE(first->gc);
    // theirs must be empty with intact ends, or the append and re-insert below would link into
    // stale nodes.
    EXPECT_TRUE(theirs->children().empty());
    EXPECT_EQ(mine->children(), (std::vector<TweenBase*> { own.get() }));
    // Both lists stay whole for what comes next.
    auto appended = probe(10, theirs);
    EXPECT_EQ(theirs->children(), (std::vector<TweenBase*> { appended.get() }));
    theirs->insert(middle);
    EXPECT_EQ(theirs->children(), (std::vector<TweenBase*> { appended.get(), middle.get() }));
}

TEST_F(TimelineTest, InsertTakesATweenFromItsOtherTimelineWithoutDisablingIt)
{
    auto from = runtime::make<ListTimeline>();
    auto to = runtime::make<ListTimeline>();
    auto moving = probe(10, from, { { "delay", 1 } });
    auto staying = probe(10, from);
    moving->active = true;
    // The offset may be a string. The start becomes 4 plus moving's delay of 1, which gives 5, and
    // insert returns the same tween. It stays active and not gc while it moves.
    EXPECT_EQ(to->insert(moving, Value("4")), moving);
    EXPECT_EQ(from->children(), (std::vector<TweenBase*> { staying.get() }));
    EXPECT_EQ(to->children(), (std::vector<TweenBase*> { moving.get() }));
    EXPECT_FALSE(moving->gc);
    EXPECT_TRUE(moving->active);
    EXPECT_EQ(moving->cachedStartTime, 5);

    // Re-inserting into the same timeline moves the tween to the tail.
    auto other = probe(10, to);
    // Inserting a child its own timeline already holds unlinks it and appends it after other.
    to->insert(moving, 0);
    EXPECT_EQ(to->children(), (std::vector<TweenBase*> { other.get(), moving.get() }));
}

TEST_F(TimelineTest, PausedTweenMovedToAnotherTimelineGetsItsPauseTimeOnTheNewAxis)
{
    auto from = runtime::make<Timeline>();
    auto to = runtime::make<Timeline>();
    auto tween = probe(10, from, { { "timeScale", 2 } });
    from->renderTime(1);
    tween->pause();
    // The pause time is the parent's time at the pause, which is 1 on from.
    EXPECT_EQ(tween->cachedPauseTime, 1);
    to->renderTime(20);
    to->insert(tween, 10);
    // start + (new parent's time - start) / time scale
    EXPECT_EQ(tween->cachedStartTime, 10);
    // Moving a paused tween rebases the pause time onto the new parent: start 10 + (to's time 20 -
    // 10) / time scale 2 = 15.
    EXPECT_EQ(tween->cachedPauseTime, 15);
    tween->resume();
    // Resume shifts the start by the new parent's time minus the pause time, 20 - 15 = 5, so 10
    // becomes 15. At 21 the local time is (21 - 15) * 2 = 12.
    EXPECT_EQ(tween->cachedStartTime, 15);
    to->renderTime(21);
    EXPECT_EQ(tween->renders.back().time, 12);

    // Within the same timeline the pause time stays.
    tween->pause();
    // Here the tween is paused with to at 21 and re-inserted into to itself, so the pause time is
    // left at 21.
    to->insert(tween, 30);
    EXPECT_EQ(tween->cachedPauseTime, 21);
}

TEST_F(TimelineTest, ConstructorReadsDelayAndTimeScaleOnlyWhenGiven)
{
    struct Case {
        Value delay;
        Value timeScale;
        double expectedDelay;
        double expectedTimeScale;
    };
    const double nan = std::nan("");
    // Any delay that is missing, 0, NaN, false or "" reads as 0, and any such time scale reads as
    // 1, so a scale of 0 is never used. Numeric strings are converted.
    const Case cases[] = {
        { Value(), Value(), 0, 1 },
        { Value(0), Value(0), 0, 1 },
        { Value(nan), Value(nan), 0, 1 },
        { Value(1.5), Value(2), 1.5, 2 },
        { Value("2"), Value("0.5"), 2, 0.5 },
        { Value(false), Value(""), 0, 1 },
    };
    // The parent sits at time 10, so each tween should start at 10 plus its delay.
    auto timeline = runtime::make<Timeline>();
    timeline->renderTime(10);
    for (const Case& c : cases) {
        auto vars = settings({ { "timeline", timeline } });
        // The Value() cases leave the key out, which tests an absent setting rather than an
        // undefined one.
        if (!c.delay.isUndefined())
            vars->setProperty("delay", c.delay);
        if (!c.timeScale.isUndefined())
            vars->setProperty("timeScale", c.timeScale);
        auto tween = runtime::make<TweenBase>(1.0, vars);
        EXPECT_EQ(tween->delay(), c.expectedDelay) << c.delay.toString();
        EXPECT_EQ(tween->cachedTimeScale, c.expectedTimeScale) << c.timeScale.toString();
        EXPECT_EQ(tween->cachedStartTime, 10 + c.expectedDelay);
    }
}

TEST_F(TimelineTest, DelayThatIsNotANumberIsNeverDue)
{
    auto timeline = runtime::make<Timeline>();
    auto tween = probe(1, timeline, { { "delay", "soon" } });
    // A delay that does not convert to a number makes the start NaN, and a NaN start never
    // compares as due, even at a parent time of 1e9.
    EXPECT_TRUE(std::isnan(tween->cachedStartTime));
    timeline->renderTime(1e9);
    EXPECT_TRUE(tween->renders.empty());
}

TEST_F(TimelineTest, ZeroDurationTweenIsActiveFromConstructionUnlessImmediateRenderIsFalse)
{
    struct Case {
        Value immediateRender;
        bool active;
    };
    // With zero duration, only false, 0, "" and "0" for immediateRender leave the tween inactive.
    // "no", null, true and an absent key all make it active at construction.
    const Case cases[] = {
        { Value(), true }, { Value(true), true }, { Value("no"), true }, { Value(Value::null), true },
        { Value(false), false }, { Value(0), false }, { Value(""), false }, { Value("0"), false },
    };
    for (const Case& c : cases) {
        auto vars = settings();
        if (!c.immediateRender.isUndefined())
            vars->setProperty("immediateRender", c.immediateRender);
        EXPECT_EQ(runtime::make<TweenBase>(0.0, vars)->active, c.active) << c.immediateRender.toString();
    }
    // A delay, or any nonzero duration, keeps a tween inactive at construction even when
    // immediateRender is unset.
    EXPECT_FALSE(runtime::make<TweenBase>(0.0, settings({ { "delay", 1 } }))->active);
    EXPECT_FALSE(runtime::make<TweenBase>(0.5)->active);
}

TEST_F(TimelineTest, PauseRecordsTheParentTimeAndResumeMovesTheStartByThePause)
{
    auto timeline = runtime::make<Timeline>();
    auto tween = probe(10, timeline);
    timeline->renderTime(3);
    tween->pause();
    EXPECT_TRUE(tween->paused());
    EXPECT_FALSE(tween->active);
    EXPECT_EQ(tween->cachedPauseTime, 3);
    timeline->renderTime(4);
    // A second pause while already paused does not overwrite the pause time, and a paused tween is
    // skipped when the timeline renders at 4.
    tween->setPaused(true); // a second pause keeps the first pause time
    EXPECT_EQ(tween->cachedPauseTime, 3);
    EXPECT_EQ(tween->renders.size(), 1u); // not rendered while paused
    timeline->renderTime(5);
    tween->resume();
    // Paused at parent time 3 and resumed at 5, the start moves by 2, from 0 to 2, and the pause
    // time resets to NaN. At 6 the local time is 6 - 2 = 4.
    EXPECT_EQ(tween->cachedStartTime, 2);
    EXPECT_TRUE(std::isnan(tween->cachedPauseTime));
    EXPECT_TRUE(tween->active);
    timeline->renderTime(6);
    EXPECT_EQ(tween->renders.back().time, 4);
}

TEST_F(TimelineTest, TweenMadePausedWaitsForResume)
{
    auto timeline = runtime::make<Timeline>();
    timeline->renderTime(2);
    auto tween = probe(10, timeline, { { "paused", true } });
    // Built paused at parent time 2, it starts at 2 with pause time 2. play at 5 moves the start
    // by 3 to 5, so at 6 it renders local time 1.
    EXPECT_EQ(tween->cachedPauseTime, 2);
    EXPECT_FALSE(tween->active);
    timeline->renderTime(5);
    EXPECT_TRUE(tween->renders.empty());
    tween->play();
    timeline->renderTime(6);
    ASSERT_EQ(tween->renders.size(), 1u);
    EXPECT_EQ(tween->renders[0].time, 1);
}

TEST_F(TimelineTest, ReverseCountsDownFromTheCurrentPositionToOnReverseComplete)
{
    auto timeline = runtime::make<Timeline>();
    auto target = makeTarget(0);
    Calls onComplete, onReverseComplete;
    auto tween = Tween::to(target, 0.5, settings({ { "x", 100 }, { "timeline", timeline },
                                                   { "onComplete", onComplete.function() },
                                                   { "onReverseComplete", onReverseComplete.function() },
                                                   { "onReverseCompleteParams", runtime::Array::of({ "back" }) } }));
    timeline->renderTime(0.2);
    EXPECT_DOUBLE_EQ(tween->cachedTime, 0.2);
    tween->setReversed(true);
    // Reversing re-anchors the start so the position stays at 0.2: total 0.5 - (0.2 - start) = 0.2
    // gives start = -0.1.
    EXPECT_DOUBLE_EQ(tween->cachedStartTime, -0.1);
    EXPECT_DOUBLE_EQ(tween->cachedTime, 0.2);
    timeline->renderTime(0.3);
    // Reversed, local time is 0.5 - (parent time + 0.1): at 0.3 it is 0.1, and at 0.5 the result
    // would be -0.1 but stops at 0.
    EXPECT_DOUBLE_EQ(tween->cachedTime, 0.1);
    timeline->renderTime(0.5);
    // Reaching 0 in reverse restores x to 0 and fires only onReverseComplete, with its params as
    // arguments.
    EXPECT_EQ(tween->cachedTime, 0);
    EXPECT_EQ(target->x(), 0);
    EXPECT_EQ(onComplete.count(), 0u);
    ASSERT_EQ(onReverseComplete.count(), 1u);
    EXPECT_EQ(onReverseComplete.calls[0].args[0].toString(), "back");
    // Its timeline keeps finished children: the tween stays, inactive.
    EXPECT_FALSE(tween->gc);
    EXPECT_FALSE(tween->active);
}

TEST_F(TimelineTest, ReverseOfAFinishedTweenBringsItBackOnTheRootTimeline)
{
    auto target = makeTarget(0);
    Calls onReverseComplete;
    auto tween = Tween::to(target, 0.5, settings({ { "x", 100 }, { "onReverseComplete", onReverseComplete.function() } }));
    // The tween lives on the root timeline, which removes finished children, so after 15 frames it
    // has been marked gc.
    player.frames(15);
    EXPECT_TRUE(tween->gc);
    // reverse() enables the tween again, so the next frames play it back towards x = 0 and then
    // remove it once more.
    tween->reverse();
    EXPECT_FALSE(tween->gc);
    player.frames(3);
    EXPECT_LT(target->x(), 100);
    player.frames(15);
    EXPECT_EQ(target->x(), 0);
    EXPECT_EQ(onReverseComplete.count(), 1u);
    EXPECT_TRUE(tween->gc);

    // Without forceResume a paused tween stays paused but is enabled again.
    auto paused = Tween::to(makeTarget(), 1, settings({ { "x", 1 }, { "paused", true } }));
    // The killed tween is reversed with false, which enables it again but leaves it paused.
    paused->kill();
    paused->reverse(false);
    EXPECT_FALSE(paused->gc);
    EXPECT_TRUE(paused->paused());
    EXPECT_TRUE(paused->reversed());
}

// delay 1, so the start is 1 and a parent time of 5 renders local time 4.
TEST_F(TimelineTest, RestartWithAndWithoutTheDelay)
{
    auto timeline = runtime::make<Timeline>();
    auto tween = probe(10, timeline, { { "delay", 1 } });
    timeline->renderTime(5);
    EXPECT_EQ(tween->renders.back().time, 4);

    // With true, the delay is honoured again: the start becomes 5 + 1 = 6, and the render at local
    // time -1 suppresses events.
    tween->restart(true);
    EXPECT_EQ(tween->cachedStartTime, 6);
    EXPECT_EQ(tween->renders.back().time, -1);
    EXPECT_TRUE(tween->renders.back().suppressEvents);

    // With no arguments the start is the parent time of 5, so the tween renders at 0.
    tween->restart();
    EXPECT_EQ(tween->cachedStartTime, 5);
    EXPECT_EQ(tween->renders.back().time, 0);
    size_t renders = tween->renders.size();
    // At time 0 already, restart only re-anchors the start and does not render.
    tween->restart(); // already at 0: re-anchored, not rendered
    EXPECT_EQ(tween->renders.size(), renders);

    // With events not suppressed, setCurrentTime(2) renders with events and re-anchors the start
    // at 5 - 2 = 3.
    tween->restart(false, false);
    tween->setCurrentTime(2);
    EXPECT_FALSE(tween->renders.back().suppressEvents);
    EXPECT_EQ(tween->cachedStartTime, 3);
}

TEST_F(TimelineTest, DurationSetterKeepsTheFractionAlreadyPlayed)
{
    auto timeline = runtime::make<Timeline>();
    auto tween = probe(0.5, timeline);
    timeline->renderTime(0.25);
    // Half of 0.5 has played at 0.25, so the new duration of 1 renders at 0.5 with events
    // suppressed and moves the start to 0.25 - 0.5 = -0.25. The dirty cache flag then runs up to
    // the root.
    tween->setDuration(1);
    EXPECT_EQ(tween->duration(), 1);
    EXPECT_EQ(tween->totalDuration(), 1);
    EXPECT_EQ(tween->cachedStartTime, -0.25);
    EXPECT_EQ(tween->renders.back().time, 0.5);
    EXPECT_TRUE(tween->renders.back().suppressEvents);
    EXPECT_TRUE(tween->cacheIsDirty);
    EXPECT_TRUE(timeline->cacheIsDirty);
    EXPECT_TRUE(Tween::rootTimeline->cacheIsDirty);

    // A tween that has not started is not re-anchored.
    auto waiting = probe(0.5, timeline, { { "delay", 3 } });
    // This tween was built at parent time 0.25 with delay 3, so it starts at 3.25. It has not
    // started, so the new total duration neither renders it nor moves its start.
    waiting->setTotalDuration(2);
    EXPECT_TRUE(waiting->renders.empty());
    EXPECT_EQ(waiting->cachedStartTime, 3.25);
}

TEST_F(TimelineTest, ReversedChildIsAskedForItsTotalDurationOnlyWhenItsCacheIsDirty)
{
    auto timeline = runtime::make<Timeline>();
    auto tween = probe(2, timeline, { { "reversed", true } });
    // A tween reversed in its settings keeps its start at the parent time instead of being
    // re-anchored like setReversed.
    EXPECT_EQ(tween->cachedStartTime, 0); // reversed at construction: not re-anchored
    timeline->renderTime(0.5);
    // Reversed with duration 2, local time is 2 - parent time: 2 - 0.5 = 1.5 and then 2 - 1 = 1.
    // totalDuration() is read only on the walk after the dirty flag is set.
    EXPECT_EQ(tween->renders.back().time, 1.5);
    EXPECT_EQ(tween->totalDurationReads, 0);
    tween->cacheIsDirty = true;
    timeline->renderTime(1);
    EXPECT_EQ(tween->renders.back().time, 1);
    EXPECT_EQ(tween->totalDurationReads, 1);
}

TEST_F(TimelineTest, StartTimeAndDelaySetters)
{
    auto timeline = runtime::make<ListTimeline>();
    auto a = probe(10, timeline, { { "delay", 1 } });
    auto b = probe(10, timeline);

    // An unchanged start on an enabled child keeps its list position.
    a->setStartTime(a->startTime()); // same value, enabled: only stored
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { a.get(), b.get() }));

    // The delay goes from 1 to 3, so the start goes from 1 to 3, and the changed start moves a to
    // the tail after b.
    a->setDelay(3); // the start moves by the change of delay
    EXPECT_EQ(a->delay(), 3);
    EXPECT_EQ(a->startTime(), 3);
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { b.get(), a.get() }));

    // kill takes b out of the list, and setting any start on the disabled b enables it and appends
    // it.
    b->kill();
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { a.get() }));
    b->setStartTime(b->startTime()); // disabled: enabled again, at the tail
    EXPECT_FALSE(b->gc);
    EXPECT_EQ(timeline->children(), (std::vector<TweenBase*> { a.get(), b.get() }));
}

TEST_F(TimelineTest, CompleteRendersAtTheEndOrFinishesInPlace)
{
    auto timeline = runtime::make<ListTimeline>();
    auto probeTween = probe(4, timeline);
    // complete on a probe renders it at its total duration of 4.
    probeTween->complete();
    EXPECT_EQ(probeTween->renders.back().time, 4);

    auto target = makeTarget(0);
    Calls onComplete;
    auto tween = Tween::to(target, 1, settings({ { "x", 10 }, { "timeline", timeline }, { "onComplete", onComplete.function() } }));
    // Past its end of 1 the tween reaches x = 10 and fires onComplete once. This timeline keeps
    // finished children, so the tween stays last in the list, inactive and not gc.
    timeline->renderTime(1.5);
    EXPECT_EQ(target->x(), 10);
    EXPECT_EQ(onComplete.count(), 1u);
    EXPECT_FALSE(tween->gc);
    EXPECT_FALSE(tween->active);
    EXPECT_EQ(timeline->children().back(), tween.get());
    // A second walk does not fire onComplete again for the finished child.
    timeline->renderTime(2); // finished in the list: due, but its time does not change
    EXPECT_EQ(onComplete.count(), 1u);

    // complete(true, true) does not fire onComplete, complete(true) fires it again, and a reversed
    // tween never fires it on complete.
    tween->complete(true, true);
    EXPECT_EQ(onComplete.count(), 1u);
    tween->complete(true);
    EXPECT_EQ(onComplete.count(), 2u);
    tween->setReversed(true);
    tween->complete(true);
    EXPECT_EQ(onComplete.count(), 2u); // not for a reversed tween
}

TEST_F(TimelineTest, CompleteOnTheRootTimelineDisablesBeforeTheCallback)
{
    auto target = makeTarget(0);
    TweenPtr tween;
    bool seenDisabled = false;
    // On the root timeline, by the time onComplete runs the tween has already been marked gc,
    // inactive and orphaned.
    tween = Tween::to(target, 1, settings({ { "x", 10 }, { "onComplete", runtime::closure([&] {
        seenDisabled = tween->gc && !tween->active && tween->cachedOrphan;
    }) } }));
    tween->complete();
    EXPECT_EQ(target->x(), 10);
    EXPECT_TRUE(seenDisabled);
}

TEST_F(TimelineTest, ChildThatOnlyItsListHoldsLivesThroughItsCompletionOutsideAWalk)
{
    // Completed by a direct call, not by its timeline's walk: leaving the
    // list drops the list's reference, its last, before the callback runs.
    auto timeline = runtime::make<ListTimeline>();
    timeline->autoRemoveChildren = true;
    TweenBase* child = nullptr;
    bool seenLeft = false;
    auto made = probe(4, timeline, { { "onComplete", runtime::closure([&] { seenLeft = child->gc && child->cachedOrphan; }) } });
    child = made.get();
    // Rendering it at its end directly sets its time without any timeline walk.
    made->renderTime(4, false, false);
    std::weak_ptr<TweenBase> watch = made;
    // After this reset the timeline's list holds the only reference, as watch confirms.
    made.reset();
    ASSERT_FALSE(watch.expired());
    // Leaving the list would drop the last owner before the callback. The test requires the child
    // to stay alive through the callback and to be freed only afterwards.
    child->complete(true);
    EXPECT_TRUE(seenLeft);
    EXPECT_TRUE(timeline->children().empty());
    EXPECT_TRUE(watch.expired());
}

// Every pair of enabled and ignoreTimeline values, on both a probe and a real tween, returns
// false. The tween's gc flag always ends up as the opposite of enabled.
TEST_F(TimelineTest, SetEnabledAlwaysReturnsFalse)
{
    auto timeline = runtime::make<Timeline>();
    for (bool enabled : { true, false, true, true, false, false }) {
        for (bool ignoreTimeline : { false, true }) {
            auto base = probe(1, timeline);
            auto tween = Tween::to(makeTarget(), 1, settings({ { "x", 1 } }));
            EXPECT_FALSE(base->setEnabled(enabled, ignoreTimeline));
            EXPECT_FALSE(tween->setEnabled(enabled, ignoreTimeline));
            EXPECT_EQ(tween->gc, !enabled);
        }
    }
}

TEST_F(TimelineTest, RootTimelinesHaveNoParentToLeave)
{
    runtime::make<TweenBase>(1.0);
    auto root = Tween::rootTimeline;
    // A root timeline has no parent, so kill, complete(true) and setEnabled(false) throw
    // TypeError. Passing true as the second argument to setEnabled does not throw.
    EXPECT_THROW(root->kill(), runtime::TypeError);
    EXPECT_THROW(root->complete(true), runtime::TypeError);
    EXPECT_THROW(root->setEnabled(false), runtime::TypeError);
    root->setEnabled(false, true);
    root->setEnabled(true);
    EXPECT_FALSE(root->gc);

    // On a root timeline, setCurrentTime and setReversed leave the start where it was.
    // setStartTime still stores the new value, and setPaused(true) does not pause it.
    double start = root->cachedStartTime;
    root->setCurrentTime(5);
    root->setReversed(true);
    EXPECT_EQ(root->cachedStartTime, start);
    root->setReversed(false);
    root->setStartTime(start + 1);
    EXPECT_EQ(root->cachedStartTime, start + 1);
    root->setPaused(true);
    EXPECT_FALSE(root->paused());
}

TEST_F(TimelineTest, AccessorsAreReachableByName)
{
    auto timeline = runtime::make<Timeline>();
    auto tween = probe(2, timeline, { { "delay", 1 } });
    // Wrapped as a script Value, the tween's duration, delay, startTime, paused and currentTime
    // are reachable as named properties. Setting currentTime to 0.5 renders it at 0.5.
    Value t(tween);
    EXPECT_EQ(runtime::getPropertyOf(t, "duration").toNumber(), 2);
    EXPECT_EQ(runtime::getPropertyOf(t, "delay").toNumber(), 1);
    EXPECT_EQ(runtime::getPropertyOf(t, "startTime").toNumber(), 1);
    runtime::setPropertyOf(t, "paused", Value(true));
    EXPECT_TRUE(tween->paused());
    runtime::setPropertyOf(t, "currentTime", Value(0.5));
    EXPECT_EQ(tween->renders.back().time, 0.5);
    EXPECT_TRUE(tween->hasProperty("totalTime"));
}

TEST_F(TimelineTest, SettingsWrapperHandsOverItsVars)
{
    auto inner = settings({ { "delay", 2 } });
    // With isTweenVars set, the tween takes the wrapper's vars object as its own, and the delay
    // comes from that inner object.
    auto tween = runtime::make<TweenBase>(1.0, settings({ { "isTweenVars", true }, { "vars", inner } }));
    EXPECT_EQ(tween->vars, inner);
    EXPECT_EQ(tween->delay(), 2);
    // A wrapper without vars leaves no settings object to read.
    EXPECT_THROW(runtime::make<TweenBase>(1.0, settings({ { "isTweenVars", 1 } })), runtime::TypeError);
}

TEST_F(TimelineTest, EverySettingThatMakesATweenIsReadWhateverKindOfObjectHoldsIt)
{
    // The same settings in a plain object (among properties to tween) and in
    // a Dictionary, which reaches its String keys by name as well.
    auto outer = runtime::make<Timeline>();
    // Paused and zero-duration with immediateRender false, so each tween built from these settings
    // must be inactive, with reversed given as 1.
    const std::pair<std::string_view, Value> entries[] = {
        { "x", 5 }, { "delay", 2 }, { "timeScale", 4 }, { "data", "tag" }, { "paused", true },
        { "reversed", 1 }, { "timeline", outer }, { "immediateRender", false }, { "yoyo", true },
    };
    auto dictionary = std::make_shared<runtime::Dictionary>();
    for (const auto& [name, value] : entries)
        dictionary->setProperty(name, value);
    auto plain = std::make_shared<runtime::Object>();
    for (const auto& [name, value] : entries)
        plain->setProperty(name, value);
    // The same checks run on both holders, and the class name labels a failure.
    for (const runtime::ObjectPtr& vars : { plain, runtime::ObjectPtr(dictionary) }) {
        auto tween = runtime::make<TweenBase>(0.0, vars);
        EXPECT_EQ(tween->delay(), 2) << vars->className();
        EXPECT_EQ(tween->cachedTimeScale, 4);
        EXPECT_EQ(tween->data.toString(), "tag");
        EXPECT_TRUE(tween->paused());
        EXPECT_TRUE(tween->reversed());
        EXPECT_EQ(tween->parentTimeline(), outer);
        EXPECT_FALSE(tween->active);
    }
    // Nothing set: no delay, time scale 1, on the root timeline in frames
    // when useFrames is set, and active at once with no duration.
    for (bool useFrames : { false, true }) {
        // With useFrames the tween is parented to the frame root timeline instead of the time
        // root.
        auto vars = useFrames ? settings({ { "useFrames", true } }) : settings();
        auto tween = runtime::make<TweenBase>(0.0, vars);
        EXPECT_EQ(tween->delay(), 0);
        EXPECT_EQ(tween->cachedTimeScale, 1);
        EXPECT_EQ(tween->parentTimeline(), useFrames ? motion::Tween::rootFramesTimeline : motion::Tween::rootTimeline);
        EXPECT_TRUE(tween->active);
        EXPECT_FALSE(tween->paused());
    }
}

TEST_F(TimelineTest, NestedTimelineRendersItsChildrenInItsOwnTime)
{
    auto outer = runtime::make<Timeline>();
    auto inner = runtime::make<Timeline>(settings({ { "timeline", outer }, { "delay", 1 }, { "timeScale", 2 } }));
    auto child = probe(10, inner);
    outer->renderTime(3);
    // inner starts at outer's time 0 plus delay 1, so outer's 3 gives (3 - 1) * 2 = 4. The child
    // starts at 0 on inner, so it also renders at 4.
    EXPECT_EQ(inner->rawTime(), 4);
    EXPECT_EQ(child->renders.back().time, 4);
}

TEST_F(TimelineTest, ChildrenThatLeaveAndLoseTheirLastOwnerMidWalkAreNotTouchedAgain)
{
    // The walk holds no child: one that leaves the list during it, with no
    // other reference left, must stay valid until the walk has moved on.
    // Cases: the rendering child removes itself, or its successor (already
    // read), or releases the whole list.
    struct Case {
        const char* what;
        std::function<void(Timeline&, TweenBase& self, TweenBase& next)> during;
        std::vector<std::string> rendered;
    };
    const Case cases[] = {
        { "itself", [](Timeline& t, TweenBase& self, TweenBase&) { t.remove(self.self<TweenBase>()); }, { "a", "b" } },
        { "its successor", [](Timeline& t, TweenBase&, TweenBase& next) { t.remove(next.self<TweenBase>()); }, { "a" } },
        { "every child", [](Timeline& t, TweenBase&, TweenBase&) { t.releaseChildren(); }, { "a", "b" } },
    };
    for (const Case& c : cases) {
        // A probe that runs a one-off callback right after its own render has been recorded.
        struct Hook : RenderProbe {
            std::function<void()> onRender;
            void renderTime(double time, bool suppressEvents, bool force) override
            {
                RenderProbe::renderTime(time, suppressEvents, force);
                // Moving the callback into a local lets it run to the end even if it destroys this
                // Hook, and clearing onRender makes it fire only once.
                if (auto hook = std::exchange(onRender, nullptr))
                    hook();
            }
        };
        auto timeline = runtime::make<Timeline>();
        std::vector<std::string> journal;
        auto vars = settings({ { "timeline", Value(timeline) } });
        // Both hooks share one settings object, so both join timeline, with a first.
        auto a = runtime::make<Hook>(10.0, vars);
        auto b = runtime::make<Hook>(10.0, vars);
        for (auto& [p, name] : { std::pair { a, "a" }, { b, "b" } }) {
            p->journal = &journal;
            p->name = name;
        }
        Hook& first = *a;
        Hook& second = *b;
        // first and second are plain references: they stay valid only while the list keeps the
        // objects, which is what the test checks.
        first.onRender = [&] { c.during(*timeline, first, second); };
        // The list is the only owner left.
        a.reset();
        b.reset();
        // One walk at time 1. Per the expected journals, b is still rendered when a removes itself
        // or releases the list, and is skipped when a removes b.
        timeline->renderTime(1);
        EXPECT_EQ(journal, c.rendered) << c.what;
    }
}
