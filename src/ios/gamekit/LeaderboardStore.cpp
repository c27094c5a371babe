/*
 * Keeps leaderboard scores in an SQLite file. Writes go through one worker thread: the constructor
 * starts it and queues an open, report() queues an open-and-insert whose completion runs on that
 * thread, and the destructor lets it finish every queued task before closing. A damaged file is
 * moved aside with its -wal and -shm companions under a stamped name and replaced by a fresh one.
 * bestPlayers reads on the caller's thread through its own connection.
 */
#include "ios/gamekit/LeaderboardStore.h"

#include "ios/AppFolders.h"
#include "ios/gamekit/GKError.h"
#include "runtime/script/Log.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>

namespace ios {

namespace {

constexpr int busyTimeoutMs = 2000;

// Each report is a new row, so a player can hold many scores per category; the index follows the
// order in which bestPlayers picks a player's best.
const char* const schema = R"sql(
CREATE TABLE IF NOT EXISTS scores (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    category TEXT NOT NULL,
    player_id TEXT NOT NULL,
    alias TEXT NOT NULL,
    value INTEGER NOT NULL,
    reported_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
CREATE INDEX IF NOT EXISTS scores_by_player ON scores (category, player_id, value DESC, id);
)sql";

// One prepared statement, finalised when it goes.
class Statement {
public:
    // m_code holds the result of the prepare and then of the last step, so code() after a failed
    // prepare gives the prepare's error.
    Statement(sqlite3* db, const char* sql) { m_code = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return m_code == SQLITE_OK; }
    int code() const { return m_code; }
    sqlite3_stmt* get() const { return m_stmt; }
    int step() { return m_code = sqlite3_step(m_stmt); }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_code = SQLITE_OK;
};

std::string describe(sqlite3* db, int code)
{
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return std::string(message ? message : sqlite3_errstr(code));
}

// What a check of the store found: nothing (an empty problem), or what is
// wrong; `damaged` tells a damaged file from one that could not be read.
struct Check {
    bool damaged = false;
    std::string problem;
};

// A file that does not start as a database does is not one, whatever its
// companions hold; this reads it before SQLite looks at those.
Check headerCheck(const std::filesystem::path& file)
{
    static constexpr char magic[] = "SQLite format 3";
    // A file that cannot be opened reads nothing and so passes this check.
    std::ifstream in(file, std::ios::binary);
    char header[sizeof magic] = {};
    in.read(header, sizeof header);
    if (in.gcount() == 0)
        return {}; // new or empty: SQLite makes it a database
    // The magic is 16 bytes with its closing NUL; a shorter file, such as a 10-byte one, or any
    // other first 16 bytes counts as damaged, not merely unreadable.
    if (in.gcount() < std::streamsize(sizeof header) || std::memcmp(header, magic, sizeof magic) != 0)
        return { true, "not a database" };
    return {};
}

std::string columnText(sqlite3_stmt* stmt, int column)
{
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool damagedCode(int code)
{
    // Extended result codes are on, so the primary code is the low eight bits; any corruption
    // variant still counts as damage.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utcStamp()
{
    std::time_t now = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%SZ", &utc);
    return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix)
{
    // Appends to the whole name, so the -wal companion of x.sqlite3 is x.sqlite3-wal, as SQLite
    // names it.
    return std::filesystem::path(file.string() + suffix);
}

// The store itself and the two files SQLite keeps beside it in WAL mode, moved aside together,
// main file first.
const char* const companions[] = { "", "-wal", "-shm" };

Check checkIntegrity(sqlite3* db)
{
    Statement check(db, "PRAGMA integrity_check");
    if (!check.prepared())
        return { damagedCode(check.code()), describe(db, check.code()) };
    std::string findings;
    int code;
    // A sound database answers with one row, ok; otherwise each row describes one problem and they
    // are joined with semicolons.
    while ((code = check.step()) == SQLITE_ROW) {
        std::string line = columnText(check.get(), 0);
        if (line == "ok")
            continue;
        if (!findings.empty())
            findings += "; ";
        findings += line;
    }
    // A step that fails as corruption counts as damage; a busy or I/O error only as unreadable, so
    // the file is left where it is.
    if (code != SQLITE_DONE)
        return { damagedCode(code), describe(db, code) };
    if (!findings.empty())
        return { true, "integrity check failed: " + findings };
    return {};
}

std::string execute(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK)
        return {};
    // sqlite3_exec's own message is preferred and then freed; without one the generic text for the
    // code stands.
    std::string text = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return text;
}

}

LeaderboardStore::LeaderboardStore(std::filesystem::path file)
    : m_file(std::move(file))
{
    m_writer = std::thread([this] { run(); });
    // Opening at once finds a damaged store at start, not at the first
    // report; a store that cannot be opened now is tried again then.
    post([this] { open(); });
}

LeaderboardStore::~LeaderboardStore()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_writer.join();
}

std::filesystem::path LeaderboardStore::defaultFile()
{
    if (auto data = AppFolders::dataHome())
        return *data / "leaderboard.sqlite3";
    return {};
}

std::filesystem::path LeaderboardStore::asideName(const std::filesystem::path& file, std::string_view stamp)
{
    // leaderboard.sqlite3 with stamp S becomes leaderboard.damaged-S.sqlite3 in the same folder.
    std::string name = file.stem().string() + ".damaged-" + std::string(stamp) + file.extension().string();
    return file.parent_path() / name;
}

void LeaderboardStore::report(ScoreReport score, Completion completion)
{
    post([this, score = std::move(score), completion = std::move(completion)] {
        // open() returns at once when a connection is kept. The error text, prefixed with the
        // file, goes both to the trace log and into the GKError the completion gets.
        std::string error = open();
        if (error.empty())
            error = write(score);
        NSErrorPtr result;
        if (!error.empty()) {
            std::string where = m_file.empty() ? std::string() : m_file.string() + ": ";
            runtime::trace("leaderboard: could not store a score: " + where + error);
            result = makeGKError(GKErrorCommunicationsFailure, where + error);
        }
        if (completion)
            completion(result);
    });
}

void LeaderboardStore::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    // Waits until the queue is empty and no task is running; a task queued meanwhile keeps it
    // waiting.
    m_idle.wait(lock, [this] { return m_tasks.empty() && !m_busy; });
}

void LeaderboardStore::post(Task task)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void LeaderboardStore::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Wakes only to stop or to work; while stopping it keeps taking tasks until the queue is
        // empty.
        m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
        if (m_tasks.empty()) {
            // Stopping, and everything handed over is done.
            closeConnection();
            return;
        }
        Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        m_busy = true;
        lock.unlock();
        task();
        // Dropped before retaking the lock, so what the task captured, such as a completion
        // handler, is destroyed outside it and before the store can report idle.
        task = nullptr;
        lock.lock();
        m_busy = false;
        if (m_tasks.empty())
            m_idle.notify_all();
    }
}

std::string LeaderboardStore::open()
{
    if (m_db)
        return {};
    if (m_file.empty())
        return "there is no data folder to keep scores in (HOME and XDG_DATA_HOME are unset or not absolute paths)";

    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    if (ec)
        return "cannot make the folder " + m_file.parent_path().string() + ": " + ec.message();

    // At most two tries: a damaged file found on the first is moved aside and the second opens a
    // fresh one; damage on the second gives up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            std::string why = describe(db, code);
            // A failed open may still hand back a connection, which must be closed.
            sqlite3_close_v2(db);
            return "cannot open the store: " + why;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, busyTimeoutMs);
        // Closing after a failed check must leave the -wal and -shm files
        // as they were, for the copy set aside.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        // The header is read first; the integrity check runs only on a file that starts as a
        // database.
        Check check = headerCheck(m_file);
        if (check.problem.empty())
            check = checkIntegrity(db);
        if (check.problem.empty()) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            std::string error = execute(db, "PRAGMA journal_mode=WAL");
            if (error.empty())
                error = execute(db, "PRAGMA synchronous=FULL");
            if (error.empty())
                error = execute(db, schema);
            if (error.empty()) {
                m_db = db;
                return {};
            }
            sqlite3_close_v2(db);
            return "cannot set up the store: " + error;
        }
        sqlite3_close_v2(db);
        // A problem that is not damage, such as a busy or unreadable file, is returned without
        // touching the file.
        if (!check.damaged || attempt > 0)
            return "cannot read the store: " + check.problem;

        // Keep the damaged file for whoever wants to look at it, and start
        // afresh in its place.
        std::filesystem::path aside = asideName(m_file, utcStamp());
        // A name already taken gets -2, -3 and so on after a fresh stamp, so an earlier copy set
        // aside is not overwritten.
        for (int n = 2; std::filesystem::exists(aside, ec); ++n)
            aside = asideName(m_file, utcStamp() + "-" + std::to_string(n));
        for (const char* suffix : companions) {
            std::filesystem::path from = withSuffix(m_file, suffix);
            if (!std::filesystem::exists(from, ec))
                continue;
            std::filesystem::rename(from, withSuffix(aside, suffix), ec);
            if (ec)
                return "the store is damaged (" + check.problem + ") and could not be moved aside: " + ec.message();
        }
        runtime::trace("leaderboard: " + m_file.string() + " is not a usable store (" + check.problem
                       + "); moved it aside to " + aside.string() + " and started a fresh one");
    }
    return "cannot open the store";
}

void LeaderboardStore::closeConnection()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

std::string LeaderboardStore::write(const ScoreReport& score)
{
    // Takes the write lock before the insert, waiting up to the busy timeout for another
    // connection.
    std::string error = execute(m_db, "BEGIN IMMEDIATE");
    if (!error.empty())
        return "cannot write the store: " + error;
    Statement insert(m_db, "INSERT INTO scores (category, player_id, alias, value) VALUES (?1, ?2, ?3, ?4)");
    if (insert.prepared()) {
        // SQLITE_TRANSIENT makes SQLite copy each text, and the explicit length binds it without
        // needing a terminator.
        sqlite3_bind_text(insert.get(), 1, score.category.data(), int(score.category.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 2, score.playerID.data(), int(score.playerID.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 3, score.alias.data(), int(score.alias.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert.get(), 4, score.value);
        insert.step();
    }
    // A failed prepare leaves its code here too, so it takes the same rollback path as a failed
    // step.
    if (insert.code() != SQLITE_DONE) {
        error = describe(m_db, insert.code());
        execute(m_db, "ROLLBACK");
        return "cannot write the store: " + error;
    }
    error = execute(m_db, "COMMIT");
    if (!error.empty()) {
        execute(m_db, "ROLLBACK");
        return "cannot write the store: " + error;
    }
    return {};
}

LeaderboardStore::Listing LeaderboardStore::bestPlayers(std::string_view category, int limit) const
{
    Listing listing;
    std::error_code ec;
    // No file yet means no scores and no error; opening without CREATE below does not make one.
    if (!std::filesystem::exists(m_file, ec))
        return listing;

    sqlite3* opened = nullptr;
    int code = sqlite3_open_v2(m_file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Closed once the statement below is finalised, whichever goes first.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close_v2);
    sqlite3* db = opened;
    if (code != SQLITE_OK) {
        listing.error = m_file.string() + ": " + describe(db, code);
        return listing;
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    execute(db, "PRAGMA query_only=1");

    // Each player's best score is the highest, and of equal ones the first
    // reported; players are ranked by it, the earlier report first.
    Statement query(db, R"sql(
        SELECT player_id, alias, value FROM (
            SELECT player_id, alias, value, id,
                   row_number() OVER (PARTITION BY player_id ORDER BY value DESC, id) AS n
            FROM scores WHERE category = ?1)
        WHERE n = 1 ORDER BY value DESC, id LIMIT ?2)sql");
    if (!query.prepared()) {
        // A store made but not yet set up has no table to read.
        if (std::string(sqlite3_errmsg(db)).find("no such table") == std::string::npos)
            listing.error = m_file.string() + ": " + describe(db, query.code());
        return listing;
    }
    sqlite3_bind_text(query.get(), 1, category.data(), int(category.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(query.get(), 2, limit);
    while (query.step() == SQLITE_ROW) {
        LeaderboardEntry entry;
        // Ranks count the rows returned, so equal scores still get distinct ranks: if B reported
        // 70 before A did, B is 1 and A is 2.
        entry.rank = int(listing.entries.size()) + 1;
        entry.playerID = columnText(query.get(), 0);
        entry.alias = columnText(query.get(), 1);
        entry.value = sqlite3_column_int64(query.get(), 2);
        listing.entries.push_back(std::move(entry));
    }
    if (query.code() != SQLITE_DONE) {
        // A failure part way discards what was read, so the screen shows only the error.
        listing.entries.clear();
        listing.error = m_file.string() + ": " + describe(db, query.code());
    }
    return listing;
}

}
