/*
 * Serves every configuration getter from one table: the test replacement when set, else the
 * compiled-in values, built anew on each call. SetAdPosition and SetKeyPad are start-up helpers
 * that apply fixed layout values to an ad or keypad object.
 */
#include "extension/native/Extensions/GameConfig.h"

#include "extension/native/Extensions/AdANE.h"
#include "extension/native/Extensions/VirKeyBoradANE.h"

#include "ios/UIDevice.h"

namespace native {

namespace {

std::optional<GameConfigTable>& replacement()
{
    // A function-local static is made once, on first use, and keeps any replacement until it is
    // set back to none.
    static std::optional<GameConfigTable> table;
    return table;
}

GameConfigTable table()
{
    // Each getter copies a whole table, so a replacement takes effect on the very next call.
    return replacement() ? *replacement() : compiledGameConfig();
}

}

GameConfigTable compiledGameConfig()
{
    GameConfigTable compiled;
    // 0 is landscape, so the layouts swap the root view's frame width and height.
    compiled.gameScreenOrientation = 0;
    compiled.umengAppkey = TRANDLE_ANALYTICS_APPKEY;
    compiled.adwhirlAppkey = TRANDLE_BANNER_UNIT_ID;
    compiled.leaderBoardId = TRANDLE_LEADERBOARD_ID;
    // There is no second full-screen network in the built program.
    compiled.revMobAppId = std::nullopt;
    compiled.admobFullScreenId = TRANDLE_FULLSCREEN_UNIT_ID;
    compiled.popupPromotionAppkey = TRANDLE_PROMOTION_POPUP_APPKEY;
    compiled.featuredListAppkey = TRANDLE_PROMOTION_LIST_APPKEY;
    // Both switches are on only at exactly 1.
    compiled.useGameCenter = 1;
    compiled.useKeyPad = 1;
    return compiled;
}

void replaceGameConfigForTesting(std::optional<GameConfigTable> table)
{
    replacement() = std::move(table);
}

int getGameScreenOrientation() { return table().gameScreenOrientation; }
std::optional<std::string> getUmengAppkey() { return table().umengAppkey; }
std::optional<std::string> getAdwhirlAppkey() { return table().adwhirlAppkey; }
std::string getPopupPromotionAppkey() { return table().popupPromotionAppkey; }
std::string getFeaturedListAppkey() { return table().featuredListAppkey; }
std::optional<std::string> getLeaderBoardId() { return table().leaderBoardId; }
std::optional<std::string> getRevMobAppId() { return table().revMobAppId; }
std::optional<std::string> getAdmobFullScreenId() { return table().admobFullScreenId; }
int isUseGameCenter() { return table().useGameCenter; }
int isUseKeyPad() { return table().useKeyPad; }

void SetAdPosition(AdANE* ad)
{
    // A null ad is ignored.
    if (ad)
        ad->setPosition(2, 0.8f);
}

void SetKeyPad(VirKeyBoradANE* keypad)
{
    if (!keypad)
        return;
    // Location 1 is the bottom right corner, 0 the bottom left; offsets in
    // points from that corner's edges.
    struct Key {
        const char* tabletImage;
        const char* phoneImage;
        uint32_t keyCode;
        uint32_t location;
        uint32_t xOffset;
        uint32_t tabletYOffset;
        uint32_t phoneYOffset;
    };
    // Example: on a tablet, Up sits 10 points from the right edge and 140 from the bottom; on a
    // phone it sits 80 from the bottom. Down sits below it at 10. Space is at the bottom left.
    static constexpr Key keys[] = {
        { "resource/up2x.png", "resource/up.png", 38, 1, 10, 140, 80 },
        { "resource/down2x.png", "resource/down.png", 40, 1, 10, 10, 10 },
        { "resource/space2x.png", "resource/space.png", 32, 0, 10, 10, 10 },
    };
    // Any idiom other than the pad, a phone included, gets the phone pictures and offsets.
    bool tablet = ios::UIDevice::currentDevice().userInterfaceIdiom() == ios::UIUserInterfaceIdiomPad;
    for (const Key& key : keys)
        keypad->addVirtualKey(tablet ? key.tabletImage : key.phoneImage, key.keyCode, key.location, key.xOffset,
                              tablet ? key.tabletYOffset : key.phoneYOffset);
}

}
