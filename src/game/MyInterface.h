#pragma once

#include "extension/nativeas/Bundle.h"

#include "runtime/events/EventDispatcher.h"
#include "runtime/display/Stage.h"

#include <cstdint>
#include <memory>

// The game's only way to the native services: a lazily made singleton that
// builds the extension on its first use, keeps the Bundle's feature
// objects, and turns the on-screen keypad's notices into keyboard events
// on the stage.
class MyInterface : public runtime::EventDispatcher {
public:
    // Banner positions, the same codes as Ad's.
    static constexpr int32_t LT = com::air::nativeas::Ad::AD_POSITION_LEFT_TOP;
    static constexpr int32_t CT = com::air::nativeas::Ad::AD_POSITION_CENTER_TOP;
    static constexpr int32_t RT = com::air::nativeas::Ad::AD_POSITION_RIGHT_TOP;
    static constexpr int32_t LB = com::air::nativeas::Ad::AD_POSITION_LEFT_BOTTOM;
    static constexpr int32_t CB = com::air::nativeas::Ad::AD_POSITION_CENTER_BOTTOM;
    static constexpr int32_t RB = com::air::nativeas::Ad::AD_POSITION_RIGHT_BOTTOM;

    std::string className() const override { return "MyInterface"; }

    // The facade, made on first use. Without an extension context the
    // construction fails with the null-reference error, the singleton stays
    // unset and each later use fails the same way.
    static std::shared_ptr<MyInterface> instance();

    void construct();

    // The stage that receives the keypad's key events.
    void myStage(const runtime::StagePtr& stage);

    // A negative score goes to the leaderboard as its unsigned 32-bit
    // value; 0 is not submitted.
    void submitScore(int32_t score);
    void moreGame();
    void highScore();
    void showKeyBord();
    void hidKeyBord();
    // The code is passed on unchanged.
    void setAdPos(int32_t pos);

private:
    void status(const std::string& level);
    void interfaceKeyUp(int32_t keyCode);
    void interfaceKeyDown(int32_t keyCode);
    void dispatchKey(const char* type, int32_t keyCode);

    static inline std::shared_ptr<MyInterface> _instance;

    std::shared_ptr<com::air::nativeas::Bundle> _extension;
    std::shared_ptr<com::air::nativeas::VirKeyManager> _vkm;
    std::shared_ptr<com::air::nativeas::GameCenter> _gc;
    std::shared_ptr<com::air::nativeas::GameStatus> _gs;
    std::shared_ptr<com::air::nativeas::UmUPF> _uu;
    std::shared_ptr<com::air::nativeas::Ad> _ad;
    runtime::StagePtr _myStage;
};
