/*
 * Exposes the on-screen keypad to the host runtime. Three native functions read the feature object
 * from their function data and forward to it. The object in turn forwards to the process-wide
 * VirtualKeyPad, which measures and shows keys over the key window's root view. The object's
 * context is given to each key it makes, so key events are sent on that context.
 */
#include "extension/native/Extensions/VirKeyBoradANE.h"

#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/VirtualKeyPad.h"

#include "ios/UIApplication.h"

namespace native {

namespace {

// UIApplication.sharedApplication.keyWindow.rootViewController.view, or
// null when any step is missing.
ios::UIView* rootView()
{
    auto* app = ios::UIApplication::sharedApplication();
    // Each link is checked before the next is used, so a missing window or root gives null.
    if (!app || !app->keyWindow() || !app->keyWindow()->rootViewController())
        return nullptr;
    return app->keyWindow()->rootViewController()->view().get();
}

const uint8_t* name(const char* s) { return reinterpret_cast<const uint8_t*>(s); }

}

// The native functions, file-local.
namespace VirKeyBoardANE {

// Each function ignores its arguments, returns null to the script, and does nothing without
// function data.
static FREObject ShowVirKeyBoard(FREContext, void* functionData, uint32_t, FREObject[])
{
    if (functionData)
        static_cast<VirKeyBoradANE*>(functionData)->ShowVirKeyBoard();
    return nullptr;
}

static FREObject HideVirKeyBoard(FREContext, void* functionData, uint32_t, FREObject[])
{
    if (functionData)
        static_cast<VirKeyBoradANE*>(functionData)->HideVirKeyBoard();
    return nullptr;
}

static FREObject dispose(FREContext, void* functionData, uint32_t, FREObject[])
{
    if (functionData)
        static_cast<VirKeyBoradANE*>(functionData)->dispose();
    return nullptr;
}

}

std::shared_ptr<VirKeyBoradANE> VirKeyBoradANE::initVirKeyBoardWithContext(FREContext context)
{
    return std::shared_ptr<VirKeyBoradANE>(new VirKeyBoradANE(context));
}

bool VirKeyBoradANE::addVirtualKey(const std::string& imageName, uint32_t keyCode, uint32_t location, uint32_t xOffset, uint32_t yOffset)
{
    // The game's screen orientation is passed as the key orientation; VirtualKeyPad places keys
    // only for orientations 0 and 1.
    VirtualKeyPad::addVirtualKey(rootView(), m_fctx, imageName, keyCode, static_cast<uint32_t>(getGameScreenOrientation()),
                                 location, xOffset, yOffset);
    // Returns true whatever the placement did.
    return true;
}

void VirKeyBoradANE::ShowVirKeyBoard() { VirtualKeyPad::ShowKeyPad(rootView()); }

void VirKeyBoradANE::HideVirKeyBoard() { VirtualKeyPad::HideKeyPad(); }

void VirKeyBoradANE::dispose() { VirtualKeyPad::Dispose(); }

// Writes three entries, matching getFunctionNum's count of 3; the caller must provide room for
// them. The runtime passes this object back to each function as its function data.
void VirKeyBoradANE::registerFuncs(FRENamedFunction_* firstEntry)
{
    firstEntry[0] = { name("vk_ShowVirKeyBoard"), this, &VirKeyBoardANE::ShowVirKeyBoard };
    firstEntry[1] = { name("vk_HideVirKeyBoard"), this, &VirKeyBoardANE::HideVirKeyBoard };
    firstEntry[2] = { name("vk_Dispose"), this, &VirKeyBoardANE::dispose };
}

}
