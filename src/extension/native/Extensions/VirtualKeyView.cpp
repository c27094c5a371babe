/*
 * Turns touches on one keypad button into status events. Touch-down queues "KeyDownEvent" and
 * touch-up-inside queues "KeyUpEvent", each carrying the key code as a decimal string, and both
 * events are logged.
 */
#include "extension/native/Extensions/VirtualKeyView.h"

#include "ios/NSLog.h"
#include "ios/UIImage.h"

namespace native {

namespace {

const uint8_t* text(const char* s) { return reinterpret_cast<const uint8_t*>(s); }

}

VirtualKeyView::VirtualKeyView(FREContext context, ios::CGRect frame, uint32_t keyCode, const std::string& imageName)
    : ios::UIButton(frame)
    , m_fctx(context)
    , m_keyCodeValue(keyCode)
{
    setOpaque(true);
    setImage(ios::UIImage::imageNamed(imageName), ios::UIControlStateNormal);
    // The key owns its actions, so they may hold it plainly.
    addTarget(this, [this] { handleKeyDownMsg(); }, ios::UIControlEventTouchDown);
    addTarget(this, [this] { handleKeyUpMsg(); }, ios::UIControlEventTouchUpInside);
}

void VirtualKeyView::handleKeyDownMsg()
{
    // Key code 13 is sent as "13"; the string lives until the dispatch call returns.
    std::string level = std::to_string(m_keyCodeValue);
    FREDispatchStatusEventAsync(m_fctx, text("KeyDownEvent"), text(level.c_str()));
    ios::NSLog("handleKeyDownMsg keyCode : %d", static_cast<int>(m_keyCodeValue));
}

void VirtualKeyView::handleKeyUpMsg()
{
    ios::NSLog("handleKeyUpMsg keyCode : %d", static_cast<int>(m_keyCodeValue));
    std::string level = std::to_string(m_keyCodeValue);
    FREDispatchStatusEventAsync(m_fctx, text("KeyUpEvent"), text(level.c_str()));
}

}
