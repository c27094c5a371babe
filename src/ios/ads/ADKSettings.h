#pragma once

#include "runtime/script/Result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ios {

// What the advertising client serves without a network: house
// advertisements for our own games, drawn into assets/ads/ (one folder per
// game), and which units fill and which fail.
//
// The defaults are assets/ads/ads.json; $XDG_CONFIG_HOME/trandle/ads.json
// may set "banner" and "fullScreen" ("fill" or "fail") and, per unit
// identifier, "units": { "<unit id>": "fill" | "fail" }. A unit's own entry
// wins over its format's. A unit that fills shows the house advertisement
// its identifier picks: the same identifier always picks the same game.
class ADKSettings {
public:
    enum class Format { Banner, FullScreen };
    enum class Fill { Fill, Fail };

    // Reads the catalogue in adsFolder and then the user's file, unless
    // that is empty. A fault in either is "<file>: <JSON path>: <what is
    // wrong>".
    static runtime::Result<ADKSettings> load(const std::filesystem::path& adsFolder, const std::filesystem::path& userFile);

    // The settings the client uses for a load: the ones a test installed,
    // else read afresh from the assets folder and the user's config folder
    // (ios::AppFolders), so a change to the user's file counts from the
    // next load. A broken user file is said in one log line (once, not at
    // every load) and the defaults serve; broken defaults leave every unit
    // failing.
    static ADKSettings current();
    // Installs settings for every later load (tests); std::nullopt goes
    // back to reading the files.
    static void setCurrent(std::optional<ADKSettings> settings);

    bool fills(Format format, const std::string& unitId) const;
    // The picture of the unit's house advertisement for a banner of the
    // given size in points, or a full screen of that shape; nothing when
    // the unit has no identifier or the catalogue no game or no picture of
    // that size.
    std::optional<std::filesystem::path> creative(Format format, const std::string& unitId,
                                                  double width, double height) const;

    const std::vector<std::string>& houseAds() const { return m_houseAds; }

private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_houseAds;
    Fill m_banner = Fill::Fill;
    Fill m_fullScreen = Fill::Fill;
    std::map<std::string, Fill> m_units;
};

}
