#pragma once

#include <map>
#include <optional>
#include <string>

namespace ios {

// The usage analytics client. Reporting appends events to analytics.log
// in the data folder. Online parameters are texts by key: when reporting
// starts, the values saved by the last successful update are loaded at
// once (none on a first run); an update reads online-parameters.json (the
// config folder's, else the shipped default in assets) on a worker, saves
// it for the next start and hands the values to the main thread. A broken
// or missing file keeps the values held so far and logs one line naming
// the file and the fault.
class Analytics {
public:
    // startWithAppkey:reportPolicy:channelId:
    static void startWithAppkey(const std::optional<std::string>& appKey, int reportPolicy,
                                const std::optional<std::string>& channelId);
    // Reads the parameters again, in the background.
    static void updateOnlineConfig();
    // getConfigParams: one parameter, or none.
    static std::optional<std::string> getConfigParams(const std::string& key);
    // Records an event in the log (after reporting started).
    static void event(const std::string& eventId);

    // Whether reporting has started, and the values held (for tests).
    static bool isStarted();
    static std::map<std::string, std::string> onlineParameters();
    // Forgets everything (the application ends).
    static void reset();
};

}
