#pragma once

#include "ios/AppFolders.h"
#include "runtime/script/Result.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace ios {

// The one way a settings file is read: the user's files in the config
// folder, the shipped defaults in assets, the saved online parameters and
// the promotion catalogues. read gives the file's JSON value, or one line
// "<file>: <what is wrong>"; a reader checks its own fields and says what
// is wrong with one through fault, as "<file>: $.units.u: <what is wrong>".
//
// Only regular files (after following links) are read: a folder, a named
// pipe, a device or a socket is named for what it is and never read, so
// nothing blocks on a pipe with no writer.
class SettingsFile {
public:
    // Larger files are refused unread: no settings file comes near this.
    static constexpr uintmax_t maximumSize = 1 << 20;
    // Deeper nesting is refused: no settings file nests more than a few
    // levels, and far deeper values cannot even be printed back.
    static constexpr int maximumDepth = 64;

    // The file's JSON value, of any type.
    static runtime::Result<nlohmann::json> read(const std::filesystem::path& file);
    // The file's JSON object; anything else is a fault at "$".
    static runtime::Result<nlohmann::json> readObject(const std::filesystem::path& file);

    // Reads a settings file by its path relative to the config folder and
    // assets with read (a path in, a runtime::Result<T> out): the user's
    // file when there is one; when that one is at fault, the fault is
    // reported and the shipped default is read in its place. A fault of
    // the shipped default, or of the user's file when nothing is shipped,
    // is the caller's to tell.
    template<typename T, typename Read>
    static runtime::Result<T> userOrShipped(const std::filesystem::path& relative, Read read)
    {
        std::filesystem::path shipped = AppFolders::assets() / relative;
        if (auto own = AppFolders::userSettingsFile(relative); own && AppFolders::isTaken(*own)) {
            runtime::Result<T> mine = read(*own);
            if (mine) {
                readCleanly(*own);
                return mine;
            }
            // With no default to fall back to, the fault is the caller's.
            if (!AppFolders::isTaken(shipped))
                return mine;
            report(*own, mine.error(), insteadUse(shipped));
        }
        return read(shipped);
    }
    // A JSON object and the file it was read from.
    struct Located {
        std::filesystem::path file;
        nlohmann::json json;
    };
    // userOrShipped with readObject.
    static runtime::Result<Located> readUserOrShipped(const std::filesystem::path& relative);

    // "using the defaults of <file> instead": what a report says when the
    // shipped defaults serve.
    static std::string insteadUse(const std::filesystem::path& defaults);

    // "<file>: <where>: <what>", or "<file>: <what>" when where is empty.
    static runtime::Failure fault(const std::filesystem::path& file, std::string_view where, std::string_view what);
    // The JSON path of a member: "$" and "portal" make "$.portal"; names
    // that are no plain word are quoted ($["unit id"]).
    static std::string member(std::string_view path, std::string_view name);
    // The JSON path of an element: "$" and 2 make "$[2]".
    static std::string element(std::string_view path, size_t index);
    // A value as it reads in a message: its JSON text, cut short when long.
    static std::string shown(const nlohmann::json& value);
    // "an object", "a text", "a number" ...: a JSON value's kind in words.
    static std::string kind(const nlohmann::json& value);

    // Logs a fault of a settings file in one line, "<fault>; <instead>",
    // where instead says what is used in its place. A file read again and
    // again (the advertisement settings at each load, a catalogue at each
    // page) says the same line once, until it reads cleanly (readCleanly)
    // or the reports are forgotten (the application ends). Any thread.
    static void report(const std::filesystem::path& file, const runtime::Failure& fault, std::string_view instead);
    static void readCleanly(const std::filesystem::path& file);
    static void forgetReports();
};

}
