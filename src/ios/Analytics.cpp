/*
 * Keeps the analytics state: a started flag and a map of online parameters, both behind one mutex.
 * Starting writes a start entry to analytics.log in the data folder and loads the parameters that
 * the last update saved. After that, events are logged only while started. An update runs on a
 * worker thread, reads the user's or the shipped parameter file, saves a copy for the next start,
 * and hands the values to the main thread, which replaces the map. Reads take one value or a copy
 * of the map under the lock, and reset clears both.
 */
#include "ios/Analytics.h"

#include "ios/AppFolders.h"
#include "ios/LoadGate.h"
#include "ios/MainThread.h"
#include "ios/NSLog.h"
#include "ios/SettingsFile.h"
#include "ios/Workers.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>

namespace ios {

namespace {

// Guards started and parameters, which both the worker and the main thread reach; the file reads
// and writes happen outside it.
std::mutex stateMutex;
bool started = false;
std::map<std::string, std::string> parameters;

// The copy of the last update's values, or none without a data folder.
std::optional<std::filesystem::path> savedParametersPath()
{
    if (auto data = AppFolders::dataHome())
        return *data / "online-parameters.json";
    return std::nullopt;
}

using Parameters = std::map<std::string, std::string>;

// An object of texts; anything else is a fault, said in words.
runtime::Result<Parameters> parseParameters(const std::filesystem::path& path)
{
    auto json = SettingsFile::readObject(path);
    if (!json)
        return json.error();
    Parameters values;
    // The first member that is not a text ends the parse, so a partial map is never returned; an
    // empty object gives an empty map.
    for (auto& [key, value] : json.value().items()) {
        if (!value.is_string())
            return SettingsFile::fault(path, SettingsFile::member("$", key), "should be a text, not " + SettingsFile::shown(value));
        values[key] = value.get<std::string>();
    }
    return values;
}

// Adds one JSON line per entry; with no data folder, or a log that won't open, the entry is
// dropped without a word.
void appendLog(const nlohmann::json& entry)
{
    auto data = AppFolders::dataHome();
    if (!data)
        return;
    std::error_code ec;
    std::filesystem::create_directories(*data, ec);
    std::ofstream out(*data / "analytics.log", std::ios::app);
    if (out)
        out << entry.dump() << '\n';
}

// Writes the parameters beside the saved file, then moves them over it, so
// a failed write never loses the values of the last run.
bool saveParameters(const Parameters& values, std::string& fault)
{
    auto saved = savedParametersPath();
    // Without a data folder there is nothing to keep, and that counts as success.
    if (!saved)
        return true;
    std::filesystem::path path = *saved;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temporary = path;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json(values).dump(2) << '\n';
        if (!out) {
            fault = "cannot be written";
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        fault = "cannot be replaced: " + ec.message();
        return false;
    }
    return true;
}

}

void Analytics::startWithAppkey(const std::optional<std::string>& appKey, int reportPolicy,
                                const std::optional<std::string>& channelId)
{
    {
        std::lock_guard lock(stateMutex);
        started = true;
    }
    appendLog({ { "event", "start" },
                { "appKey", appKey ? nlohmann::json(*appKey) : nlohmann::json(nullptr) },
                { "reportPolicy", reportPolicy },
                { "channel", channelId ? nlohmann::json(*channelId) : nlohmann::json(nullptr) } });
    auto saved = savedParametersPath();
    // Without a copy saved by an earlier update, the map stays as it was.
    if (!saved || !AppFolders::isTaken(*saved))
        return;
    auto parsed = parseParameters(*saved);
    if (!parsed) {
        SettingsFile::report(*saved, parsed.error(), "the online parameters held so far stay");
        return;
    }
    std::lock_guard lock(stateMutex);
    parameters = std::move(parsed.value());
}

void Analytics::updateOnlineConfig()
{
    Workers::run([] {
        LoadGate::current()->pass("online parameters");
        // A fault in the user's file is said here, and the shipped values
        // serve.
        auto parsed = SettingsFile::userOrShipped<Parameters>("online-parameters.json", parseParameters);
        std::string saveFault;
        // saveParameters fails only after it has found a saved path, so dereferencing that path in
        // the capture below holds.
        if (parsed && !saveParameters(parsed.value(), saveFault)) {
            // The values still reach the game; only the next start misses them.
            MainThread::perform([saved = *savedParametersPath(), saveFault] {
                NSLog("%s: %s; the next start reads the parameters saved before", saved.c_str(), saveFault.c_str());
            }, MainThread::Wait::No);
        }
        // A failed read leaves the map held so far untouched; a good one replaces it whole, not
        // key by key.
        MainThread::perform([parsed = std::move(parsed)]() mutable {
            if (!parsed) {
                NSLog("%s; the online parameters held so far stay", parsed.message().c_str());
                return;
            }
            std::lock_guard lock(stateMutex);
            parameters = std::move(parsed.value());
        }, MainThread::Wait::No);
    });
}

std::optional<std::string> Analytics::getConfigParams(const std::string& key)
{
    std::lock_guard lock(stateMutex);
    auto it = parameters.find(key);
    if (it == parameters.end())
        return std::nullopt;
    return it->second;
}

void Analytics::event(const std::string& eventId)
{
    {
        std::lock_guard lock(stateMutex);
        // Events before a start, or after a reset, are not logged.
        if (!started)
            return;
    }
    appendLog({ { "event", eventId } });
}

bool Analytics::isStarted()
{
    std::lock_guard lock(stateMutex);
    return started;
}

std::map<std::string, std::string> Analytics::onlineParameters()
{
    std::lock_guard lock(stateMutex);
    // Returns a copy, so callers use it without holding the lock.
    return parameters;
}

void Analytics::reset()
{
    std::lock_guard lock(stateMutex);
    started = false;
    parameters.clear();
}

}
