#pragma once

#include "extension/native/Extensions/VirtualKeyView.h"

#include <memory>
#include <vector>

namespace native {

// The keypad's keys, process-wide as on the device, where a process plays
// one run of the program: made and placed once, then shown over the game's
// view and hidden again, until the extension ends (Release). Main thread
// only.
class VirtualKeyPad {
public:
    using KeyList = std::vector<std::shared_ptr<VirtualKeyView>>;

    // addVirtualKey:frectx:imageParam:keyCodeParam:gameOrientationParam:
    // locationParam:xOffsetParam:yOffsetParam: makes one key, placed by the
    // measuring view's frame, and appends it to the list; no view holds it.
    static void addVirtualKey(ios::UIView* view, FREContext context, const std::string& imageName, uint32_t keyCode,
                              uint32_t orientation, uint32_t location, uint32_t xOffset, uint32_t yOffset);
    // Adds every key to the view, in list order, each brought to the front.
    static void ShowKeyPad(ios::UIView* view);
    // Sends the key-up of a key held down, then takes every key off the
    // screen.
    static void HideKeyPad();
    // Forgets the keys; they stay wherever they are.
    static void Dispose();
    // As the extension ends: takes every key off the screen, without a
    // key-up, and forgets them; the keypad is as before its first key.
    static void Release();

    // The keys (null before the first and after Dispose) and whether they
    // are shown.
    static const std::shared_ptr<KeyList>& keyList() { return pKeyList; }
    static bool isEnabled() { return isKeyPadEnable; }

private:
    static inline std::shared_ptr<KeyList> pKeyList;
    static inline bool isKeyPadEnable = false;
};

}
