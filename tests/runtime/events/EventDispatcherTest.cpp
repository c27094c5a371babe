/*
 * Checks how EventDispatcher runs listeners: priority and registration order, which registrations
 * count as duplicates, and how a throwing listener is logged and contained. It also covers how
 * weak and strong registrations affect a listener's owner, which changes made during a dispatch
 * take effect, and the capture, target and bubble phases along the display list. Recorder binds a
 * member function to an owner whose lifetime the tests watch, note makes a fresh closure on each
 * call, and fire sends a plain non-bubbling event. The ThreeLevels fixture builds stage, document
 * and button, with a listener for each phase on each.
 */
#include "runtime/events/EventDispatcher.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/script/Log.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

// A listener owner that records its calls into a shared journal.
struct Recorder : Object {
    // Not owned: it points at the test's local journal, which outlives the recorder in each test.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void onEvent(Event&) { journal->push_back(name); }
};

std::shared_ptr<Recorder> recorder(std::vector<std::string>& journal, std::string name)
{
    auto r = std::make_shared<Recorder>();
    r->journal = &journal;
    r->name = std::move(name);
    return r;
}

// The text is copied and the journal held by reference. Each call makes a new closure, so two
// notes with the same text are two listeners.
FunctionPtr note(std::vector<std::string>& journal, std::string text)
{
    return closure([&journal, text](Event&) { journal.push_back(text); });
}

void fire(EventDispatcher& target, const char* type = "ping")
{
    target.dispatchEvent(std::make_shared<Event>(type));
}

}

// Expected order: priority 5 first, then the three priority-0 listeners in the order added, then
// priority -1. So third, added after late, still runs before it.
TEST(EventDispatcher, ListenersRunByPriorityThenInRegistrationOrder)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    target->addEventListener("ping", note(journal, "first"));
    target->addEventListener("ping", note(journal, "second"));
    target->addEventListener("ping", note(journal, "urgent"), false, 5);
    target->addEventListener("ping", note(journal, "late"), false, -1);
    target->addEventListener("ping", note(journal, "third"));
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "urgent", "first", "second", "third", "late" }));
}

// Trace: the owner's method added twice counts once, the other receiver's once, onceOnly added
// twice once, and the fresh note once, giving four calls.
TEST(EventDispatcher, BoundMethodOfSameReceiverIsOneListenerWhileEachClosureIsNew)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    auto owner = recorder(journal, "method");
    target->addEventListener("ping", method<&Recorder::onEvent>(owner));
    target->addEventListener("ping", method<&Recorder::onEvent>(owner));
    // The same method of another receiver is another listener.
    target->addEventListener("ping", method<&Recorder::onEvent>(recorder(journal, "other")));
    auto onceOnly = note(journal, "closure");
    target->addEventListener("ping", onceOnly);
    target->addEventListener("ping", onceOnly);
    target->addEventListener("ping", note(journal, "closure"));
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "method", "other", "closure", "closure" }));

    // A fresh closure of the same method removes the registration; a fresh
    // closure object removes nothing.
    journal.clear();
    // Matches the owner's registration by receiver and method, so it is removed. The fresh note on
    // the next line matches nothing, which leaves both closure registrations.
    target->removeEventListener("ping", method<&Recorder::onEvent>(owner));
    target->removeEventListener("ping", note(journal, "closure"));
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "other", "closure", "closure" }));
}

TEST(EventDispatcher, ErrorEndsOnlyTheListenerThatRaisedItAndIsLogged)
{
    LogCapture log;
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    // This listener stops at the throw, so "after" is never recorded. The next listener throws a
    // standard exception, each error is logged as one line, and the third listener still runs.
    target->addEventListener("ping", closure([&](Event&) {
        journal.push_back("before");
        throwNullReference();
        journal.push_back("after");
    }));
    target->addEventListener("ping", closure([&](Event&) { throw std::runtime_error("broken"); }));
    target->addEventListener("ping", note(journal, "next"));
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "before", "next" }));
    EXPECT_EQ(log.lines(), (std::vector<std::string> {
        "TypeError: Error #1009: Cannot access a property or method of a null object reference.",
        "Error: broken" }));
}

TEST(EventDispatcher, OwnerHeldOnlyByWeakRegistrationIsDestroyedAndNeverCalled)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    auto owner = recorder(journal, "weak owner");
    std::weak_ptr<Recorder> watch = owner;
    target->addEventListener("ping", method<&Recorder::onEvent>(owner), false, 0, true);
    // A weak listener without a receiver (a class function) stays.
    target->addEventListener("ping", note(journal, "class function"), false, 0, true);
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "weak owner", "class function" }));

    // Dropping the last strong pointer destroys the owner at once. Later dispatches skip it, while
    // the closure without a receiver still runs.
    owner.reset();
    EXPECT_TRUE(watch.expired());
    journal.clear();
    fire(*target);
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "class function", "class function" }));
}

TEST(EventDispatcher, WeakRegistrationAloneDoesNotCountAsListeningOnceOwnerIsGone)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    auto owner = recorder(journal, "weak");
    target->addEventListener("ping", method<&Recorder::onEvent>(owner), false, 0, true);
    EXPECT_TRUE(target->hasEventListener("ping"));
    owner.reset();
    EXPECT_FALSE(target->hasEventListener("ping"));
}

TEST(EventDispatcher, StrongRegistrationKeepsOwnerAlive)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    auto owner = recorder(journal, "strong");
    std::weak_ptr<Recorder> watch = owner;
    // The strong registration holds the owner, so it survives the reset and is still called.
    target->addEventListener("ping", method<&Recorder::onEvent>(owner));
    owner.reset();
    ASSERT_FALSE(watch.expired());
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "strong" }));
}

TEST(EventDispatcher, ObjectListeningToItselfIsFreedWhenDropped)
{
    struct SelfListener : Shape {
        void onFrame(Event&) { }
    };
    auto object = std::make_shared<SelfListener>();
    std::weak_ptr<SelfListener> watch = object;
    // Both registrations strongly bind the object's own method to itself. Dropping the test's
    // pointer still frees the object, so these registrations do not keep their own dispatcher
    // alive.
    object->addEventListener(Event::ENTER_FRAME, method<&SelfListener::onFrame>(object));
    object->addEventListener("ping", method<&SelfListener::onFrame>(object));
    EXPECT_TRUE(object->hasEventListener("ping"));
    object.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsSkippedAndOneAddedWaitsForNextDispatch)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    auto victim = note(journal, "victim");
    auto newcomer = note(journal, "newcomer");
    // The remover runs first, taking out victim before its turn and adding newcomer. This dispatch
    // skips victim and does not run newcomer, which runs only from the next dispatch.
    target->addEventListener("ping", closure([&](Event&) {
        journal.push_back("remover");
        target->removeEventListener("ping", victim);
        target->addEventListener("ping", newcomer);
    }));
    target->addEventListener("ping", victim);
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "remover" }));
    journal.clear();
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "remover", "newcomer" }));
}

TEST(EventDispatcher, ListenersClearedDuringDispatchAreSkippedWhileANestedDispatchSeesTheNewOnes)
{
    std::vector<std::string> journal;
    auto target = std::make_shared<EventDispatcher>();
    bool nested = false;
    // Trace: the listener clears every listener, itself included, adds newcomer and fires again,
    // and the nested dispatch runs only newcomer. Back in the outer dispatch, victim is skipped
    // and newcomer is not run, so the next dispatch runs newcomer alone.
    target->addEventListener("ping", closure([&](Event&) {
        if (nested)
            return;
        nested = true;
        journal.push_back("clearer");
        target->removeAllEventListeners();
        target->addEventListener("ping", note(journal, "newcomer"));
        fire(*target);
        journal.push_back("after nested");
    }));
    target->addEventListener("ping", note(journal, "victim"));
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "clearer", "newcomer", "after nested" }));
    journal.clear();
    fire(*target);
    EXPECT_EQ(journal, (std::vector<std::string> { "newcomer" }));
}

TEST(EventDispatcher, ListenerRemovingItselfMayDropItsOwnLastReference)
{
    int calls = 0;
    auto target = std::make_shared<EventDispatcher>();
    // The closure holds self, the pointer to itself, and resets it during its own call after
    // removing its registration. The second fire then calls nothing, so calls stays at 1.
    auto self = std::make_shared<FunctionPtr>();
    *self = closure([&calls, target, self](Event&) {
        ++calls;
        target->removeEventListener("ping", *self);
        self->reset();
    });
    target->addEventListener("ping", *self);
    fire(*target);
    fire(*target);
    EXPECT_EQ(calls, 1);
}

namespace {

// stage > document > button, with a listener of every phase on each.
struct ThreeLevels : testing::Test {
    // gtest makes a new fixture for each test, so each test gets its own tree.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Sprite> document = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
    std::vector<std::string> journal;

    void SetUp() override
    {
        stage->addChild(document);
        document->addChild(button);
        listen(*stage, "stage");
        listen(*document, "document");
        listen(*button, "button");
    }

    // Adds a bubble and a capture listener to node. Each one checks that currentTarget is node and
    // target is the button, then records the name, the capture mark and eventPhase (1 capture, 2
    // at target, 3 bubbling).
    void listen(EventDispatcher& node, std::string name)
    {
        for (bool capture : { false, true }) {
            node.addEventListener("ping", closure([this, name, capture, &node](Event& e) {
                EXPECT_EQ(e.currentTarget().get(), &node);
                EXPECT_EQ(e.target(), button);
                journal.push_back(name + (capture ? " capture" : "") + " " + std::to_string(e.eventPhase()));
            }), capture);
        }
    }
};

}

// Only one button entry appears: at the target, the bubble listener runs and the capture listener
// does not.
TEST_F(ThreeLevels, BubblingEventCapturesDownAndBubblesUpTheDisplayList)
{
    button->dispatchEvent(std::make_shared<Event>("ping", true));
    EXPECT_EQ(journal, (std::vector<std::string> {
        "stage capture 1", "document capture 1", "button 2", "document 3", "stage 3" }));
}

TEST_F(ThreeLevels, EventThatDoesNotBubbleStopsAtItsTarget)
{
    // Without bubbling, the capture and target phases still run, and only phase 3 is skipped.
    button->dispatchEvent(std::make_shared<Event>("ping", false));
    EXPECT_EQ(journal, (std::vector<std::string> { "stage capture 1", "document capture 1", "button 2" }));
}

TEST_F(ThreeLevels, StopPropagationFinishesTheCurrentObjectOnly)
{
    // Priority 1 puts this ahead of document's recording listener in the bubble phase. That
    // listener still runs, and only the stage's is skipped.
    document->addEventListener("ping", closure([](Event& e) { e.stopPropagation(); }), false, 1);
    button->dispatchEvent(std::make_shared<Event>("ping", true));
    EXPECT_EQ(journal, (std::vector<std::string> {
        "stage capture 1", "document capture 1", "button 2", "document 3" }));
}

TEST_F(ThreeLevels, PathIsFixedWhenDispatchStarts)
{
    // The button leaves the list during its own listener; the event still
    // bubbles along the path it started with.
    button->addEventListener("ping", closure([this](Event&) { document->removeChild(button); }), false, 1);
    button->dispatchEvent(std::make_shared<Event>("ping", true));
    EXPECT_EQ(journal.back(), "stage 3");
    EXPECT_EQ(button->parent(), nullptr);
}

TEST(EventDispatcher, KeyboardEventCarriesItsKeyCodeAndCanBeCancelled)
{
    auto stage = std::make_shared<Stage>();
    uint32_t seen = 0;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, closure([&](KeyboardEvent& e) {
        seen = e.getProperty("keyCode").toUint();
        e.preventDefault();
    }));
    // The third argument is true here and false in the next dispatch. With it true, preventDefault
    // makes dispatchEvent return false; with it false, the same call leaves the result true.
    bool notPrevented = stage->dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, true, true, 0, 38));
    EXPECT_EQ(seen, 38u);
    EXPECT_FALSE(notPrevented);
    EXPECT_TRUE(stage->dispatchEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, true, false, 0, 40)));
    EXPECT_EQ(seen, 40u);
}
