#pragma once

#include "ios/NSError.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;

namespace ios {

// One score as the leaderboard service records it.
struct ScoreReport {
    std::string category;
    std::string playerID;
    std::string alias;
    int64_t value = 0;
};

// One row of a leaderboard: a player's best score in a category.
struct LeaderboardEntry {
    int rank = 0;
    std::string playerID;
    std::string alias;
    int64_t value = 0;
};

// The leaderboard service's scores on disk, in one SQLite file.
//
// One writer thread owns the writing connection and handles reports one at
// a time, each in its own transaction, durable (WAL, synchronous=FULL)
// before its completion runs on that thread. A store that cannot be opened
// or written fails the report and is left as it is. A file that is not a
// database, or fails its integrity check when opened, is moved aside with
// its -wal and -shm files under a dated name, and a fresh store starts.
// Readers use connections of their own, from any thread.
class LeaderboardStore {
public:
    using Completion = std::function<void(NSErrorPtr)>;

    // Starts the writer, which opens (and if need be sets aside) the file
    // at once; reports handed over later queue behind that.
    explicit LeaderboardStore(std::filesystem::path file);
    // Writes the reports still queued, runs their completions, then stops
    // the writer.
    ~LeaderboardStore();

    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    // leaderboard.sqlite3 in the data folder (AppFolders::dataHome), or
    // empty without one: a store of no file keeps nothing and fails every
    // report.
    static std::filesystem::path defaultFile();

    const std::filesystem::path& file() const { return m_file; }

    // Any thread. The completion runs on the writer thread once the score
    // is stored, with null, or with the error that kept it out.
    void report(ScoreReport score, Completion completion);

    // Any thread but the writer's: returns once every report handed over
    // before the call has been written or failed and its completion has
    // returned.
    void waitUntilIdle();

    struct Listing {
        std::vector<LeaderboardEntry> entries;
        // Empty when the store could be read; a store not made yet reads
        // as empty without an error.
        std::string error;
    };
    // Any thread: each player's best score in the category, best first,
    // ties ordered by the earlier report, at most `limit` players.
    Listing bestPlayers(std::string_view category, int limit = 100) const;

    // The name a damaged store is moved aside to (its -wal and -shm
    // follow with those suffixes): "<stem>.damaged-<UTC date and time><ext>".
    static std::filesystem::path asideName(const std::filesystem::path& file, std::string_view stamp);

private:
    using Task = std::function<void()>;

    void post(Task task);
    void run();
    // Writer thread: opens the connection when there is none; an empty
    // text when it is open.
    std::string open();
    void closeConnection();
    std::string write(const ScoreReport& score);

    const std::filesystem::path m_file;
    sqlite3* m_db = nullptr; // writer thread only

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Task> m_tasks;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_writer;
};

}
