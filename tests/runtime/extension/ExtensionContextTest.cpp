/*
 * Exercises native extension contexts through a test extension registered under TestId before each
 * test. Creating a context runs the extension initializer on first load and a context initializer
 * per context. call() dispatches by name and turns returned handles into script values, while
 * dispose, finalizeAll or the world's end run the finalizers. Assertions read back what the test
 * extension recorded in the shared testExtension state, so each check depends on the call just
 * made. Status events queued from native code arrive only when the main thread queue is drained.
 */
#include "runtime/TestExtension.h"

#include "runtime/extension/ExtensionContext.h"
#include "runtime/extension/ExtensionRegistry.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/events/StatusEvent.h"
#include "runtime/script/ScriptWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <thread>
#include <vector>

using namespace runtime;

namespace {

// Id registered in SetUp and loaded by create(); ending the script world removes it from the
// registry, so the last test registers it again itself.
constexpr const char* TestId = "test.extension";

// Records every status event a context delivers, with where it arrived.
struct StatusLog {
    // Snapshot taken inside the listener, so thread and insideNativeCall describe the moment of
    // delivery, not the moment the event was queued.
    struct Entry {
        std::string code;
        std::string level;
        bool bubbles;
        bool cancelable;
        bool insideNativeCall;
        std::thread::id thread;
        std::shared_ptr<EventDispatcher> target;
    };
    std::vector<Entry> entries;

    // The closure captures this, so the log must outlive every drain that can still deliver to it;
    // each test keeps it on the stack past its drains.
    FunctionPtr listener()
    {
        return closure([this](StatusEvent& e) {
            // inNativeCall is read as a counter that is nonzero while the test extension is
            // running a native function; every test expects it to be zero at delivery.
            entries.push_back({ e.code(), e.level(), e.bubbles(), e.cancelable(), testExtension.inNativeCall != 0,
                                std::this_thread::get_id(), e.target() });
        });
    }
};

class ExtensionContextTest : public ::testing::Test {
protected:
    // Registers the extension again before each test; this is needed because the world-end test
    // leaves the id unregistered.
    void SetUp() override { testExtensionRegister(TestId); }
    // Delivers any event a test queued without draining, so it cannot reach the next test's
    // listeners.
    void TearDown() override { MainThreadQueue::instance().drain(); }

    ExtensionContextPtr create(const std::string& type = "")
    {
        // The type string goes through to the context initializer, which stores it in
        // lastContextType.
        auto context = ExtensionContext::createExtensionContext(TestId, type);
        // EXPECT rather than ASSERT, because ASSERT only works in functions returning void; on
        // failure null is returned and the caller's use of it fails.
        EXPECT_TRUE(context);
        return context;
    }
};

// Runs body and returns the caught E so its id and message can be checked. Other exception types
// propagate. If nothing is thrown, it records a failure and returns an error with id 0 and an
// empty message, so the caller's id check fails too.
template<typename E>
E expectThrows(auto&& body)
{
    try {
        body();
    } catch (const E& error) {
        return error;
    }
    ADD_FAILURE() << "no error raised";
    return E(0, "");
}

}

// The extension initializer runs only on the first load, while each context gets its own native
// handle and initializer call, even for the empty type string.
TEST_F(ExtensionContextTest, ExtensionInitializerRunsOnceAndEachContextGetsItsOwnInitializerCall)
{
    auto first = create("alpha");
    FREContext firstHandle = testExtension.lastContext;
    EXPECT_STREQ(testExtension.lastContextType, "alpha");
    auto second = create("");
    EXPECT_STREQ(testExtension.lastContextType, "");

    EXPECT_EQ(testExtension.extInitializerCalls, 1);
    EXPECT_EQ(testExtension.contextInitializerCalls, 2);
    EXPECT_NE(first, second);
    EXPECT_NE(firstHandle, testExtension.lastContext);
}

TEST_F(ExtensionContextTest, UnknownExtensionGivesNoContext)
{
    // An id with no registration gives null without loading anything, so the extension initializer
    // count stays 0.
    EXPECT_EQ(ExtensionContext::createExtensionContext("no.such.extension", ""), nullptr);
    EXPECT_EQ(testExtension.extInitializerCalls, 0);
}

TEST_F(ExtensionContextTest, CallPassesContextFunctionDataAndArgumentsAndYieldsNullForNoResult)
{
    auto context = create();
    // Three mixed arguments arrive as argc 3; whoAmI returns no object, which call() turns into a
    // null Value.
    Value result = context->call("whoAmI", { 1, "two", 3.5 });
    EXPECT_TRUE(result.isNull());
    EXPECT_EQ(testExtension.lastCallContext, testExtension.lastContext);
    // The native function receives the calling context's handle and testFunctionTag as its
    // function data.
    EXPECT_EQ(testExtension.lastFunctionData, &testFunctionTag);
    EXPECT_EQ(testExtension.lastArgc, 3u);

    // Omitting the argument list passes zero arguments.
    context->call("whoAmI");
    EXPECT_EQ(testExtension.lastArgc, 0u);
}

TEST_F(ExtensionContextTest, UnregisteredNameRaises3500AndDisposedContextRaises3501)
{
    auto context = create();
    // GC_login was never registered, so the call raises ArgumentError 3500 with a message naming
    // the method.
    auto missing = expectThrows<ArgumentError>([&] { context->call("GC_login"); });
    EXPECT_EQ(missing.errorID(), 3500);
    EXPECT_EQ(missing.message(), "The extension context does not have a method with the name GC_login.");
    // Table entries without a name or without a function register nothing.
    EXPECT_EQ(expectThrows<ArgumentError>([&] { context->call("noFunction"); }).errorID(), 3500);

    // Dispose runs the context finalizer once, with the same handle the context initializer
    // received.
    context->dispose();
    EXPECT_EQ(testExtension.contextFinalizerCalls, 1);
    EXPECT_EQ(testExtension.finalizedContext, testExtension.lastContext);

    // After dispose every operation raises IllegalOperationError 3501. The disposed check runs
    // before the name lookup, so an unregistered name also gives 3501, and a second dispose throws
    // without finalizing again.
    auto disposed = expectThrows<IllegalOperationError>([&] { context->call("whoAmI"); });
    EXPECT_EQ(disposed.errorID(), 3501);
    EXPECT_EQ(disposed.message(), "The extension context has already been disposed.");
    EXPECT_EQ(expectThrows<IllegalOperationError>([&] { context->call("GC_login"); }).errorID(), 3501);
    EXPECT_EQ(expectThrows<IllegalOperationError>([&] { context->dispose(); }).errorID(), 3501);
    EXPECT_EQ(testExtension.contextFinalizerCalls, 1);
}

// readUint reads each argument with FREGetObjectAsUint32 and records each return code and output,
// so case i matches argument i.
TEST_F(ExtensionContextTest, GetObjectAsUint32ReadsOnlyWholeNumbersInRange)
{
    struct Case {
        Value value;
        int result;
        uint32_t read;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Whole values from 0 to 4294967295 read, including -0.0 and whole doubles. Negatives,
    // fractions, NaN, infinity, 4294967296.0 (one past the top) and non-numbers all mismatch.
    const std::vector<Case> cases {
        { 0, NATIVE_OK, 0 },
        { 38, NATIVE_OK, 38 },
        { uint32_t(4294967295u), NATIVE_OK, 4294967295u },
        { 300.0, NATIVE_OK, 300 },
        { 4294967295.0, NATIVE_OK, 4294967295u },
        { -0.0, NATIVE_OK, 0 },
        { -1, NATIVE_TYPE_MISMATCH, 0 },
        { 4294967296.0, NATIVE_TYPE_MISMATCH, 0 },
        { 3.5, NATIVE_TYPE_MISMATCH, 0 },
        { nan, NATIVE_TYPE_MISMATCH, 0 },
        { std::numeric_limits<double>::infinity(), NATIVE_TYPE_MISMATCH, 0 },
        { "38", NATIVE_TYPE_MISMATCH, 0 },
        { true, NATIVE_TYPE_MISMATCH, 0 },
        { Value::null, NATIVE_TYPE_MISMATCH, 0 },
        { Value(), NATIVE_TYPE_MISMATCH, 0 },
    };
    std::vector<Value> args;
    for (auto& c : cases)
        args.push_back(c.value);

    auto context = create();
    context->call("readUint", args);
    // ASSERT so the indexed checks below never read past what the extension recorded.
    ASSERT_EQ(testExtension.readCount, cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // The trace names the failing case by index and value, because all cases run in one call.
        SCOPED_TRACE("case " + std::to_string(i) + ": " + cases[i].value.toString());
        EXPECT_EQ(testExtension.readResults[i], cases[i].result);
        // Only a successful read writes the output.
        EXPECT_EQ(testExtension.readValues[i], cases[i].result == NATIVE_OK ? cases[i].read : 0xDEADBEEF);
    }
}

TEST_F(ExtensionContextTest, HandlesAreCheckedAndValidOnlyInTheirCallOnItsThread)
{
    auto context = create();
    // misuse calls the native API with faulty arguments in a fixed order and records each return
    // code in that order.
    context->call("misuse", { 5 });
    const int expected[8] = {
        NATIVE_INVALID_ARGUMENT, // no output
        NATIVE_BAD_HANDLE, // null handle
        NATIVE_BAD_HANDLE, // made-up handle
        NATIVE_INVALID_ARGUMENT, // no output for the Boolean
        NATIVE_INVALID_ARGUMENT, // no context
        NATIVE_INVALID_ARGUMENT, // no code
        NATIVE_INVALID_ARGUMENT, // no level
        NATIVE_INVALID_ARGUMENT, // a context that never existed
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(testExtension.misuseResults[i], expected[i]) << "misuse " << i;

    // A handle kept from an earlier call is no longer valid.
    context->call("keepFirst", { 5 });
    // readKept runs as a separate call and reads the handle keepFirst stored, which gives
    // NATIVE_BAD_HANDLE because handles stop being valid when their call returns.
    context->call("readKept");
    EXPECT_EQ(testExtension.readResults[0], NATIVE_BAD_HANDLE);

    // During a call, but on another thread.
    context->call("otherThread", { 5 });
    // Both uses made from another thread while the call is running return NATIVE_WRONG_THREAD.
    EXPECT_EQ(testExtension.otherThreadResults[0], NATIVE_WRONG_THREAD);
    EXPECT_EQ(testExtension.otherThreadResults[1], NATIVE_WRONG_THREAD);

    // Outside any native call.
    uint32_t value = 0;
    FREObject made = nullptr;
    // Even a null handle reports NATIVE_WRONG_THREAD here, not NATIVE_BAD_HANDLE, so the check for
    // a running call comes before any handle check.
    EXPECT_EQ(FREGetObjectAsUint32(nullptr, &value), NATIVE_WRONG_THREAD);
    EXPECT_EQ(FRENewObjectFromBool(1, &made), NATIVE_WRONG_THREAD);
}

TEST_F(ExtensionContextTest, ResultHandlesBecomeScriptValues)
{
    auto context = create();
    // makeBool with no argument makes true and with 0 makes false; each returned Boolean handle
    // becomes a script Boolean.
    Value yes = context->call("makeBool");
    ASSERT_TRUE(yes.isBoolean());
    EXPECT_TRUE(yes.boolean());
    Value no = context->call("makeBool", { 0 });
    ASSERT_TRUE(no.isBoolean());
    EXPECT_FALSE(no.boolean());
    // Returning an argument's own handle gives back the script value that was passed in.
    EXPECT_EQ(context->call("returnFirst", { "kept" }).toString(), "kept");
    // A handle the call neither received nor made is no result.
    EXPECT_TRUE(context->call("returnMadeUp").isNull());
}

TEST_F(ExtensionContextTest, StatusEventArrivesLaterOnTheContextWithCopiedTexts)
{
    auto context = create();
    StatusLog log;
    context->addEventListener(StatusEvent::STATUS, log.listener());

    // queueOne queues a status event during the call, but nothing is delivered until the queue is
    // drained.
    context->call("queueOne");
    EXPECT_EQ(testExtension.queueResult, NATIVE_OK);
    EXPECT_TRUE(log.entries.empty());

    MainThreadQueue::instance().drain();
    ASSERT_EQ(log.entries.size(), 1u);
    const auto& event = log.entries[0];
    EXPECT_EQ(event.code, "queued");
    EXPECT_EQ(event.level, "inside");
    EXPECT_FALSE(event.bubbles);
    EXPECT_FALSE(event.cancelable);
    EXPECT_FALSE(event.insideNativeCall);
    // The event carries the code and level it was queued with, neither bubbles nor is cancelable,
    // and targets the context itself.
    EXPECT_EQ(event.target, context);
}

TEST_F(ExtensionContextTest, EventsQueuedFromManyThreadsAllArriveOnTheScriptThreadAfterTheCall)
{
    auto context = create();
    StatusLog log;
    context->addEventListener(StatusEvent::STATUS, log.listener());

    // queueFromThreads queues from several threads during one call; its Boolean result must be
    // true, and 8 threads with 25 events each give the 200 expected below.
    Value allQueued = context->call("queueFromThreads");
    EXPECT_TRUE(allQueued.toBoolean());
    EXPECT_TRUE(log.entries.empty());

    MainThreadQueue::instance().drain();
    ASSERT_EQ(log.entries.size(), 8u * 25u);
    // Per-code counter starting at 0. Each thread's events share one code, so they must arrive
    // with levels 0, 1, 2 and so on, even if threads interleave.
    std::map<std::string, int> nextLevel;
    for (const auto& event : log.entries) {
        EXPECT_EQ(event.thread, std::this_thread::get_id());
        EXPECT_FALSE(event.insideNativeCall);
        // Each thread's events keep the order it queued them in.
        EXPECT_EQ(event.level, std::to_string(nextLevel[event.code]++)) << event.code;
    }
    // Eight distinct codes means events from every thread arrived.
    EXPECT_EQ(nextLevel.size(), 8u);
}

TEST_F(ExtensionContextTest, AnyThreadMayQueueOutsideANativeCall)
{
    auto context = create();
    StatusLog log;
    context->addEventListener(StatusEvent::STATUS, log.listener());

    int result = -1;
    // Queues on the last created context from a worker thread with no native call running, and the
    // queueing succeeds.
    std::thread worker([&] { result = testExtensionQueueOnLastContext("worker", "done"); });
    worker.join();
    EXPECT_EQ(result, NATIVE_OK);
    MainThreadQueue::instance().drain();
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].code, "worker");
}

TEST_F(ExtensionContextTest, EventsForAContextThatIsGoneOrDisposedAreDropped)
{
    auto context = create();
    StatusLog log;
    context->addEventListener(StatusEvent::STATUS, log.listener());

    // Queued before dispose, delivered after it: dropped.
    EXPECT_EQ(testExtensionQueueOnLastContext("before", "dispose"), NATIVE_OK);
    // Dispose drops the event already queued and makes later queueing on that handle return
    // NATIVE_INVALID_ARGUMENT.
    context->dispose();
    EXPECT_EQ(testExtensionQueueOnLastContext("after", "dispose"), NATIVE_INVALID_ARGUMENT);
    MainThreadQueue::instance().drain();
    EXPECT_TRUE(log.entries.empty());

    // Queued while the context lived, delivered after it was released.
    auto other = create();
    EXPECT_EQ(testExtensionQueueOnLastContext("before", "release"), NATIVE_OK);
    // Dropping the last reference without dispose also makes later queueing on its handle fail.
    other.reset();
    EXPECT_EQ(testExtensionQueueOnLastContext("after", "release"), NATIVE_INVALID_ARGUMENT);
    MainThreadQueue::instance().drain();
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(ExtensionContextTest, FinalizeAllRunsTheExtensionFinalizerWithItsData)
{
    auto context = create();
    // finalizeAll passes the finalizer the data pointer set at initialization. It also unloads the
    // extension, so a second finalizeAll does nothing and the next create initializes again.
    ExtensionRegistry::instance().finalizeAll();
    EXPECT_EQ(testExtension.extFinalizerCalls, 1);
    EXPECT_EQ(testExtension.extFinalizerData, &testExtensionData);
    ExtensionRegistry::instance().finalizeAll();
    EXPECT_EQ(testExtension.extFinalizerCalls, 1);

    // A later context loads the extension again.
    create();
    EXPECT_EQ(testExtension.extInitializerCalls, 2);
}

TEST_F(ExtensionContextTest, TheWorldsEndFinalizesTheLiveContextsAndTheExtensionAndForgetsIt)
{
    // Three contexts: one disposed by hand (finalizer call 1), one still held, and one released
    // without dispose. The end adds exactly one finalizer call, for the held one.
    create()->dispose();
    auto live = create();
    FREContext liveHandle = testExtension.lastContext;
    auto released = create();
    released.reset();

    ScriptWorld::end();
    // The context that was still held is disposed; the one released
    // without dispose has no finalizer, as ever.
    EXPECT_EQ(testExtension.contextFinalizerCalls, 2);
    EXPECT_EQ(testExtension.finalizedContext, liveHandle);
    EXPECT_EQ(expectThrows<IllegalOperationError>([&] { live->call("whoAmI"); }).errorID(), 3501);
    EXPECT_EQ(testExtension.extFinalizerCalls, 1);
    EXPECT_EQ(testExtension.extFinalizerData, &testExtensionData);

    // The next world registers its extensions itself.
    EXPECT_FALSE(ExtensionRegistry::instance().contains(TestId));
    EXPECT_FALSE(ExtensionContext::createExtensionContext(TestId, ""));
    testExtensionRegister(TestId);
    create();
    EXPECT_EQ(testExtension.extInitializerCalls, 1);
    ScriptWorld::end();
    EXPECT_EQ(testExtension.extFinalizerCalls, 1);
}
