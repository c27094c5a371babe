/*
 * Checks LeaderboardStore, which keeps scores in an SQLite file, takes reports from any thread,
 * runs each completion on its own writer thread, and lists each player's best score per board.
 * Tests wait through reportAndWait's promise or through waitUntilIdle before looking. They then
 * check the file directly: integrity runs SQLite's integrity check, storedScores reads the stored
 * values, and setAside finds the files a damaged store was moved to. The failure cases cover a
 * missing data folder, a folder blocked by a plain file, a write lock held by another connection,
 * a damaged file, and a child process killed while it reports.
 */
#include "ios/gamekit/LeaderboardStore.h"

#include "ios/gamekit/TempDataFolder.h"
#include "runtime/script/Log.h"

#include "support/StoredScores.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <future>
#include <random>
#include <semaphore>
#include <set>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ios;
using gamekit_test::TempDataFolder;

namespace {

constexpr const char* leaderboardId = "com.Kestrune.Trandle";

// Uses the player's name as both ID and alias, so listings can be checked against one name.
ScoreReport score(std::string player, int64_t value, std::string cat = leaderboardId)
{
    return { std::move(cat), player, player, value };
}

// Reports and waits for the completion; the error it gave, or null.
NSErrorPtr reportAndWait(LeaderboardStore& store, ScoreReport report)
{
    std::promise<NSErrorPtr> done;
    // The completion sets the promise from the writer thread; the caller blocks until then.
    store.report(std::move(report), [&](NSErrorPtr error) { done.set_value(error); });
    return done.get_future().get();
}


// Returns "ok" for a sound file, the check's first row otherwise, SQLite's message when the check
// cannot run, or "cannot open"; the read-write flag without create leaves a missing file missing.
std::string integrity(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            result = sqlite3_errmsg(db);
        // sqlite3_finalize and sqlite3_close_v2 accept null, so they run on every path.
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return result;
}

std::vector<std::filesystem::path> setAside(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    }
    // Sorting puts the moved store first, then its -shm and -wal copies, because those names only
    // add a suffix and -shm sorts before -wal.
    std::sort(found.begin(), found.end());
    return found;
}

}

TEST(LeaderboardStoreThreadsTest, TheDefaultFileFollowsXdgDataHome)
{
    TempDataFolder folder;
    EXPECT_EQ(LeaderboardStore::defaultFile(), folder.store());
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    ::setenv("HOME", folder.path().c_str(), 1);
    EXPECT_EQ(LeaderboardStore::defaultFile(), folder.path() / ".local/share/trandle/leaderboard.sqlite3");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(LeaderboardStore::defaultFile(), folder.path() / ".local/share/trandle/leaderboard.sqlite3");
}

// Without a data folder the store keeps nothing: a report fails with the
// reason, and nothing is written anywhere.
TEST(LeaderboardStoreThreadsTest, WithoutADataFolderScoresAreNotKept)
{
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // With neither variable set there is no default file at all.
    ASSERT_TRUE(LeaderboardStore::defaultFile().empty());
    LeaderboardStore store(LeaderboardStore::defaultFile());
    runtime::LogCapture log;
    auto error = reportAndWait(store, score("ann", 10));
    ASSERT_TRUE(error);
    EXPECT_NE(error->localizedDescription.find("no data folder to keep scores in"), std::string::npos) << error->localizedDescription;
    EXPECT_TRUE(store.bestPlayers(leaderboardId, 10).entries.empty());
}

TEST(LeaderboardStoreThreadsTest, ListsEachPlayersBestScoreRankedWithTiesByEarlierReport)
{
    TempDataFolder folder;
    {
        LeaderboardStore store(folder.store());
        // Best per player: ann 900, with the second 900 adding nothing; bob 700, with the later
        // 100 lower; cy 700; dee and ed one score each; zed on another board. bob and cy tie at
        // 700, and bob's came earlier, so bob ranks 4 and cy 5.
        const ScoreReport reports[] = {
            score("ann", 500), score("bob", 700), score("cy", 700), score("ann", 900),
            score("dee", 4294967295), score("bob", 100), score("ed", 9'000'000'000),
            score("ann", 900), score("zed", 5, "another.board"),
        };
        for (const auto& r : reports)
            ASSERT_EQ(reportAndWait(store, r), nullptr);
    }
    // A new store on the same file: the scores outlived the first.
    LeaderboardStore store(folder.store());
    auto listing = store.bestPlayers(leaderboardId);
    ASSERT_EQ(listing.error, "");
    struct Row {
        int rank;
        std::string player;
        int64_t value;
    };
    const Row expected[] = {
        { 1, "ed", 9'000'000'000 }, { 2, "dee", 4294967295 }, { 3, "ann", 900 }, { 4, "bob", 700 }, { 5, "cy", 700 },
    };
    ASSERT_EQ(listing.entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(listing.entries[i].rank, expected[i].rank);
        EXPECT_EQ(listing.entries[i].playerID, expected[i].player);
        EXPECT_EQ(listing.entries[i].alias, expected[i].player);
        EXPECT_EQ(listing.entries[i].value, expected[i].value);
    }
    EXPECT_EQ(store.bestPlayers("another.board").entries.size(), 1u);
    EXPECT_TRUE(store.bestPlayers("no.such.board").entries.empty());
}

TEST(LeaderboardStoreThreadsTest, ListsTheBestHundredPlayers)
{
    TempDataFolder folder;
    LeaderboardStore store(folder.store());
    // 105 reports of 0 to 104; the list stops at 100 players, so it runs from 104 down to 5.
    for (int i = 0; i < 105; ++i)
        store.report(score("p" + std::to_string(i), i), nullptr);
    store.waitUntilIdle();
    auto listing = store.bestPlayers(leaderboardId);
    ASSERT_EQ(listing.entries.size(), 100u);
    EXPECT_EQ(listing.entries.front().value, 104);
    EXPECT_EQ(listing.entries.back().value, 5);
    EXPECT_EQ(listing.entries.back().rank, 100);
}

TEST(LeaderboardStoreThreadsTest, AStoreNotMadeYetListsNothing)
{
    TempDataFolder folder;
    LeaderboardStore reader(folder.path() / "elsewhere" / "none.sqlite3");
    // The file is removed only after the store's start work is done, so the listing meets no file
    // at all.
    reader.waitUntilIdle();
    std::filesystem::remove(folder.path() / "elsewhere" / "none.sqlite3");
    auto listing = reader.bestPlayers(leaderboardId);
    EXPECT_EQ(listing.error, "");
    EXPECT_TRUE(listing.entries.empty());
}

// Reports from several threads at once: each lands once, and each
// completion runs on the writer thread, not on the thread that reported.
TEST(LeaderboardStoreThreadsTest, ReportsFromManyThreadsEachCompleteOnTheWriter)
{
    TempDataFolder folder;
    LeaderboardStore store(folder.store());
    std::mutex mutex;
    std::set<std::thread::id> completionThreads;
    std::atomic<int> failures = 0;
    std::vector<std::thread> reporters;
    // Four threads of 25 reports each; storedScores counts every stored score, not only each
    // player's best, so 100 means every report landed once.
    for (int t = 0; t < 4; ++t) {
        reporters.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) {
                store.report(score("t" + std::to_string(t), t * 100 + i), [&](NSErrorPtr error) {
                    // The completion thread is not the test's, hence the atomic counter and the
                    // guarded set.
                    if (error)
                        ++failures;
                    std::lock_guard lock(mutex);
                    completionThreads.insert(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& r : reporters)
        r.join();
    store.waitUntilIdle();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(completionThreads.size(), 1u);
    EXPECT_EQ(completionThreads.count(std::this_thread::get_id()), 0u);
    EXPECT_EQ(storedScores(folder.store()).size(), 100u);
}

TEST(LeaderboardStoreThreadsTest, AFolderThatCannotBeMadeFailsTheReport)
{
    TempDataFolder folder;
    // The data folder's place is taken by a plain file.
    gamekit_test::writeFile(folder.path() / "data" / "trandle", "not a folder");
    LeaderboardStore store(folder.store());
    NSErrorPtr error = reportAndWait(store, score("ann", 1));
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->localizedDescription.find(folder.store().string()), std::string::npos) << error->localizedDescription;
    EXPECT_EQ(gamekit_test::readFile(folder.path() / "data" / "trandle"), "not a folder");
}

// Another program holding the store's write lock keeps a report out: the
// report fails after the busy timeout, nothing stored earlier is lost, and
// the next report after the lock is gone is stored.
TEST(LeaderboardStoreThreadsTest, AStoreThatCannotBeWrittenFailsTheReportAndKeepsEarlierScores)
{
    TempDataFolder folder;
    LeaderboardStore store(folder.store());
    ASSERT_EQ(reportAndWait(store, score("ann", 10)), nullptr);
    ASSERT_EQ(reportAndWait(store, score("ann", 20)), nullptr);

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(folder.store().c_str(), &holder), SQLITE_OK);
    // An exclusive transaction on a second connection holds the write lock until the rollback
    // below.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    NSErrorPtr error = reportAndWait(store, score("ann", 30));
    ASSERT_NE(error, nullptr);
    EXPECT_NE(error->localizedDescription.find("cannot write"), std::string::npos) << error->localizedDescription;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // 30 never landed, the earlier scores stayed, and 40 is stored once the lock is gone.
    EXPECT_EQ(storedScores(folder.store()), (std::vector<int64_t> { 10, 20 }));
    EXPECT_EQ(reportAndWait(store, score("ann", 40)), nullptr);
    EXPECT_EQ(storedScores(folder.store()), (std::vector<int64_t> { 10, 20, 40 }));
    EXPECT_EQ(integrity(folder.store()), "ok");
}

// A file that is not a database, and one whose pages were scribbled over:
// each is moved aside with its companions, said in one log line, and a
// fresh store takes reports.
TEST(LeaderboardStoreThreadsTest, ADamagedStoreIsMovedAsideAndAFreshOneStarts)
{
    struct Case {
        const char* name;
        bool validHeader;
    };
    for (Case c : { Case { "not a database", false }, Case { "damaged pages", true } }) {
        SCOPED_TRACE(c.name);
        TempDataFolder folder;
        if (c.validHeader) {
            {
                // 300 reports fill the file past two 4096-byte pages; the store is destroyed
                // before the file is read, which relies on its queued reports being written by
                // then.
                LeaderboardStore store(folder.store());
                for (int i = 0; i < 300; ++i)
                    store.report(score("p" + std::to_string(i), i), nullptr);
            }
            // Keep the header page, scribble over the rest.
            std::string bytes = gamekit_test::readFile(folder.store());
            ASSERT_GT(bytes.size(), 8192u);
            // From byte 4096 on, every byte is overwritten with a pattern, leaving the first page
            // and its header intact.
            for (size_t i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(i * 7 + 3);
            gamekit_test::writeFile(folder.store(), bytes);
        } else {
            // 5000 bytes of x carry no database header.
            gamekit_test::writeFile(folder.store(), std::string(5000, 'x'));
        }
        // Marker texts let the moved companions be told apart afterwards.
        gamekit_test::writeFile(folder.store().string() + "-wal", "old wal");
        gamekit_test::writeFile(folder.store().string() + "-shm", "old shm");
        const std::string damaged = gamekit_test::readFile(folder.store());

        runtime::LogCapture log;
        {
            LeaderboardStore store(folder.store());
            ASSERT_EQ(reportAndWait(store, score("ann", 77)), nullptr);
            auto listing = store.bestPlayers(leaderboardId);
            ASSERT_EQ(listing.entries.size(), 1u);
            EXPECT_EQ(listing.entries[0].value, 77);
        }
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find(folder.store().string()), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("moved it aside"), std::string::npos) << log.lines()[0];

        auto aside = setAside(folder.store().parent_path());
        // The store and both companions are moved, and sorting gives the order store, -shm, -wal.
        ASSERT_EQ(aside.size(), 3u);
        EXPECT_TRUE(gamekit_test::readFile(aside[0]) == damaged);
        EXPECT_EQ(aside[1].string(), aside[0].string() + "-shm");
        EXPECT_EQ(aside[2].string(), aside[0].string() + "-wal");
        EXPECT_EQ(gamekit_test::readFile(aside[2]), "old wal");
        // The shared-memory index is SQLite's own cache, rebuilt by the
        // check of a file that looks like a database; only a file that is
        // none leaves it untouched.
        if (!c.validHeader) {
            EXPECT_EQ(gamekit_test::readFile(aside[1]), "old shm");
        }
        // The moved name keeps the .sqlite3 extension, so the damaged marker goes before it.
        EXPECT_EQ(aside[0].extension(), ".sqlite3");
        EXPECT_EQ(integrity(folder.store()), "ok");
    }
}

// A child process reports scores in a loop and prints each one once its
// completion has run; it is killed at a random moment. Every score it
// printed is in the store afterwards, and the store opens cleanly. Several
// rounds on the same store, each with its own seed.
TEST(LeaderboardStoreThreadsTest, ScoresCompletedBeforeAKillAreKept)
{
    TempDataFolder folder;
    // Each round's values start at base + seed * 1,000,000, so rounds do not overlap unless one
    // reports a million scores.
    const int64_t base = 4294967295;
    std::vector<int64_t> printed;
    for (unsigned seed : { 1u, 2u, 3u, 4u, 5u }) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves its loop; the parent ends it with SIGKILL.
        if (child == 0) {
            ::close(fds[0]);
            LeaderboardStore store(folder.store());
            std::counting_semaphore<8> inFlight(8);
            for (int64_t i = 0;; ++i) {
                // At most eight reports wait at once: acquire blocks until a completion releases a
                // slot.
                inFlight.acquire();
                int64_t value = base + seed * 1'000'000 + i;
                store.report(score("crash", value), [&inFlight, value, fd = fds[1]](NSErrorPtr error) {
                    // A value is printed only from its completion, so every printed value has
                    // completed; errors get a failed prefix that the parent rejects.
                    std::string line = (error ? "failed " : "") + std::to_string(value) + "\n";
                    // _exit ends the child at once if the pipe cannot be written, and the parent's
                    // SIGKILL check then fails.
                    if (::write(fd, line.data(), line.size()) < 0)
                        ::_exit(3);
                    inFlight.release();
                });
            }
        }
        ::close(fds[1]);

        // Reads what the child prints until the deadline or its end.
        std::string output;
        char buffer[4096];
        bool open = true;
        // Polls for the time left and appends what it reads to output; it stops at the deadline,
        // at end of pipe or a read error, or, when stopAtFirstLine is set, once a full line has
        // arrived.
        auto readUntil = [&](std::chrono::steady_clock::time_point deadline, bool stopAtFirstLine) {
            while (open && !(stopAtFirstLine && output.find('\n') != std::string::npos)) {
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    return;
                pollfd p { fds[0], POLLIN, 0 };
                if (::poll(&p, 1, int(left.count())) > 0) {
                    ssize_t n = ::read(fds[0], buffer, sizeof buffer);
                    if (n <= 0)
                        open = false;
                    else
                        output.append(buffer, size_t(n));
                }
            }
        };
        // The kill comes at a random moment once the child is writing.
        std::mt19937 random(seed);
        // It waits up to 20 seconds for the first line, so the kill comes only after at least one
        // score has completed.
        readUntil(std::chrono::steady_clock::now() + std::chrono::seconds(20), true);
        // Then it reads for a further 0 to 399 ms, drawn from a generator seeded with the round's
        // seed.
        readUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 400), false);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
        // With the child dead, the parent's read end gives what is left and then end of file.
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            output.append(buffer, size_t(n));
        ::close(fds[0]);

        size_t lines = 0;
        // Only complete lines count; a last line cut by the kill, without its newline, is ignored.
        for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = output.substr(start, end - start);
            ASSERT_EQ(line.find("failed"), std::string::npos) << line;
            printed.push_back(std::stoll(line));
            ++lines;
        }
        EXPECT_GT(lines, 0u) << "the child stored nothing before it was killed";

        // The file passes SQLite's check straight after the kill, before any store reopens it.
        EXPECT_EQ(integrity(folder.store()), "ok");
        runtime::LogCapture log;
        {
            LeaderboardStore reopened(folder.store());
            reopened.waitUntilIdle();
        }
        // Reopening logs nothing, so the killed store is not taken as damaged and moved aside.
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
        std::vector<int64_t> stored = storedScores(folder.store());
        std::set<int64_t> inStore(stored.begin(), stored.end());
        // printed gathers values over all rounds, so each round also checks every score completed
        // in earlier rounds.
        for (int64_t value : printed)
            ASSERT_TRUE(inStore.count(value)) << value << " was completed but is not in the store";
    }
}
