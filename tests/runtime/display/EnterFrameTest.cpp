#include "runtime/display/EnterFrame.h"
#include "runtime/script/Log.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace runtime;

namespace {

// A display object that notes each ENTER_FRAME it gets, as its own method.
struct Walker : Shape {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void walk(Event& e)
    {
        EXPECT_EQ(e.currentTarget().get(), this);
        journal->push_back(label);
    }
    FunctionPtr listener() { return method<&Walker::walk>(this); }
    void start() { addEventListener(Event::ENTER_FRAME, listener()); }
    void halt() { removeEventListener(Event::ENTER_FRAME, listener()); }
};

struct EnterFrameTest : testing::Test {
    std::vector<std::string> journal;

    std::shared_ptr<Walker> walker(std::string label)
    {
        auto w = std::make_shared<Walker>();
        w->journal = &journal;
        w->label = std::move(label);
        return w;
    }

    std::vector<std::string> frame()
    {
        journal.clear();
        EnterFrame::instance().dispatch();
        return journal;
    }
};

using Labels = std::vector<std::string>;

}

TEST_F(EnterFrameTest, EveryListeningObjectGetsOneEventPerFrameInTheOrderItStartedListening)
{
    auto stage = std::make_shared<Stage>();
    auto onList = walker("on list");
    auto offList = walker("off list");
    auto quiet = walker("quiet");
    stage->addChild(onList);
    offList->start();
    onList->start();
    EXPECT_EQ(frame(), (Labels { "off list", "on list" }));
    EXPECT_EQ(frame(), (Labels { "off list", "on list" }));
}

TEST_F(EnterFrameTest, ObjectWhoseListenerIsRemovedBeforeItsTurnGetsNothing)
{
    auto first = walker("first");
    auto second = walker("second");
    auto third = walker("third");
    first->start();
    second->start();
    third->start();
    first->addEventListener(Event::ENTER_FRAME, closure([&] { second->halt(); }));
    EXPECT_EQ(frame(), (Labels { "first", "third" }));
    EXPECT_EQ(frame(), (Labels { "first", "third" }));
}

TEST_F(EnterFrameTest, ObjectListeningOnlyToOtherTypesAtItsTurnGetsNothing)
{
    // Before their turns, the second object trades its ENTER_FRAME
    // listener for one other type, the third for two.
    auto first = walker("first");
    auto second = walker("second");
    auto third = walker("third");
    first->start();
    second->start();
    third->start();
    first->addEventListener(Event::ENTER_FRAME, closure([&] {
        for (const std::shared_ptr<Walker>& w : { second, third }) {
            w->addEventListener("ping", w->listener());
            w->halt();
        }
        third->addEventListener("pong", third->listener());
    }));
    EXPECT_EQ(frame(), (Labels { "first" }));
}

TEST_F(EnterFrameTest, ObjectDroppedBeforeItsTurnGetsNothing)
{
    auto first = walker("first");
    auto second = walker("second");
    std::weak_ptr<Walker> watch = second;
    first->start();
    second->start();
    first->addEventListener(Event::ENTER_FRAME, closure([&] { second.reset(); }));
    EXPECT_EQ(frame(), (Labels { "first" }));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(EnterFrame::instance().size(), 1u);
}

TEST_F(EnterFrameTest, ObjectThatStartsListeningDuringThePassWaitsForTheNextFrame)
{
    auto first = walker("first");
    auto late = walker("late");
    first->start();
    first->addEventListener(Event::ENTER_FRAME, closure([&] { late->start(); }));
    EXPECT_EQ(frame(), (Labels { "first" }));
    EXPECT_EQ(frame(), (Labels { "first", "late" }));
}

TEST_F(EnterFrameTest, ChangesDuringThePassKeepTheTurnsItStartedWith)
{
    auto first = walker("first");
    auto second = walker("second");
    auto third = walker("third");
    auto late = walker("late");
    first->start();
    second->start();
    third->start();
    // The second object leaves and comes back before its turn: it keeps
    // its turn in this frame and moves to the end from the next.
    bool once = false;
    first->addEventListener(Event::ENTER_FRAME, closure([&] {
        if (std::exchange(once, true))
            return;
        second->halt();
        second->start();
        late->start();
    }));
    EXPECT_EQ(frame(), (Labels { "first", "second", "third" }));
    EXPECT_EQ(frame(), (Labels { "first", "third", "second", "late" }));
}

TEST_F(EnterFrameTest, ObjectThatStopsListeningLeavesTheRegistry)
{
    auto a = walker("a");
    a->start();
    EXPECT_EQ(EnterFrame::instance().size(), 1u);
    a->halt();
    EXPECT_EQ(EnterFrame::instance().size(), 0u);
    EXPECT_EQ(frame(), Labels {});
    // Starting again puts it at the end of the order.
    auto b = walker("b");
    b->start();
    a->start();
    EXPECT_EQ(frame(), (Labels { "b", "a" }));
}

TEST_F(EnterFrameTest, ObjectsFrameListenersFollowEveryChangeOfItsListeners)
{
    // Types named before and after ENTER_FRAME's, so that its listeners
    // sit in the middle of the object's own.
    auto w = walker("w");
    w->addEventListener("added", w->listener());
    w->addEventListener("zoom", w->listener());
    w->start();
    EXPECT_EQ(frame(), (Labels { "w" }));
    // A listener that adds another one at its own turn: the pass goes on
    // with the listeners it found, the new one waits for the next frame.
    bool added = false;
    w->addEventListener(Event::ENTER_FRAME, closure([&] {
        journal.push_back("adder");
        if (!std::exchange(added, true))
            w->addEventListener(Event::ENTER_FRAME, closure([&] { journal.push_back("late"); }));
    }));
    EXPECT_EQ(frame(), (Labels { "w", "adder" }));
    EXPECT_EQ(frame(), (Labels { "w", "adder", "late" }));
    w->halt();
    EXPECT_EQ(frame(), (Labels { "adder", "late" }));
    w->removeAllEventListeners();
    EXPECT_EQ(frame(), Labels {});
    EXPECT_FALSE(w->hasEventListener("zoom"));
    w->start();
    EXPECT_EQ(frame(), (Labels { "w" }));
}

TEST_F(EnterFrameTest, WeakDriverOfAnOffListShapeRunsWhileItsWeaklyHeldOwnerIsGone)
{
    // The tween engine's way: a class function, weakly registered on a shape
    // that is never on the display list, runs every frame.
    auto driverShape = std::make_shared<Shape>();
    int driverCalls = 0;
    driverShape->addEventListener(Event::ENTER_FRAME, closure([&] { ++driverCalls; }), false, 0, true);

    // An owner held only by its weak registration is destroyed at once and
    // its listener never runs; its shape drops out of the registry.
    auto ownerShape = std::make_shared<Shape>();
    {
        auto owner = walker("owner");
        ownerShape->addEventListener(Event::ENTER_FRAME, owner->listener(), false, 0, true);
    }
    EXPECT_EQ(frame(), Labels {});
    EXPECT_EQ(frame(), Labels {});
    EXPECT_EQ(driverCalls, 2);
    EXPECT_FALSE(ownerShape->hasEventListener(Event::ENTER_FRAME));
    EXPECT_EQ(EnterFrame::instance().size(), 1u);
}

TEST_F(EnterFrameTest, ErrorOrStoppedEventInOneObjectDoesNotReachTheNext)
{
    LogCapture log;
    auto first = walker("first");
    auto second = walker("second");
    first->addEventListener(Event::ENTER_FRAME, closure([](Event& e) {
        e.stopImmediatePropagation();
        throwNullReference();
    }));
    first->start();
    second->start();
    second->addEventListener(Event::ENTER_FRAME, closure([this] { journal.push_back("second again"); }));
    EXPECT_EQ(frame(), (Labels { "second", "second again" }));
    EXPECT_TRUE(log.contains("Error #1009"));
}

TEST_F(EnterFrameTest, OtherEventsAndPlainDispatchersAreNotPartOfThePass)
{
    auto a = walker("a");
    a->addEventListener("ping", a->listener());
    auto plain = std::make_shared<EventDispatcher>();
    int plainCalls = 0;
    plain->addEventListener(Event::ENTER_FRAME, closure([&] { ++plainCalls; }));
    EXPECT_EQ(EnterFrame::instance().size(), 0u);
    EXPECT_EQ(frame(), Labels {});
    EXPECT_EQ(plainCalls, 0);
}

TEST_F(EnterFrameTest, PassStartedFromInsideAPassDoesNothing)
{
    auto a = walker("a");
    a->start();
    a->addEventListener(Event::ENTER_FRAME, closure([] { EnterFrame::instance().dispatch(); }));
    EXPECT_EQ(frame(), (Labels { "a" }));
}

// The event names each object as target and current target at its turn,
// by its script properties too; a listener that sends the same event on
// through another dispatcher makes that one the target for the rest of the
// turn; and after the pass, a kept event names neither.
TEST_F(EnterFrameTest, TheEventNamesEachObjectAtItsTurnAndNoneAfterThePass)
{
    auto a = walker("a");
    auto b = walker("b");
    auto relay = std::make_shared<EventDispatcher>();
    EventPtr kept;
    std::vector<std::pair<const Object*, const Object*>> seen;
    auto note = [&](Event& e) {
        seen.emplace_back(e.getProperty("target").objectAddress(), e.getProperty("currentTarget").objectAddress());
    };
    a->start();
    a->addEventListener(Event::ENTER_FRAME, closure([&](Event& e) {
        note(e);
        relay->dispatchEvent(e.self<Event>());
        note(e);
        kept = e.self<Event>();
    }));
    relay->addEventListener(Event::ENTER_FRAME, closure([&](Event& e) { note(e); }));
    b->start();
    b->addEventListener(Event::ENTER_FRAME, closure([&](Event& e) { note(e); }));

    EXPECT_EQ(frame(), (Labels { "a", "b" }));
    const std::vector<std::pair<const Object*, const Object*>> expected = {
        { a.get(), a.get() }, { relay.get(), relay.get() }, { relay.get(), nullptr }, { b.get(), b.get() },
    };
    EXPECT_EQ(seen, expected);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->target());
    EXPECT_FALSE(kept->currentTarget());
    EXPECT_TRUE(kept->getProperty("target").isNull());
}

TEST_F(EnterFrameTest, ObjectHeldWhileItListensOutlivesItsOwnerUntilItsListenersGo)
{
    // Held before it starts listening, or while it listens.
    for (bool holdFirst : { true, false }) {
        auto held = walker("held");
        std::weak_ptr<Walker> watch = held;
        if (holdFirst)
            EnterFrame::instance().holdWhileListening(*held);
        held->start();
        if (!holdFirst)
            EnterFrame::instance().holdWhileListening(*held);
        // On its second turn the object stops listening, in the middle of
        // the pass; it goes once the pass is over.
        int turns = 0;
        held->addEventListener(Event::ENTER_FRAME, closure([&] {
            if (++turns == 2)
                watch.lock()->removeAllEventListeners();
        }));
        held.reset();
        EXPECT_FALSE(watch.expired());
        EXPECT_EQ(frame(), (Labels { "held" }));
        EXPECT_EQ(frame(), (Labels { "held" }));
        EXPECT_TRUE(watch.expired()) << holdFirst;
        EXPECT_EQ(EnterFrame::instance().size(), 0u);
        EXPECT_EQ(frame(), Labels {});
    }
}
