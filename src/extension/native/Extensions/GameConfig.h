#pragma once

#include <optional>
#include <string>

namespace native {

class AdANE;
class VirKeyBoradANE;

// The native half's build-time configuration: plain functions over a table
// fixed when the program is built (CMake settings TRANDLE_ANALYTICS_APPKEY,
// TRANDLE_BANNER_UNIT_ID, TRANDLE_FULLSCREEN_UNIT_ID, TRANDLE_LEADERBOARD_ID),
// and the start-up set-up functions beside them.

// 0: landscape. The layouts then take the root view's frame height as the
// horizontal extent and its width as the vertical one.
int getGameScreenOrientation();
// The analytics application key: 24 hexadecimal digits.
std::optional<std::string> getUmengAppkey();
// The banner's ad unit identifier: a two-character prefix and 13
// hexadecimal digits.
std::optional<std::string> getAdwhirlAppkey();
// The promotion application keys (24 hexadecimal digits each, CMake
// settings TRANDLE_PROMOTION_POPUP_APPKEY and TRANDLE_PROMOTION_LIST_APPKEY):
// the more-games pop-up's and the full-screen list's.
std::string getPopupPromotionAppkey();
std::string getFeaturedListAppkey();
// The leaderboard's category, the application identifier.
std::optional<std::string> getLeaderBoardId();
// None: no second full-screen network.
std::optional<std::string> getRevMobAppId();
// The full-screen advertisement's unit identifier, of the banner's form.
std::optional<std::string> getAdmobFullScreenId();
// The feature switches; on only when exactly 1.
int isUseGameCenter();
int isUseKeyPad();

// The values behind the getters.
struct GameConfigTable {
    int gameScreenOrientation = 0;
    std::optional<std::string> umengAppkey;
    std::optional<std::string> adwhirlAppkey;
    std::optional<std::string> leaderBoardId;
    std::optional<std::string> revMobAppId;
    std::optional<std::string> admobFullScreenId;
    std::string popupPromotionAppkey;
    std::string featuredListAppkey;
    int useGameCenter = 1;
    int useKeyPad = 1;
};

// The table compiled into the program.
GameConfigTable compiledGameConfig();
// For tests only: the getters read this table instead of the compiled-in
// one until it is put back with none.
void replaceGameConfigForTesting(std::optional<GameConfigTable> table);

// The first banner: top right (code 2) at opacity 0.8; nothing when given
// none.
void SetAdPosition(AdANE* ad);

// Adds the Up, Down and Space keys to the keypad, with the tablet's or the
// phone's pictures and offsets; nothing when given none.
void SetKeyPad(VirKeyBoradANE* keypad);

}
