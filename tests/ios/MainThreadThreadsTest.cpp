// Threaded tests of the stand-in; the suites named *ThreadsTest run again
// under ThreadSanitizer (ctest label "threads").
#include "IosTestSupport.h"

#include "support/HeldLoadGate.h"
#include "support/MainThreadPump.h"

#include "ios/Analytics.h"
#include "ios/MainThread.h"
#include "ios/NSNotificationCenter.h"
#include "ios/Workers.h"

#include "runtime/player/MainThreadQueue.h"
#include "runtime/script/Log.h"

#include <atomic>
#include <fstream>
#include <thread>

using namespace ios;

using MainThreadThreadsTest = IosTest;
using AnalyticsThreadsTest = IosTest;

namespace {

// Makes the parent folders first, so a file can be written before launch. The stream closes at the
// end of the statement, so the text is on disk when this returns.
void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

}

TEST_F(MainThreadThreadsTest, AWaitingWorkerReturnsOnceItsTaskRanOnTheMainThread)
{
    launch();
    std::atomic<bool> ranOnMain = false;
    std::atomic<bool> returned = false;
    // The worker cannot return until its task has run on the main thread, so the test waits with
    // pumpUntil on the flag instead of blocking.
    Workers::run([&] {
        performSelectorOnMainThread([&] { ranOnMain = MainThread::isMainThread(); }, true);
        returned = true;
    });
    ASSERT_TRUE(pumpUntil([&] { return returned.load(); }));
    EXPECT_TRUE(ranOnMain);
    // On the main thread a waiting call runs at once.
    bool atOnce = false;
    // With waiting true on the main thread, the task runs before the call returns; with false it
    // stays queued until drain.
    performSelectorOnMainThread([&] { atOnce = true; }, true);
    EXPECT_TRUE(atOnce);
    bool later = false;
    performSelectorOnMainThread([&] { later = true; }, false);
    EXPECT_FALSE(later);
    runtime::MainThreadQueue::instance().drain();
    EXPECT_TRUE(later);
}

TEST_F(MainThreadThreadsTest, WaitingWorkersReturnWhenTheirTaskIsDroppedOrTheAppEnds)
{
    launch();
    std::atomic<int> returned = 0;
    std::atomic<bool> ran = false;
    Workers::run([&] {
        performSelectorOnMainThread([&] { ran = true; }, true);
        ++returned;
    });
    // Spins until the worker's task is queued, so that the clear below drops that task and does
    // not run ahead of it.
    while (runtime::MainThreadQueue::instance().empty())
        std::this_thread::yield();
    // The player that would drain it is gone.
    runtime::MainThreadQueue::instance().clear();
    // Clearing the queue must release the waiting worker even though its task never ran.
    while (returned < 1)
        std::this_thread::yield();
    // A worker still waiting at the end is let go by terminate, which
    // joins it.
    Workers::run([&] {
        performSelectorOnMainThread([&] { ran = true; }, true);
        ++returned;
    });
    // terminate releases and joins the second waiting worker. Afterwards both workers have
    // returned, neither task has run, and no worker is pending.
    UIApplication::terminate();
    EXPECT_EQ(returned, 2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Workers::pending(), 0);
    // Drops whatever is still queued, because the queue is a single shared instance.
    runtime::MainThreadQueue::instance().clear();
}

TEST_F(MainThreadThreadsTest, NotificationsArriveOnThePostingThread)
{
    launch();
    auto& center = NSNotificationCenter::defaultCenter();
    std::atomic<int> onWorker = 0;
    int observer = 0;
    int sender = 0;
    // Counts only calls made off the main thread with this sender, so four posts from worker
    // threads give four.
    center.addObserver(&observer, [&](const NSNotification& n) {
        if (!MainThread::isMainThread() && n.object == &sender)
            ++onWorker;
    }, "changed", nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] { center.postNotificationName("changed", &sender); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(onWorker, 4);
    center.removeObserver(&observer);
    // After removeObserver, a post from the main thread changes nothing.
    center.postNotificationName("changed", &sender);
    EXPECT_EQ(onWorker, 4);
}

TEST_F(AnalyticsThreadsTest, ParametersSavedByOneRunAreReadAtTheNextStart)
{
    writeFile(configFolder() / "online-parameters.json", R"({"popup_promotion": "on", "adId": "a1"})");
    // The held gate stops the update at the load named "online parameters" until release, so the
    // test can check the values while that load is in flight.
    auto gate = std::make_shared<HeldLoadGate>();
    LoadGate::setCurrent(gate);

    // First run: nothing saved yet; the update is held in flight.
    launch();
    Analytics::startWithAppkey("0123456789abcdef01234567", 0, std::nullopt);
    Analytics::updateOnlineConfig();
    EXPECT_FALSE(Analytics::getConfigParams("popup_promotion"));
    EXPECT_EQ(gate->waitUntilReached(1), std::vector<std::string> { "online parameters" });
    // Draining the main-thread queue while the load is still held must not publish any value.
    runtime::MainThreadQueue::instance().drain();
    EXPECT_FALSE(Analytics::getConfigParams("popup_promotion"));
    gate->release();
    ASSERT_TRUE(pumpUntil([] { return Analytics::getConfigParams("popup_promotion").has_value(); }));
    EXPECT_EQ(Analytics::getConfigParams("adId"), "a1");
    UIApplication::terminate();
    LoadGate::setCurrent(nullptr);

    // Next run: the saved values are there at once, before any update.
    writeFile(configFolder() / "online-parameters.json", R"({"popup_promotion": "off"})");
    launch();
    Analytics::startWithAppkey("0123456789abcdef01234567", 0, std::nullopt);
    EXPECT_EQ(Analytics::getConfigParams("popup_promotion"), "on");
    std::ifstream log(dataFolder() / "analytics.log");
    std::string first;
    std::getline(log, first);
    // The first line of the analytics log must carry the start event.
    EXPECT_NE(first.find("\"event\":\"start\""), std::string::npos);
}

TEST_F(AnalyticsThreadsTest, ABrokenFileKeepsTheValuesAndSaysWhatIsWrong)
{
    launch();
    runtime::LogCapture log;
    Analytics::startWithAppkey(std::nullopt, 0, std::nullopt);
    // The shipped defaults first.
    Analytics::updateOnlineConfig();
    // No config file exists yet, so this update ends with popup_promotion off and useOnlineAdId
    // no; the wait is on the latter appearing.
    ASSERT_TRUE(pumpUntil([] { return Analytics::getConfigParams("useOnlineAdId").has_value(); }));
    EXPECT_EQ(Analytics::getConfigParams("popup_promotion"), "off");
    EXPECT_EQ(Analytics::getConfigParams("useOnlineAdId"), "no");

    struct Case {
        const char* text;
        const char* fault;
    };
    // The cases are unparseable text, a top value that is not an object, and a member of the wrong
    // type. Each must log exactly one line naming the file and the fault, and the earlier values
    // stay.
    for (Case c : { Case { "{ broken", "not valid JSON" }, Case { "[1]", "should be a JSON object" },
                    Case { R"({"popup_promotion": 1})", "popup_promotion: should be a text" } }) {
        writeFile(configFolder() / "online-parameters.json", c.text);
        log.clear();
        Analytics::updateOnlineConfig();
        // The fault is said on the worker that reads the file, so the
        // lines are read only once it has ended.
        Workers::joinAll();
        // Drains after the join, so whatever the worker queued for the main thread has run before
        // the checks.
        runtime::MainThreadQueue::instance().drain();
        ASSERT_EQ(log.lines().size(), 1u) << c.text;
        EXPECT_NE(log.lines()[0].find((configFolder() / "online-parameters.json").string()), std::string::npos);
        EXPECT_NE(log.lines()[0].find(c.fault), std::string::npos) << log.lines()[0];
        EXPECT_EQ(Analytics::getConfigParams("popup_promotion"), "off");
    }
    // The saved copy is still the last good one.
    std::ifstream saved(dataFolder() / "online-parameters.json");
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The saved copy in the data folder still holds the defaults from the first good update.
    EXPECT_NE(text.find("\"useOnlineAdId\": \"no\""), std::string::npos);
}
