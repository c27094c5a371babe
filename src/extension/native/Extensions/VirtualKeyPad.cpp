/*
 * Keeps the keypad's keys in one shared list with a shown flag. addVirtualKey makes and places
 * keys, and ShowKeyPad and HideKeyPad move them on and off a view. Dispose drops the list, while
 * Release takes the keys off the screen and resets both the list and the flag.
 */
#include "extension/native/Extensions/VirtualKeyPad.h"

#include "ios/UIDevice.h"

#include <utility>

namespace native {

void VirtualKeyPad::addVirtualKey(ios::UIView* view, FREContext context, const std::string& imageName, uint32_t keyCode,
                                  uint32_t orientation, uint32_t location, uint32_t xOffset, uint32_t yOffset)
{
    // Keys are 128 points square on a tablet and 64 elsewhere.
    double s = ios::UIDevice::currentDevice().userInterfaceIdiom() == ios::UIUserInterfaceIdiomPad ? 128 : 64;
    auto key = std::make_shared<VirtualKeyView>(context, ios::CGRectMake(0, 0, s, s), keyCode, imageName);
    ios::CGRect measured = view ? view->frame() : ios::CGRectZero;
    double W = measured.size.width, H = measured.size.height;
    double dx = xOffset, dy = yOffset;
    double x = 0, y = 0;
    // Only orientations 0 and 1 with location 0 (offset from the left) or 1 (offset from the
    // right) are placed; anything else leaves the key at (0, 0). Example: orientation 1, location
    // 1, a 320×480 view, a 64-point key and offsets 10 and 20 give (246, 396).
    if (orientation == 0 && (location == 0 || location == 1)) {
        // Landscape: the root view's frame is given in portrait terms, so
        // its height is the horizontal extent.
        x = location == 1 ? H - s - dx : dx;
        y = W - s - dy;
    } else if (orientation == 1 && (location == 0 || location == 1)) {
        x = location == 1 ? W - s - dx : dx;
        y = H - s - dy;
    }
    key->setFrame(ios::CGRectMake(x, y, s, s));
    if (!pKeyList)
        pKeyList = std::make_shared<KeyList>();
    pKeyList->push_back(std::move(key));
}

void VirtualKeyPad::ShowKeyPad(ios::UIView* view)
{
    // Does nothing without keys or when they are already shown, so no key is added twice.
    if (!pKeyList || isKeyPadEnable)
        return;
    if (view) {
        for (auto& key : *pKeyList) {
            view->addSubview(key);
            view->bringSubviewToFront(key);
        }
    }
    isKeyPadEnable = true;
}

void VirtualKeyPad::HideKeyPad()
{
    if (!isKeyPadEnable)
        return;
    if (auto keys = pKeyList) {
        for (auto& key : *keys) {
            // A key still held down gets its key-up first, so the game does not see it stuck down.
            if (key->isTouchInside())
                key->handleKeyUpMsg();
            key->removeFromSuperview();
        }
    }
    isKeyPadEnable = false;
}

void VirtualKeyPad::Dispose()
{
    pKeyList.reset();
}

void VirtualKeyPad::Release()
{
    // The list is emptied first, then each key it held is taken off the screen.
    if (auto keys = std::exchange(pKeyList, nullptr)) {
        for (auto& key : *keys)
            key->removeFromSuperview();
    }
    isKeyPadEnable = false;
}

}
