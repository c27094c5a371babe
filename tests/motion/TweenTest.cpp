/*
 * Exercises the tweening engine through Tween::to, from, delayedCall, killTweensOf, killVars,
 * invalidate and its static hooks. Time comes from a FrameDriver whose frames move the clock about
 * 33 ms each, so 15 frames reach 500 ms and 30 reach 1000 ms. Each test builds targets and
 * settings with the support helpers, renders frames, and then checks several things: target
 * values, callback counts or journals, the per-target registry in Tween::masterList, and the
 * tween's linked list of property nodes. Much of the engine's state is static: the registry,
 * rootFrame, defaultEase, plugins and the hooks. The tests expect that state to be fresh when they
 * begin, as the NaN rootFrame check shows, and a test that replaces a static puts it back.
 */
#include "motion/MotionTestSupport.h"

#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"

#include <gtest/gtest.h>

using namespace motion;
using namespace motion::test;
using runtime::Value;

namespace {

// Fixture that gives every test its own driver: frames(n) renders n frames, frameAt(ms) renders a
// frame at a given clock time, framesThrough(ms) renders frames up to that time, and nowMs() reads
// the clock.
class TweenTest : public ::testing::Test {
protected:
    FrameDriver player;
};

// True when the target's registry entry lists this tween. Several tests use it to tell an
// overwritten or swept tween from one the registry still holds.
bool registered(const Value& target, const TweenPtr& tween)
{
    // The registry maps a target Value to an Array of its tweens. The null check on the next line
    // covers a target that has no entry at all.
    auto tweens = Tween::masterList->get(target).as<runtime::Array>();
    return tweens && tweens->indexOf(Value(tween)) != -1;
}

}

// A 0.5 s tween at about 33 ms per frame gets 14 frames strictly inside its run. The 15th frame
// lands on 500 ms exactly, writes the end value and completes.
TEST_F(TweenTest, HalfSecondSlideOfXEndsExactlyAtItsValueAndCallsBackOnce)
{
    auto panel = makeTarget(0);
    Calls onComplete;
    auto tween = Tween::to(panel, 0.5, settings({ { "x", 400 }, { "onComplete", onComplete.function() } }));

    // Frames 1 to 14 follow the default ease on the clock's whole
    // milliseconds: x = 400 * (1 - (1 - t / 0.5)^2).
    for (int frame = 1; frame < 15; ++frame) {
        player.frames();
        // getTimer counts milliseconds, so t is in seconds. At frame 1 (about 33 ms), q is about
        // 0.933, so x is about 400 * 0.129, roughly 52.
        double t = runtime::getTimer() * 0.001;
        double q = 1 - t / 0.5;
        EXPECT_DOUBLE_EQ(panel->x(), 400 * (1 - q * q)) << "frame " << frame;
        EXPECT_EQ(onComplete.count(), 0u);
    }
    // Frame 14 is still short of 0.5 s, so the end value must not have been reached by rounding.
    EXPECT_LT(panel->x(), 400);

    player.frames(); // frame 15, the first at or after 0.5 s
    EXPECT_EQ(player.nowMs(), 500);
    EXPECT_EQ(panel->x(), 400);
    ASSERT_EQ(onComplete.count(), 1u);
    // With no onCompleteParams, the callback gets a null receiver and no arguments.
    EXPECT_TRUE(onComplete.calls[0].receiver.isNull());
    EXPECT_TRUE(onComplete.calls[0].args.empty());
    // A completed tween is marked for collection and stops being active. The frames below confirm
    // that it writes nothing more.
    EXPECT_TRUE(tween->gc);
    EXPECT_FALSE(tween->active);

    // Moving the target after completion must stick through 40 more frames, and the callback must
    // not fire again.
    panel->setX(123);
    player.frames(40);
    EXPECT_EQ(panel->x(), 123);
    EXPECT_EQ(onComplete.count(), 1u);
}

TEST_F(TweenTest, SlideIsAtThreeQuartersOfItsWayAfterAQuarterSecond)
{
    auto panel = makeTarget(0);
    Calls onComplete;
    Tween::to(panel, 0.5, settings({ { "x", 400 }, { "onComplete", onComplete.function() } }));
    // At t = 0.25 of 0.5 s, q = 0.5 and the ratio is 1 - 0.25 = 0.75, so x = 400 * 0.75 = 300
    // exactly.
    player.frameAt(250); // a frame late enough to fall at 0.25 s
    EXPECT_EQ(panel->x(), 300);
    // Frames up to 499 ms leave the tween just short of its end. Only the frame at or after 500 ms
    // completes it.
    player.framesThrough(499);
    EXPECT_LT(panel->x(), 400);
    EXPECT_EQ(onComplete.count(), 0u);
    player.frames(); // the first frame at or after 0.5 s
    EXPECT_GE(player.nowMs(), 500);
    EXPECT_EQ(panel->x(), 400);
    EXPECT_EQ(onComplete.count(), 1u);
}

TEST_F(TweenTest, SecondTweenOfTheSameTargetStopsTheFirstWithoutItsCallback)
{
    auto panel = makeTarget(0);
    Calls first, second;
    // With no overwrite setting, a new tween of the same target replaces every earlier one as soon
    // as it is created, before any frame renders.
    auto a = Tween::to(panel, 0.5, settings({ { "x", 400 }, { "onComplete", first.function() } }));
    player.frames(3);
    double stoppedAt = panel->x();
    EXPECT_GT(stoppedAt, 0);

    auto b = Tween::to(panel, 0.5, settings({ { "x", -100 }, { "onComplete", second.function() } }));
    // The first tween is stopped where it was: x keeps the value of frame 3, it leaves the
    // registry, and its onComplete is never called.
    EXPECT_TRUE(a->gc);
    EXPECT_EQ(panel->x(), stoppedAt);
    EXPECT_FALSE(registered(panel, a));
    EXPECT_TRUE(registered(panel, b));

    // 30 frames make 1000 ms, well past the second tween's 0.5 s, so it ends at -100 and calls
    // back once.
    player.frames(30);
    EXPECT_EQ(first.count(), 0u);
    EXPECT_EQ(second.count(), 1u);
    EXPECT_EQ(panel->x(), -100);
}

TEST_F(TweenTest, OverwriteSettingDecidesWhetherEarlierTweensOfTheTargetSurvive)
{
    // Mode 0 exactly when the setting as a Number lies strictly between -1
    // and 1; every other value, the absent one included, overwrites all.
    struct Case {
        Value overwrite;
        bool firstSurvives;
    };
    // The string "0" and false both convert to 0 and so keep the first tween. NaN is not strictly
    // between -1 and 1, so it overwrites.
    const Case cases[] = {
        { Value(), false }, { Value(0), true }, { Value(0.5), true }, { Value(-0.5), true },
        { Value("0"), true }, { Value(1), false }, { Value(2), false }, { Value(-1), false },
        { Value(std::nan("")), false }, { Value(false), true },
    };
    for (const Case& c : cases) {
        auto target = makeTarget();
        auto first = Tween::to(target, 1, settings({ { "x", 10 } }));
        auto vars = settings({ { "x", 20 } });
        // The undefined case leaves the key out of the settings entirely, which tests the absent
        // setting and not a stored undefined.
        if (!c.overwrite.isUndefined())
            vars->setProperty("overwrite", c.overwrite);
        auto second = Tween::to(target, 1, vars);
        // Two checks run per case: the gc flag and the registry entry must agree on whether the
        // first tween survived.
        EXPECT_EQ(!first->gc, c.firstSurvives) << c.overwrite.toString();
        EXPECT_EQ(registered(target, first), c.firstSurvives) << c.overwrite.toString();
    }
}

TEST_F(TweenTest, WithOverwriteZeroBothRunAndTheLaterOneWinsTheProperty)
{
    auto target = makeTarget(0);
    auto first = Tween::to(target, 1, settings({ { "x", 100 }, { "y", 50 } }));
    // Overwrite 0 keeps the first tween. Both then write x each frame; the later tween's write
    // wins, so x heads toward -100, while y, which only the first tween drives, keeps rising
    // toward 50.
    auto second = Tween::to(target, 1, settings({ { "x", -100 }, { "overwrite", 0 } }));
    player.frames(6);
    EXPECT_TRUE(first->active);
    EXPECT_TRUE(second->active);
    EXPECT_LT(target->x(), 0);
    EXPECT_GT(target->y(), 0);
    // Both tweens stay in the target's registry entry, in one Array of two.
    EXPECT_EQ(Tween::masterList->get(Value(target)).as<runtime::Array>()->length(), 2u);
}

TEST_F(TweenTest, ZeroDurationWritesEndValuesAndCallsStartThenCompleteBeforeToReturns)
{
    // The target starts at x = 5, so seeing 50 right after to() shows the end values were written
    // during the call itself.
    auto target = makeTarget(5);
    Journal journal;
    auto tween = Tween::to(target, 0, settings({ { "x", 50 }, { "onStart", journal.entry("start") },
                                                  { "onComplete", journal.entry("complete") } }));
    EXPECT_EQ(target->x(), 50);
    // onStart comes before onComplete, and both fire before Tween::to returns.
    EXPECT_EQ(journal.entries, (std::vector<std::string> { "start", "complete" }));
    EXPECT_TRUE(tween->gc);

    // A finished zero-duration tween does not render again. A value set afterwards survives later
    // frames, and the journal stays at two entries.
    target->setX(7);
    player.frames(5);
    EXPECT_EQ(target->x(), 7);
    EXPECT_EQ(journal.entries.size(), 2u);
}

TEST_F(TweenTest, ZeroDurationWithImmediateRenderFalseWaitsForTheNextFrame)
{
    // Three falsy values are tried, and each one turns off the immediate render. The tween then
    // waits for the next frame to write 50 and call back.
    for (Value off : { Value(false), Value(0), Value("") }) {
        auto target = makeTarget(5);
        Calls onComplete;
        Tween::to(target, 0, settings({ { "x", 50 }, { "immediateRender", off }, { "onComplete", onComplete.function() } }));
        EXPECT_EQ(target->x(), 5) << off.toString();
        player.frames();
        EXPECT_EQ(target->x(), 50) << off.toString();
        EXPECT_EQ(onComplete.count(), 1u) << off.toString();
    }
}

TEST_F(TweenTest, ZeroDurationTweenFiresAgainOnlyAfterItsTimeWentBelowZeroAndCameBack)
{
    auto timeline = runtime::make<core::Timeline>();
    auto target = makeTarget(0);
    Calls onStart, onComplete;
    // The tween sits at time 0 of a timeline it was given, not on the root one.
    auto tween = Tween::to(target, 0, settings({ { "x", 50 }, { "timeline", timeline }, { "onStart", onStart.function() },
                                                 { "onComplete", onComplete.function() } }));
    // Checks x together with the two callback counts. onStart and onComplete must always have
    // fired the same number of times.
    auto expect = [&](double x, size_t fired, const char* when) {
        EXPECT_EQ(target->x(), x) << when;
        EXPECT_EQ(onStart.count(), fired) << when;
        EXPECT_EQ(onComplete.count(), fired) << when;
    };
    expect(50, 1, "made");
    timeline->renderTime(1);
    expect(50, 1, "past it");
    tween->setCurrentTime(-1); // going back past it shows the start values
    expect(0, 2, "back below 0");
    // A second move that stays below zero must not fire the callbacks again or write anything new.
    tween->setCurrentTime(-0.5);
    expect(0, 2, "still below 0");
    timeline->renderTime(1.5); // its timeline reaches it again
    expect(50, 3, "reached again");
    timeline->renderTime(2);
    expect(50, 3, "past it again");
}

TEST_F(TweenTest, NumbersAreEndValuesAndOtherValuesAreChangesFromTheStart)
{
    struct Case {
        Value value;
        double end;
    };
    // Numbers are end values. Strings and booleans are added to the start of 20: "100" gives 120,
    // "-50" gives -30, " 0x10 " (16) gives 36, and true (1) gives 21.
    const Case cases[] = {
        { Value(100), 100 }, { Value(100.0), 100 }, { Value(uint32_t { 100 }), 100 },
        { Value("100"), 120 }, { Value("-50"), -30 }, { Value(" 0x10 "), 36 }, { Value(true), 21 },
    };
    for (const Case& c : cases) {
        auto target = makeTarget(20);
        Tween::to(target, 0.5, settings({ { "x", c.value } }));
        // 20 frames pass 0.5 s, so each case is checked at its end value.
        player.frames(20);
        EXPECT_EQ(target->x(), c.end) << c.value.toString();
    }
}

TEST_F(TweenTest, TextThatIsNotANumberGivesNaNPositions)
{
    auto target = std::make_shared<runtime::Object>();
    target->setProperty("level", 3);
    // "high" converts to NaN, so every frame computes a NaN position for level.
    Tween::to(target, 0.5, settings({ { "level", "high" } }));
    player.frames(2);
    EXPECT_TRUE(std::isnan(target->getProperty("level").toNumber()));
}

TEST_F(TweenTest, ReservedNamesAreNeverTweenedAndOtherKeysAre)
{
    auto target = std::make_shared<runtime::Object>();
    // Each name starts at 0 on the target, so any reserved name that got tweened would show a
    // non-zero value.
    for (const char* name : { "x", "alpha", "data", "startAt", "yoyo", "repeat", "orientToBezier", "onRepeat", "delay" })
        target->setProperty(name, 0);
    auto tween = Tween::to(target, 0.5, settings({ { "x", 10 }, { "data", 9 }, { "startAt", 9 }, { "yoyo", 9 },
                                                   { "repeat", 9 }, { "orientToBezier", 9 }, { "onRepeat", 9 },
                                                   { "alpha", 1 }, { "delay", 0 } }));
    player.frames(20);
    // Only x and alpha get property nodes. The lookup keeps them in the order of the keys, unlike
    // the node list.
    EXPECT_EQ(tween->propTweenLookup()->propertyNames(), (std::vector<std::string> { "x", "alpha" }));
    EXPECT_EQ(target->getProperty("x").toNumber(), 10);
    EXPECT_EQ(target->getProperty("alpha").toNumber(), 1);
    for (const char* name : { "data", "startAt", "yoyo", "repeat", "orientToBezier", "onRepeat", "delay" })
        EXPECT_EQ(target->getProperty(name).toNumber(), 0) << name;
    // The data setting is kept on the tween instead of being tweened onto the target.
    EXPECT_EQ(tween->data.toNumber(), 9);
}

TEST_F(TweenTest, PropertyListRunsInReverseOrderOfTheKeys)
{
    auto target = makeTarget();
    // Nodes are built at the first render, so a frame must pass before cachedPT1 exists.
    auto tween = Tween::to(target, 1, settings({ { "x", 1 }, { "y", 2 }, { "alpha", 0 } }));
    player.frames();
    ASSERT_TRUE(tween->cachedPT1);
    EXPECT_EQ(tween->cachedPT1->property, "alpha");
    EXPECT_EQ(tween->cachedPT1->nextNode->property, "y");
    EXPECT_EQ(tween->cachedPT1->nextNode->nextNode->property, "x");
    // The list is doubly linked: each node's prevNode points back at the node before it, and the
    // lookup holds the same node objects as the list.
    EXPECT_EQ(tween->cachedPT1->nextNode->prevNode, tween->cachedPT1.get());
    EXPECT_EQ(tween->propTweenLookup()->getProperty("y").as<core::PropertyTween>(), tween->cachedPT1->nextNode);
    EXPECT_EQ(tween->cachedPT1->change, -1); // alpha 1 -> 0
}

TEST_F(TweenTest, LookupTakenBeforeAnInvalidateKeepsTheOldNodesAndTheTweenGetsANewOne)
{
    auto target = makeTarget();
    auto tween = Tween::to(target, 1, settings({ { "x", 1 }, { "y", 2 } }));
    // The lookup stays empty until the first render builds the nodes.
    EXPECT_TRUE(tween->propTweenLookup()->propertyNames().empty());
    player.frames();
    runtime::ObjectPtr before = tween->propTweenLookup();
    // Two reads between changes return the same lookup object.
    EXPECT_EQ(before, tween->propTweenLookup());
    auto oldX = before->getProperty("x").as<core::PropertyTween>();
    ASSERT_TRUE(oldX);

    // Invalidate gives the tween a new, empty lookup instead of clearing the old one. That is why
    // the object held in before still lists x and y afterwards.
    tween->invalidate();
    EXPECT_TRUE(tween->propTweenLookup()->propertyNames().empty());
    tween->vars->deleteProperty("x");
    tween->vars->setProperty("alpha", 0);
    player.frames();
    // The new lookup is built from the edited settings at the next render. Its names follow the
    // settings' key order: y, then the added alpha.
    EXPECT_EQ(tween->propTweenLookup()->propertyNames(), (std::vector<std::string> { "y", "alpha" }));
    // The y node is rebuilt, so the old lookup and the new one hold different nodes for the same
    // name.
    EXPECT_NE(tween->propTweenLookup()->getProperty("y").as<core::PropertyTween>(), before->getProperty("y").as<core::PropertyTween>());
    EXPECT_EQ(before->propertyNames(), (std::vector<std::string> { "x", "y" }));
    EXPECT_EQ(before->getProperty("x").as<core::PropertyTween>(), oldX);
}

TEST_F(TweenTest, EaseIsCalledWithTimeZeroOneDurationAndEaseParamsFollow)
{
    struct Case {
        Value easeParams;
        std::vector<double> extra;
    };
    // When easeParams is an Array, its items follow the four standard arguments. Any other value,
    // such as 7, is passed on as a single extra argument.
    const Case cases[] = {
        { Value(), {} },
        { Value(runtime::Array::of({ 2 })), { 2 } },
        { Value(runtime::Array::of({ 2, 3, 4, 5, 6 })), { 2, 3, 4, 5, 6 } },
        { Value(7), { 7 } },
    };
    for (const Case& c : cases) {
        auto target = makeTarget(0);
        Calls ease;
        // The ease records its arguments into this case's Calls and always returns 0.25.
        auto easeFunction = runtime::closure([&](const Value& receiver, std::span<const Value> args) {
            ease.calls.push_back({ receiver, { args.begin(), args.end() } });
            return Value(0.25);
        });
        auto vars = settings({ { "x", 100 }, { "ease", easeFunction } });
        if (!c.easeParams.isUndefined())
            vars->setProperty("easeParams", c.easeParams);
        auto tween = Tween::to(target, 2, vars);
        // Half a second into a 2 s tween, so the ease gets time 0.5, begin 0, change 1 and
        // duration 2.
        player.frameAt(player.nowMs() + 500);
        ASSERT_FALSE(ease.calls.empty());
        auto& args = ease.calls.back().args;
        ASSERT_EQ(args.size(), 4 + c.extra.size());
        EXPECT_DOUBLE_EQ(args[0].toNumber(), 0.5);
        EXPECT_EQ(args[1].toNumber(), 0);
        EXPECT_EQ(args[2].toNumber(), 1);
        EXPECT_EQ(args[3].toNumber(), 2);
        for (size_t i = 0; i < c.extra.size(); ++i)
            EXPECT_EQ(args[4 + i].toNumber(), c.extra[i]);
        // The ease's result becomes the tween's ratio and scales the change: 0 + 100 * 0.25 = 25.
        EXPECT_EQ(tween->ratio, 0.25);
        EXPECT_EQ(target->x(), 25);
        // Killing the tween stops its ease from being called after this loop iteration, whose
        // Calls object it writes into, has gone out of scope.
        tween->kill(); // its ease records into this case's journal
    }
}

TEST_F(TweenTest, EaseParamsSurviveInvalidateWithoutWrappingTheProxyInItself)
{
    auto target = makeTarget(0);
    // At 500 ms of a 1 s tween the default ease gives 1 - 0.5^2 = 0.75, hence 75.
    auto tween = Tween::to(target, 1, settings({ { "x", 100 }, { "easeParams", runtime::Array::of({ 2 }) } }));
    player.frameAt(500);
    EXPECT_DOUBLE_EQ(target->x(), 75); // the default ease, with an extra argument it ignores
    tween->invalidate();
    target->setX(0);
    // The start is re-read after invalidate as 0. At 750 ms the ratio is 1 - 0.25^2 = 0.9375, so x
    // = 93.75: the default ease still applies with the params kept.
    player.frameAt(750);
    EXPECT_DOUBLE_EQ(target->x(), 100 * (1 - 0.25 * 0.25));
}

TEST_F(TweenTest, AnEaseThatIsNotAFunctionLeavesTheDefault)
{
    auto target = makeTarget(0);
    // A string ease is ignored, so the default ease's 0.75 at half time still gives 75.
    Tween::to(target, 1, settings({ { "x", 100 }, { "ease", "linear" } }));
    player.frameAt(500);
    EXPECT_DOUBLE_EQ(target->x(), 75);
}

TEST_F(TweenTest, ReplacedDefaultEaseServesTweensMadeAfterwards)
{
    auto before = makeTarget(0);
    Tween::to(before, 1, settings({ { "x", 100 } }));
    auto original = Tween::defaultEase;
    // Tweens take defaultEase when they are created. The tween made above keeps the old ease and
    // reaches 75; the later one is linear and reaches 50.
    Tween::defaultEase = runtime::closure([](const Value&, std::span<const Value> args) {
        return Value(args[0].toNumber() / args[3].toNumber()); // linear
    });
    auto after = makeTarget(0);
    Tween::to(after, 1, settings({ { "x", 100 } }));
    player.frameAt(500);
    EXPECT_DOUBLE_EQ(before->x(), 75);
    EXPECT_DOUBLE_EQ(after->x(), 50);
    // Restores the static for the tests that follow. EXPECT failures do not return early, so this
    // line always runs.
    Tween::defaultEase = original;
}

TEST_F(TweenTest, CallbacksRunInOrderWithTheirParams)
{
    auto target = makeTarget(0);
    Journal journal;
    Calls onUpdate;
    // The Array's items become onUpdate's arguments, with a null receiver.
    auto params = runtime::Array::of({ 1, "two" });
    auto vars = settings({ { "x", 10 },
                           { "onInit", journal.entry("init") },
                           { "onStart", journal.entry("start") },
                           { "onUpdate", runtime::closure([&](const Value& receiver, std::span<const Value> args) {
                                 journal.entries.push_back("update x=" + std::to_string(int(target->x())));
                                 onUpdate.calls.push_back({ receiver, { args.begin(), args.end() } });
                                 return Value();
                             }) },
                           { "onUpdateParams", params },
                           { "onComplete", journal.entry("complete") } });
    // A 0.03 s tween is already past its end at the first frame (about 33 ms). init, start, a
    // single update at x = 10 and complete all happen in that one render, and the second frame
    // adds no further update.
    Tween::to(target, 0.03, vars);
    player.frames(2);
    EXPECT_EQ(journal.entries, (std::vector<std::string> { "init", "start", "update x=10", "complete" }));
    ASSERT_EQ(onUpdate.count(), 1u);
    EXPECT_TRUE(onUpdate.calls[0].receiver.isNull());
    ASSERT_EQ(onUpdate.calls[0].args.size(), 2u);
    EXPECT_EQ(onUpdate.calls[0].args[1].toString(), "two");
}

TEST_F(TweenTest, SettingsReplacedByOnInitAreTheOnesTweened)
{
    auto target = makeTarget(0);
    TweenPtr tween;
    // onInit runs before the settings are read for properties, so replacing vars there swaps x for
    // y: x stays 0 and y reaches 100.
    tween = Tween::to(target, 1, settings({ { "x", 100 }, { "onInit", runtime::closure([&] {
        tween->vars = settings({ { "y", 100 } });
    }) } }));
    player.framesThrough(1000);
    EXPECT_EQ(target->x(), 0);
    EXPECT_EQ(target->y(), 100);
}

TEST_F(TweenTest, AnEaseThatOnInitSetsIsTheOneUsed)
{
    // onInit also adds settings enough to move the settings object's
    // storage: nothing read before the callback may be used after it.
    auto target = makeTarget(0);
    runtime::ObjectPtr vars;
    vars = settings({ { "x", 100 }, { "onInit", runtime::closure([&] {
        vars->setProperty("ease", Value(runtime::closure([](const Value&, std::span<const Value> args) {
            return Value(args[0].toNumber() / args[3].toNumber()); // linear
        })));
        for (const char* name : { "data", "repeat", "repeatDelay", "yoyo", "orientToBezier" })
            vars->setProperty(name, Value(int32_t { 0 }));
    }) } });
    // With the linear ease that onInit installs, half time gives 50. The default ease would give
    // 75.
    Tween::to(target, 1, vars);
    player.frameAt(500);
    EXPECT_DOUBLE_EQ(target->x(), 50);
}

TEST_F(TweenTest, StartValuesAreReadAtTheFirstRenderNotAtConstruction)
{
    auto target = makeTarget(0);
    Tween::to(target, 1, settings({ { "x", 100 } }));
    // The move happens before any frame, so the start read at the first render is 60. At 500 ms
    // this gives 60 + 40 * 0.75 = 90.
    target->setX(60);
    player.frameAt(500);
    EXPECT_DOUBLE_EQ(target->x(), 60 + 40 * 0.75);
}

TEST_F(TweenTest, RenderAtAnUnchangedTimeWritesNothingUnlessForced)
{
    auto target = makeTarget(0);
    Calls onUpdate;
    auto tween = Tween::to(target, 1, settings({ { "x", 100 }, { "onUpdate", onUpdate.function() } }));
    player.frameAt(500);
    target->setX(-1);
    // Rendering again at the tween's current cachedTime writes nothing and does not call onUpdate,
    // so the manual x = -1 stays.
    tween->renderTime(tween->cachedTime);
    EXPECT_EQ(target->x(), -1);
    EXPECT_EQ(onUpdate.count(), 1u);
    // The third argument forces the render: x is rewritten to 75 at the unchanged time, and
    // onUpdate runs a second time.
    tween->renderTime(tween->cachedTime, false, true);
    EXPECT_DOUBLE_EQ(target->x(), 75);
    EXPECT_EQ(onUpdate.count(), 2u);
}

TEST_F(TweenTest, TweenMadeBetweenFramesStartsAtTheLatestFrame)
{
    auto target = makeTarget(0);
    Tween::to(makeTarget(), 10, settings({ { "x", 1 } })); // starts the engine at 0 ms
    player.frames(3);                                      // 100 ms
    player.advanceTo(120);
    // The clock stands at 120 ms, between frames, but the new tween's start is taken from the last
    // frame at 0.1 s, not from the clock.
    auto tween = Tween::to(target, 1, settings({ { "x", 100 } }));
    EXPECT_DOUBLE_EQ(tween->cachedStartTime, 0.1);
    player.frames(); // 133 ms
    // At the next frame (133 ms) the tween's own time is 0.133 - 0.1 = 0.033.
    EXPECT_NEAR(tween->cachedTime, 0.033, 1e-12);
}

TEST_F(TweenTest, InvalidateReadsStartValuesAgainAtTheNextRender)
{
    auto target = makeTarget(0);
    auto tween = Tween::to(target, 1, settings({ { "x", 100 } }));
    player.frameAt(500);
    EXPECT_TRUE(tween->initted);
    // Invalidate clears initted and active and drops the node list. The next render rebuilds them
    // from the current target value.
    tween->invalidate();
    EXPECT_FALSE(tween->initted);
    EXPECT_FALSE(tween->active);
    EXPECT_FALSE(tween->cachedPT1);
    target->setX(80);
    player.frameAt(750);
    // The start is now 80 with 20 to go. At 750 ms the ratio is 0.9375, giving 80 + 18.75 = 98.75.
    EXPECT_DOUBLE_EQ(target->x(), 80 + 20 * (1 - 0.25 * 0.25));
}

TEST_F(TweenTest, KillTweensOfStopsWithoutCallbackAndDeletesTheEntry)
{
    auto target = makeTarget(0);
    Calls onComplete;
    Tween::to(target, 1, settings({ { "x", 100 }, { "onComplete", onComplete.function() } }));
    player.frames(3);
    double x = target->x();
    // With no further arguments, killTweensOf stops the target's tweens where they are, skips
    // their callbacks and removes the target's registry entry.
    Tween::killTweensOf(target);
    EXPECT_FALSE(Tween::masterList->has(Value(target)));
    player.frames(40);
    EXPECT_EQ(target->x(), x);
    EXPECT_EQ(onComplete.count(), 0u);
}

TEST_F(TweenTest, KillTweensOfWithCompleteWritesTheEndAndCallsBack)
{
    auto target = makeTarget(0);
    Calls onComplete;
    // The delay of 5 s means the tween has not started. Overwrite 0 is set as well.
    auto waiting = Tween::to(target, 1, settings({ { "x", 100 }, { "delay", 5 }, { "onComplete", onComplete.function() },
                                                   { "overwrite", 0 } }));
    // Passing true completes the tween on the spot, even before its delay: the end value is
    // written, onComplete runs once, and the entry is removed.
    Tween::killTweensOf(target, true);
    EXPECT_EQ(target->x(), 100);
    EXPECT_EQ(onComplete.count(), 1u);
    EXPECT_TRUE(waiting->gc);
    EXPECT_FALSE(Tween::masterList->has(Value(target)));
}

TEST_F(TweenTest, KillTweensOfWithVarsRemovesOnlyTheNamedProperties)
{
    auto target = makeTarget(0);
    auto tween = Tween::to(target, 1, settings({ { "x", 100 }, { "y", 100 } }));
    player.frames(3);
    double x = target->x();
    // Only x is removed from the tween. It keeps running, so it is neither collected nor removed
    // from the registry, and y still reaches 100.
    Tween::killTweensOf(target, false, settings({ { "x", true } }));
    EXPECT_FALSE(tween->gc);
    EXPECT_TRUE(Tween::masterList->has(Value(target)));
    player.frames(40);
    EXPECT_EQ(target->x(), x);
    EXPECT_EQ(target->y(), 100);

    // A started tween left without properties is killed.
    auto other = makeTarget(0);
    auto onlyX = Tween::to(other, 1, settings({ { "x", 100 } }));
    player.frames();
    Tween::killTweensOf(other, false, settings({ { "x", true } }));
    EXPECT_TRUE(onlyX->gc);
}

TEST_F(TweenTest, KillVarsBeforeTheFirstRenderKillsTheTweenThere)
{
    auto target = makeTarget(0);
    Calls onComplete;
    auto tween = Tween::to(target, 1, settings({ { "x", 100 }, { "delay", 0.1 }, { "onComplete", onComplete.function() } }));
    // Before its first render the tween has no nodes, so nothing is killed yet. It stays alive
    // until that render, after the 0.1 s delay.
    Tween::killTweensOf(target, false, settings({ { "x", true } }));
    EXPECT_FALSE(tween->gc);
    player.frames(4);
    // The first render after the delay finds x killed and no properties left, so the tween kills
    // itself without writing x or calling back.
    EXPECT_TRUE(tween->gc);
    EXPECT_EQ(target->x(), 0);
    player.frames(40);
    EXPECT_EQ(onComplete.count(), 0u);
}

TEST_F(TweenTest, DelayedCallRunsAfterItsDelayWithItsParams)
{
    Calls f;
    auto function = f.function();
    // The Array gives the call's arguments, here the single value 3.
    Tween::delayedCall(1, function, runtime::Array::of({ 3 }));
    // 29 frames stop short of 1000 ms, and the 30th lands on it.
    player.frames(29);
    EXPECT_EQ(f.count(), 0u);
    player.frames(); // 1000 ms
    ASSERT_EQ(f.count(), 1u);
    ASSERT_EQ(f.calls[0].args.size(), 1u);
    EXPECT_EQ(f.calls[0].args[0].toNumber(), 3);
    // A delayed call fires only once; later frames do not repeat it.
    player.frames(10);
    EXPECT_EQ(f.count(), 1u);
}

TEST_F(TweenTest, KillDelayedCallsToCancelsEveryDelayedCallOfTheFunction)
{
    Calls f, g;
    auto function = f.function();
    Tween::delayedCall(1, function);
    Tween::delayedCall(2, function);
    Tween::delayedCall(1, g.function());
    // Delayed calls are registered under their function as the key, so both calls of f share one
    // entry of two.
    EXPECT_EQ(Tween::masterList->get(Value(function)).as<runtime::Array>()->length(), 2u);
    // killDelayedCallsTo is a function object called with a null receiver. It cancels every call
    // registered under f and leaves g's.
    Tween::killDelayedCallsTo->call(Value::null, { Value(function) });
    // 70 frames pass both the 1 s and the 2 s delays, so any call not cancelled would have fired.
    player.frames(70);
    EXPECT_EQ(f.count(), 0u);
    EXPECT_EQ(g.count(), 1u);
}

TEST_F(TweenTest, DelayedCallInFramesCountsFrames)
{
    Calls f;
    // The last argument measures the delay in frames, so 5 means the fifth frame regardless of the
    // clock. The null params give a call with no arguments.
    Tween::delayedCall(5, f.function(), nullptr, true);
    player.frames(4);
    EXPECT_EQ(f.count(), 0u);
    player.frames();
    EXPECT_EQ(f.count(), 1u);
    EXPECT_TRUE(f.calls[0].args.empty());
}

TEST_F(TweenTest, FromJumpsToTheGivenValuesAndReturns)
{
    auto target = makeTarget(50);
    auto vars = settings({ { "x", 0 } });
    // from() writes runBackwards and immediateRender into the caller's own settings object. It
    // then jumps the target to 0 at once.
    Tween::from(target, 1, vars);
    EXPECT_EQ(target->x(), 0);
    EXPECT_TRUE(vars->getProperty("runBackwards").boolean());
    EXPECT_TRUE(vars->getProperty("immediateRender").boolean());
    player.frameAt(500);
    // The tween runs from 0 back to the original 50. At half time the ratio is 0.75, so x = 50 *
    // 0.75 = 37.5.
    EXPECT_DOUBLE_EQ(target->x(), 37.5);
    player.framesThrough(1000);
    EXPECT_EQ(target->x(), 50);
}

TEST_F(TweenTest, FromKeepsAnImmediateRenderTheCallerGave)
{
    auto target = makeTarget(50);
    auto vars = settings({ { "x", 0 }, { "immediateRender", false } });
    Tween::from(target, 1, vars);
    // With immediateRender false kept, nothing moves until the first render. At that render the
    // target jumps to 0 and eases back toward 50.
    EXPECT_EQ(target->x(), 50);
    EXPECT_FALSE(vars->getProperty("immediateRender").toBoolean());
    player.frameAt(500);
    EXPECT_DOUBLE_EQ(target->x(), 37.5);
    // Unlike to(), which treats null settings as an empty object, from() raises TypeError when
    // given none.
    EXPECT_THROW(Tween::from(target, 1, nullptr), runtime::TypeError);
}

TEST_F(TweenTest, RegistryKeepsAFinishedTweenUntilTheSixtiethFrame)
{
    auto panel = makeTarget(0);
    auto running = makeTarget(0);
    auto tween = Tween::to(panel, 0.5, settings({ { "x", 400 } }));
    // A long tween keeps its own target's entry alive through the sweep, which shows the sweep
    // removes finished tweens only.
    Tween::to(running, 100, settings({ { "x", 400 } }));
    player.frames(15);
    EXPECT_TRUE(tween->gc);
    // 15 + 44 = 59 frames. The finished tween is still listed, because no sweep has run yet.
    player.frames(44);
    EXPECT_EQ(Tween::rootFrame, 59);
    EXPECT_TRUE(registered(panel, tween));
    player.frames();
    EXPECT_EQ(Tween::rootFrame, 60);
    // The 60th frame sweeps the registry: the finished tween's target loses its entry, and the
    // running target keeps its own.
    EXPECT_FALSE(Tween::masterList->has(Value(panel)));
    EXPECT_TRUE(Tween::masterList->has(Value(running)));
    // The frame timeline's raw time counts root frames, so it matches rootFrame.
    EXPECT_EQ(Tween::rootFramesTimeline->rawTime(), 60);

    // A sweep with nothing disabled since the last one, then a tween killed
    // after it: the next sweep still finds it.
    auto killed = Tween::to(makeTarget(0), 100, settings({ { "x", 400 } }));
    // 60 more frames take rootFrame to 120, a sweep with nothing to remove.
    player.frames(60);
    EXPECT_TRUE(registered(killed->target, killed));
    killed->kill();
    player.frames(59);
    EXPECT_TRUE(registered(killed->target, killed));
    player.frames();
    // The next sweep falls at frame 180, sixty after 120, and it drops the entry of the tween
    // killed in between.
    EXPECT_EQ(Tween::rootFrame, 180);
    EXPECT_FALSE(Tween::masterList->has(killed->target));
}

TEST_F(TweenTest, PruningDropsOnlyDisabledTweensFromAnEntry)
{
    auto target = makeTarget(0);
    auto shortOne = Tween::to(target, 0.5, settings({ { "x", 1 } }));
    // Overwrite 0 lets both tweens share the entry. The short one finishes at 0.5 s, 15 frames in.
    auto longOne = Tween::to(target, 100, settings({ { "y", 1 }, { "overwrite", 0 } }));
    // The sweep at frame 60 leaves the entry in place, holding only the tween still running.
    player.frames(60);
    auto tweens = Tween::masterList->get(Value(target)).as<runtime::Array>();
    ASSERT_TRUE(tweens);
    EXPECT_EQ(tweens->length(), 1u);
    EXPECT_EQ(tweens->get(0).as<Tween>(), longOne);
}

TEST_F(TweenTest, OverwritingAFinishedTweenLeavesAListSomeoneHoldsAsItWas)
{
    // The first tween finishes; a second one overwrites its entry. A list
    // taken from the registry before keeps the first tween, one nobody held
    // may be reused; either way the entry holds only the second tween.
    for (bool held : { true, false }) {
        auto target = makeTarget(0);
        auto first = Tween::to(target, 0.1, settings({ { "x", 1 } }));
        player.frames(5);
        ASSERT_TRUE(first->gc);
        // When not held, no reference to the old list is taken, so the engine may reuse it.
        runtime::ArrayPtr before = held ? Tween::masterList->get(Value(target)).as<runtime::Array>() : nullptr;
        auto second = Tween::to(target, 1, settings({ { "x", 2 } }));
        auto tweens = Tween::masterList->get(Value(target)).as<runtime::Array>();
        ASSERT_TRUE(tweens);
        ASSERT_EQ(tweens->length(), 1u) << held;
        EXPECT_EQ(tweens->get(0).as<Tween>(), second) << held;
        if (held) {
            EXPECT_NE(before, tweens);
            ASSERT_EQ(before->length(), 1u);
            EXPECT_EQ(before->get(0).as<Tween>(), first);
        }
    }
}

TEST_F(TweenTest, ReEnablingAFinishedTweenRegistersItAgain)
{
    auto target = makeTarget(0);
    auto tween = Tween::to(target, 0.5, settings({ { "x", 100 } }));
    player.frames(60);
    EXPECT_FALSE(Tween::masterList->has(Value(target)));
    // restart() registers the tween again after the sweep dropped it, and it renders the start
    // value at once.
    tween->restart();
    EXPECT_TRUE(registered(target, tween));
    EXPECT_EQ(target->x(), 0);
    // 15 frames reach the tween's 0.5 s end again.
    player.frames(15);
    EXPECT_EQ(target->x(), 100);
}

TEST_F(TweenTest, TweenAppendedByAnEarlierChildsCallbackRendersInTheSamePass)
{
    Journal journal;
    std::vector<std::string> appendedAt;
    // Each callback made here queues a zero-delay call that records its name, and then records
    // that its own tween completed.
    auto appendDelayedCall = [&](std::string name) {
        return runtime::closure([&, name] {
            Tween::delayedCall(0, runtime::closure([&, name] { journal.entries.push_back(name + " appended ran"); }));
            journal.entries.push_back(name + " completed");
        });
    };
    Tween::to(makeTarget(), 0.03, settings({ { "x", 1 }, { "onComplete", appendDelayedCall("first") } }));
    Tween::to(makeTarget(), 1, settings({ { "x", 1 }, { "onUpdate", journal.entry("second rendered") } }));
    player.frames();
    // The first tween completes and appends a delayed call. The second child then renders, and the
    // appended call still runs in the same pass, after it.
    EXPECT_EQ(journal.entries, (std::vector<std::string> { "first completed", "second rendered", "first appended ran" }));
}

TEST_F(TweenTest, TweenAppendedByTheLastChildsCallbackWaitsForTheNextFrame)
{
    Journal journal;
    // The only child appends a call from its onComplete. With no child after it, the appended call
    // waits for the next frame.
    Tween::to(makeTarget(), 0.03, settings({ { "x", 1 }, { "onComplete", runtime::closure([&] {
        Tween::delayedCall(0, journal.entry("appended ran"));
        journal.entries.push_back("last completed");
    }) } }));
    player.frames();
    EXPECT_EQ(journal.entries, (std::vector<std::string> { "last completed" }));
    player.frames();
    EXPECT_EQ(journal.entries, (std::vector<std::string> { "last completed", "appended ran" }));
}

TEST_F(TweenTest, ThrowingCallbackEndsThePassAndDoesNotRunAgain)
{
    runtime::LogCapture log;
    auto failing = makeTarget(0);
    auto later = makeTarget(0);
    int thrown = 0;
    // The callback counts its calls and throws a runtime::Error. LogCapture collects the logged
    // message.
    Tween::to(failing, 0.03, settings({ { "x", 10 }, { "onComplete", runtime::closure([&] {
        ++thrown;
        throw runtime::Error("panel callback failed");
    }) } }));
    Tween::to(later, 1, settings({ { "x", 100 } }));

    player.frames();
    EXPECT_EQ(thrown, 1);
    EXPECT_TRUE(log.contains("panel callback failed"));
    // The failing tween wrote its end value before the callback threw.
    EXPECT_EQ(failing->x(), 10);
    EXPECT_EQ(later->x(), 0); // after the failing child: not rendered in that pass
    EXPECT_EQ(Tween::rootFrame, 0); // the driver itself was left before counting the frame

    // The next frame does not call the failing callback again: its tween had already completed.
    // The later child then renders normally.
    player.frames();
    EXPECT_EQ(thrown, 1);
    EXPECT_GT(later->x(), 0);
    EXPECT_EQ(Tween::rootFrame, 1);
}

TEST_F(TweenTest, NullTargetThrowsAndLeavesNothingBehind)
{
    // Both a null and an undefined target are refused with the same message.
    for (Value target : { Value(Value::null), Value() }) {
        try {
            Tween::to(target, 1, settings({ { "x", 1 } }));
            FAIL() << "no error";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.message(), "Cannot tween a null object.");
        }
    }
    // rootFrame is NaN until the engine starts, so the failed calls above did not start it.
    EXPECT_TRUE(std::isnan(Tween::rootFrame)); // not even the engine started
    // A delayed call with a null function throws as well.
    EXPECT_THROW(Tween::delayedCall(1, nullptr), runtime::Error);

    auto target = makeTarget(0);
    Tween::to(target, 0.5, settings({ { "x", 100 } }));
    EXPECT_THROW(Tween::to(Value::null, 1, settings({ { "x", 1 } })), runtime::Error);
    // With the engine running, a refused target adds no registry entry: only the valid target's
    // entry remains.
    EXPECT_EQ(Tween::masterList->size(), 1u);
    player.frames(15);
    EXPECT_EQ(target->x(), 100);
}

TEST_F(TweenTest, NullSettingsCountAsAnEmptyObject)
{
    auto target = makeTarget(3);
    // Null settings give the tween an empty settings object. It runs its 0.1 s and finishes
    // without touching x.
    auto tween = Tween::to(target, 0.1, nullptr);
    ASSERT_TRUE(tween->vars);
    player.frames(5);
    EXPECT_TRUE(tween->gc);
    EXPECT_EQ(target->x(), 3);
}

TEST_F(TweenTest, CallbackThatIsNotAFunctionRaisesWhenCalled)
{
    runtime::LogCapture log;
    // A string onComplete is accepted at creation; the error appears only when the tween tries to
    // call it.
    Tween::to(makeTarget(), 0.03, settings({ { "x", 1 }, { "onComplete", "done" } }));
    player.frames();
    // The error is logged rather than thrown out of the frame, so the test reads it from the
    // captured log.
    EXPECT_TRUE(log.contains("TypeError: Error #1006"));
}

TEST_F(TweenTest, OverwriteManagerHookIsAskedForModesAboveOne)
{
    Calls manage;
    // The manager hook is enabled with mode 1. The tween asking for mode 2 below then reaches it
    // instead of the built-in overwrite.
    Tween::overwriteManager = settings({ { "enabled", true }, { "mode", 1 }, { "manageOverwrites", manage.function() } });
    auto target = makeTarget();
    auto first = Tween::to(target, 1, settings({ { "x", 1 } }));
    auto second = Tween::to(target, 1, settings({ { "y", 1 }, { "overwrite", 2 } }));
    // Mode 2 does not kill the first tween at creation. The manager is consulted only when the
    // second tween renders.
    EXPECT_FALSE(first->gc);
    player.frames();
    ASSERT_EQ(manage.count(), 1u); // the first tween's render has one sibling only
    auto& args = manage.calls[0].args;
    ASSERT_EQ(args.size(), 4u);
    // The manager receives four arguments: the rendering tween, its property lookup, the target's
    // list of two tweens, and the mode. It is called with the manager as receiver.
    EXPECT_EQ(args[0].as<Tween>(), second);
    EXPECT_EQ(args[1].asObject(), second->propTweenLookup());
    EXPECT_EQ(args[2].as<runtime::Array>()->length(), 2u);
    EXPECT_EQ(args[3].toNumber(), 2);
    EXPECT_TRUE(manage.calls[0].receiver.asObject() == Tween::overwriteManager);
}

TEST_F(TweenTest, PluginHookDrivesChangeFactorAndHearsOfCompletion)
{
    // A plug-in class is a Function that makes an instance answering by name.
    Calls pluginEvents;
    Tween::onPluginEvent = pluginEvents.function();
    runtime::ObjectPtr instance;
    // The function stored under "glow" is called to make an instance. Its onInitTween returns
    // true, so the plug-in takes the glow key.
    Tween::plugins->setProperty("glow", runtime::closure([&]() -> Value {
        instance = settings({ { "overwriteProps", runtime::Array::of({ "glow" }) }, { "priority", 2 } });
        instance->setProperty("onInitTween", runtime::closure([](const Value&, std::span<const Value>) { return Value(true); }));
        return Value(instance);
    }));
    auto target = makeTarget();
    auto tween = Tween::to(target, 1, settings({ { "glow", 5 }, { "x", 10 } }));
    player.frameAt(500);
    ASSERT_TRUE(instance);
    // The plug-in's changeFactor is set to the tween's ratio, 0.75 at half of 1 s under the
    // default ease.
    EXPECT_DOUBLE_EQ(instance->getProperty("changeFactor").toNumber(), 0.75);
    // The node the plug-in gets carries the priority that the instance declared.
    EXPECT_EQ(tween->propTweenLookup()->getProperty("glow").as<core::PropertyTween>()->priority, 2);
    player.framesThrough(1000);
    std::vector<std::string> types;
    for (auto& call : pluginEvents.calls)
        types.push_back(call.args[0].toString());
    // The event hook hears onInitAllProps at the first render and onComplete at the end, and
    // nothing else.
    EXPECT_EQ(types, (std::vector<std::string> { "onInitAllProps", "onComplete" }));
}

TEST_F(TweenTest, KillVarsUnlinksAPluginNodeOfSeveralPropertiesOnlyOnce)
{
    // The plug-in drives "a" and "b" through one node, listed between the
    // nodes of y (first) and x (last); killing both names empties it. A
    // plain name killed between the two leaves the plug-in node's links
    // stale: its former neighbour y is released, or x, still held by the
    // plug-in node, would be linked back in.
    Tween::onPluginEvent = runtime::closure([] {});
    // The plug-in drives two properties through one node. Its killProps empties overwriteProps,
    // which the engine takes as the plug-in being done. A weak_ptr lets the instance refer to
    // itself without owning itself.
    Tween::plugins->setProperty("multi", runtime::closure([]() -> Value {
        auto plugin = settings({ { "overwriteProps", runtime::Array::of({ "a", "b" }) } });
        plugin->setProperty("onInitTween", runtime::closure([](const Value&, std::span<const Value>) { return Value(true); }));
        std::weak_ptr<runtime::Object> self = plugin;
        plugin->setProperty("killProps", runtime::closure([self] {
            self.lock()->setProperty("overwriteProps", runtime::Array::of({}));
        }));
        return Value(plugin);
    }));
    for (const char* killed : { "y", "x" }) {
        const std::string survivor = std::string(killed) == "y" ? "x" : "y";
        auto target = makeTarget();
        // Keys x, multi, y give the node list y, multi, x, in reverse order.
        auto tween = Tween::to(target, 1, settings({ { "x", 10 }, { "multi", 1 }, { "y", 10 } }));
        player.frames();
        ASSERT_EQ(tween->cachedPT1->property, "y");

        // a, then a plain name, then b are killed in one call. The plug-in's node is unlinked
        // once, and the plain name's node is removed.
        tween->killVars(settings({ { "a", true }, { killed, true }, { "b", true } }));
        ASSERT_TRUE(tween->cachedPT1) << killed;
        EXPECT_EQ(tween->cachedPT1->property, survivor);
        // The survivor ends up alone, with no links left on either side.
        EXPECT_FALSE(tween->cachedPT1->nextNode) << killed;
        EXPECT_EQ(tween->cachedPT1->prevNode, nullptr) << killed;
        EXPECT_EQ(tween->propTweenLookup()->propertyNames(), (std::vector<std::string> { survivor }));
        double stopped = runtime::getPropertyOf(Value(target), killed).toNumber();
        // Two more seconds end the tween: the survivor reaches 10, and the killed name keeps the
        // value it had when killed.
        player.frameAt(player.nowMs() + 2000);
        EXPECT_EQ(runtime::getPropertyOf(Value(target), survivor).toNumber(), 10) << killed;
        EXPECT_EQ(runtime::getPropertyOf(Value(target), killed).toNumber(), stopped) << killed;
    }
}

TEST_F(TweenTest, PluginThatInvalidatesItsTweenWhileKillingPropsGetsTheNullReferenceError)
{
    TweenPtr tween;
    Tween::plugins->setProperty("multi", runtime::closure([&]() -> Value {
        auto plugin = settings({ { "overwriteProps", runtime::Array::of({ "a", "b" }) } });
        plugin->setProperty("onInitTween", runtime::closure([](const Value&, std::span<const Value>) { return Value(true); }));
        // killProps invalidates the same tween that is in the middle of killVars.
        plugin->setProperty("killProps", runtime::closure([&] { tween->invalidate(); }));
        return Value(plugin);
    }));
    tween = Tween::to(makeTarget(), 1, settings({ { "multi", 1 } }));
    player.frames();
    // The call ends with a TypeError instead of carrying on with the tween's cleared list.
    EXPECT_THROW(tween->killVars(settings({ { "a", true } })), runtime::TypeError);
}

TEST_F(TweenTest, TweenOfATweenTakesTimeScaleAsThePropertyToTween)
{
    auto inner = Tween::to(makeTarget(), 10, settings({ { "x", 1 }, { "timeScale", 1 } }));
    // The outer tween targets a tween. Its timeScale and currentTime settings become properties to
    // tween on the inner tween.
    auto outer = Tween::to(inner, 1, settings({ { "timeScale", 3 }, { "currentTime", 0 } }));
    // The outer tween's own time scale stays 1; the setting does not apply to itself.
    EXPECT_EQ(outer->cachedTimeScale, 1);
    player.frames();
    EXPECT_TRUE(outer->propTweenLookup()->hasProperty("timeScale"));
    EXPECT_TRUE(outer->propTweenLookup()->hasProperty("currentTime"));
}

TEST_F(TweenTest, WriteThatRendersAnotherTweenMayInvalidateTheWriter)
{
    // The outer tween moves the inner one's currentTime; each such write
    // renders the inner tween, whose onUpdate forgets the outer tween's
    // property list in the middle of the outer tween's own write pass.
    TweenPtr outer;
    int updates = 0;
    auto inner = Tween::to(makeTarget(), 10, settings({ { "x", 1 }, { "onUpdate", runtime::closure([&] {
        ++updates;
        if (outer)
            outer->invalidate();
    }) } }));
    // The outer tween drives inner's currentTime toward 5, so each of its frames renders inner
    // again.
    outer = Tween::to(inner, 1, settings({ { "currentTime", 5 } }));
    player.frames(3);
    EXPECT_GT(inner->cachedTime, 0.5);
    // Inner advances, and onUpdate keeps firing, both from inner's own frames and from the outer's
    // writes. The repeated invalidations do not stop either tween.
    EXPECT_GE(updates, 6);
}

TEST_F(TweenTest, FrameDriverCountsFramesOnTheFrameTimeline)
{
    auto target = makeTarget(0);
    auto tween = Tween::to(target, 10, settings({ { "x", 10 }, { "useFrames", true } }));
    // useFrames puts the tween on the root frames timeline, and its duration of 10 counts frames.
    EXPECT_EQ(tween->parentTimeline(), Tween::rootFramesTimeline);
    player.frames(5);
    EXPECT_EQ(Tween::rootFrame, 5);
    EXPECT_EQ(Tween::rootFramesTimeline->rawTime(), 5);
    // 5 of 10 frames is half time. The default ease gives 0.75, so x = 7.5.
    EXPECT_DOUBLE_EQ(target->x(), 10 * 0.75);
}

TEST_F(TweenTest, PropertyNodesAndTheirTweenMayOutliveEachOther)
{
    // A tween and its first node share their memory; either may go first.
    auto target = makeTarget(0);
    std::weak_ptr<Tween> gone;
    core::PropertyTweenPtr kept;
    {
        auto tween = Tween::to(target, 1, settings({ { "x", 10 }, { "y", 20 } }));
        player.frames();
        kept = tween->cachedPT1;
        gone = tween;
        // After the kill, once this scope ends, nothing holds the tween, though kept still holds
        // its first node.
        Tween::killTweensOf(target);
    }
    EXPECT_TRUE(gone.expired());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->property, "y");
    // The kept node still links to the x node and still refers to the target.
    EXPECT_EQ(kept->nextNode->property, "x");
    EXPECT_EQ(kept->target, target);
    // Writing ratio 1 puts y at its start plus change, 0 + 20 = 20.
    kept->write(1);
    EXPECT_EQ(target->y(), 20);
    kept.reset();

    auto tween = Tween::to(target, 1, settings({ { "x", 10 }, { "y", 20 } }));
    player.frames();
    // Killing both properties leaves the tween with no node list.
    tween->killVars(settings({ { "x", true }, { "y", true } }));
    EXPECT_FALSE(tween->cachedPT1);
    tween->invalidate();
    // After invalidate the tween is built again from its settings. It can still tween x to the new
    // end of 30.
    tween->vars->setProperty("x", Value(30));
    player.framesThrough(2000);
    EXPECT_EQ(target->x(), 30);
}

TEST_F(TweenTest, OnePropertyTweenFollowsItsListWhenTheListChangesWhileItRuns)
{
    // A tween of one property, a few frames into its run; then its list
    // changes, and the target is moved away. Every later frame writes what
    // the list holds then: nothing once the property is killed.
    struct Case {
        const char* name;
        std::function<void(const TweenPtr&)> change;
        double end; // x when the tween's time is over
    };
    // The expected ends for the three cases are as follows. When x itself is killed, x stays at
    // the -1 set below. When only y is killed, x goes on to 100. When the tween is invalidated,
    // the start is re-read as -1 and x ends at -50.
    const Case cases[] = {
        { "its property killed", [](const TweenPtr& t) { t->killVars(settings({ { "x", true } })); }, -1 },
        { "another property killed", [](const TweenPtr& t) { t->killVars(settings({ { "y", true } })); }, 100 },
        { "invalidated with a new end", [](const TweenPtr& t) {
             t->invalidate();
             t->vars->setProperty("x", Value(-50));
         }, -50 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = makeTarget(0);
        auto tween = Tween::to(target, 1, settings({ { "x", 100 } }));
        player.frames(3);
        ASSERT_GT(target->x(), 0);
        c.change(tween);
        target->setX(-1);
        player.frames();
        // The next frame moves x off -1 exactly in the cases whose list still holds x.
        EXPECT_EQ(target->x() != -1, c.end != -1);
        player.framesThrough(player.nowMs() + 2000);
        EXPECT_EQ(target->x(), c.end);
        // Clears the target's tweens before the next case.
        Tween::killTweensOf(target);
    }
}
