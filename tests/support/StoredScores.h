#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <vector>

// The score values in a leaderboard store's file, in the order they were
// written, read straight from the file; empty when it cannot be read.
inline std::vector<int64_t> storedScores(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    std::vector<int64_t> values;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM scores ORDER BY id", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                values.push_back(sqlite3_column_int64(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return values;
}
