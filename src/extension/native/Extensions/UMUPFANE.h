#pragma once

#include "extension/native/Extensions/ANEDelegate.h"
#include "ios/UIAlertViewDelegate.h"

#include <memory>

namespace native {

// The promotion feature: starts usage analytics, offers the more-games
// pop-up at start when the online switch "popup_promotion" is "on", and
// opens the full-screen more-games list for "View More" and for the native
// function "ShowFeaturedGame".
class UMUPFANE : public ANEDelegate,
                 public ios::UIAlertViewDelegate,
                 public std::enable_shared_from_this<UMUPFANE> {
public:
    // Starts analytics reporting and asks for the online parameters.
    static std::shared_ptr<UMUPFANE> init();

    // Shows the pop-up when the online switch says "on".
    void StartCheckPopup();
    // "View More" (index 1) opens the full-screen list.
    void didDismissWithButtonIndex(ios::UIAlertView& alertView, int buttonIndex) override;
    // Opens the full-screen list; whether it opened.
    bool ShowFeaturedGames();

    int getFunctionNum() override;
    void registerFuncs(FRENamedFunction_* first) override;

private:
    UMUPFANE() = default;
};

}
