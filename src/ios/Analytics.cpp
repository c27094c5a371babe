#include "ios/Analytics.h"

#include "ios/AppFolders.h"
#include "ios/LoadGate.h"
#include "ios/MainThread.h"
#include "ios/NSLog.h"
#include "ios/Workers.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <sstream>

namespace ios {

namespace {

std::mutex stateMutex;
bool started = false;
std::map<std::string, std::string> parameters;

std::filesystem::path savedParametersPath() { return AppFolders::dataHome() / "online-parameters.json"; }

struct Parsed {
    std::map<std::string, std::string> values;
    std::string fault;
};

// An object of texts; anything else is a fault, said in words.
Parsed parseParameters(const std::filesystem::path& path)
{
    Parsed result;
    std::ifstream in(path);
    if (!in) {
        result.fault = "cannot be read";
        return result;
    }
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        result.fault = "is not valid JSON";
        return result;
    }
    if (!json.is_object()) {
        result.fault = "should be a JSON object of texts by name";
        return result;
    }
    for (auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            result.fault = key + ": should be a text";
            result.values.clear();
            return result;
        }
        result.values[key] = value.get<std::string>();
    }
    return result;
}

void appendLog(const nlohmann::json& entry)
{
    std::error_code ec;
    std::filesystem::create_directories(AppFolders::dataHome(), ec);
    std::ofstream out(AppFolders::dataHome() / "analytics.log", std::ios::app);
    if (out)
        out << entry.dump() << '\n';
}

// Writes the parameters beside the saved file, then moves them over it, so
// a failed write never loses the values of the last run.
bool saveParameters(const std::map<std::string, std::string>& values, std::string& fault)
{
    std::filesystem::path path = savedParametersPath();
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
    std::filesystem::path saved = savedParametersPath();
    std::error_code ec;
    if (!std::filesystem::exists(saved, ec))
        return;
    Parsed parsed = parseParameters(saved);
    if (!parsed.fault.empty()) {
        NSLog("%s: %s; the online parameters held so far stay", saved.c_str(), parsed.fault.c_str());
        return;
    }
    std::lock_guard lock(stateMutex);
    parameters = std::move(parsed.values);
}

void Analytics::updateOnlineConfig()
{
    Workers::run([] {
        LoadGate::current()->pass("online parameters");
        std::filesystem::path path = AppFolders::settingsFile("online-parameters.json");
        std::error_code ec;
        Parsed parsed;
        if (!std::filesystem::exists(path, ec))
            parsed.fault = "is missing";
        else
            parsed = parseParameters(path);
        std::string saveFault;
        if (parsed.fault.empty() && !saveParameters(parsed.values, saveFault)) {
            // The values still reach the game; only the next start misses them.
            MainThread::perform([saved = savedParametersPath(), saveFault] {
                NSLog("%s: %s; the next start reads the parameters saved before", saved.c_str(), saveFault.c_str());
            }, MainThread::Wait::No);
        }
        MainThread::perform([path, parsed = std::move(parsed)]() mutable {
            if (!parsed.fault.empty()) {
                NSLog("%s: %s; the online parameters held so far stay", path.c_str(), parsed.fault.c_str());
                return;
            }
            std::lock_guard lock(stateMutex);
            parameters = std::move(parsed.values);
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
    return parameters;
}

void Analytics::reset()
{
    std::lock_guard lock(stateMutex);
    started = false;
    parameters.clear();
}

}
