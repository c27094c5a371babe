#pragma once

#include "ios/ScreenChanges.h"

#include "runtime/player/Player.h"
#include "runtime/player/PointerInput.h"
#include "runtime/render/Overlay.h"
#include "runtime/render/Renderer.h"

#include <vector>

namespace ios {

// Lays the running application's views over a player's stage: draws them
// as the renderer's overlay (in screen points), offers them each pointer
// event before the stage, and keeps keys from the stage while an alert,
// a presented controller or another root controller is up. Everything
// happens in the player's input and render phases, on the main thread.
class NativeScreen : public runtime::Overlay {
public:
    // Installs the overlay, the pointer hook and the key filter.
    static void connect(runtime::Player& player, runtime::Renderer& renderer);

    NativeScreen() = default;
    ~NativeScreen() override = default;
    NativeScreen(const NativeScreen&) = delete;
    NativeScreen& operator=(const NativeScreen&) = delete;

    // False also while a view covers the whole screen opaquely: the stage
    // could not be seen.
    bool showsStage() const override;
    void draw(cairo_t* cr, double width, double height, double pixelsPerPoint) override;
    // The areas the views marked since the last time (ScreenChanges), once
    // they are laid out and the spinners have turned; the whole screen the
    // first time and when the screen's size or scale changed. Nothing is
    // drawn or compared.
    std::vector<runtime::Rect> changedAreas(double width, double height, double pixelsPerPoint) override;

    // The pointer hook: true when the views take the event.
    static bool handlePointer(const runtime::PointerInput& input);
    // The key filter.
    static bool letsKeyThrough(uint32_t keyCode, bool down);

private:
    ScreenChanges m_changes;
    // The screen of the last time changes were asked for.
    double m_width = 0;
    double m_height = 0;
    double m_pixelsPerPoint = 0;
};

}
