#pragma once

#include "ios/UIButton.h"
#include "runtime/extension/NativeExtension.h"

#include <cstdint>
#include <string>

namespace native {

// One key of the on-screen keypad: a button with a bundle picture that
// queues "KeyDownEvent" when pressed and "KeyUpEvent" when released inside,
// with its key code in decimal, on the context it was made with.
class VirtualKeyView : public ios::UIButton {
public:
    // initVirtualKeyWithFrame:Frame:keyCodeParam:imageParam:
    VirtualKeyView(FREContext context, ios::CGRect frame, uint32_t keyCode, const std::string& imageName);

    uint32_t m_keyCode() const { return m_keyCodeValue; }
    void setM_keyCode(uint32_t keyCode) { m_keyCodeValue = keyCode; }

    // Touch-down: queues the key-down, then logs it.
    void handleKeyDownMsg();
    // Touch-up-inside (and the hide of a held key): logs, then queues the
    // key-up.
    void handleKeyUpMsg();

private:
    FREContext m_fctx;
    uint32_t m_keyCodeValue;
};

}
