#pragma once

#include "extension/native/Extensions/ANEDelegate.h"

#include <cstdint>
#include <memory>
#include <string>

namespace native {

// The keypad's feature object: offers "vk_ShowVirKeyBoard",
// "vk_HideVirKeyBoard" and "vk_Dispose", and makes keys that send their
// events on its context. The keys outlive it.
class VirKeyBoradANE : public ANEDelegate {
public:
    // initVirKeyBoardWithContext:
    static std::shared_ptr<VirKeyBoradANE> initVirKeyBoardWithContext(FREContext context);

    // addVirtualKey:keyCodeParam:locationParam:xOffsetParam:yOffsetParam:
    // places a key by the game's root view; always true.
    bool addVirtualKey(const std::string& imageName, uint32_t keyCode, uint32_t location, uint32_t xOffset, uint32_t yOffset);
    void ShowVirKeyBoard();
    void HideVirKeyBoard();
    void dispose();

    int getFunctionNum() override { return 3; }
    void registerFuncs(FRENamedFunction_* firstEntry) override;

    FREContext context() const { return m_fctx; }

private:
    explicit VirKeyBoradANE(FREContext context) : m_fctx(context) { }

    FREContext m_fctx;
};

}
