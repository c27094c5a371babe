#pragma once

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
    ~NativeScreen() override;
    NativeScreen(const NativeScreen&) = delete;
    NativeScreen& operator=(const NativeScreen&) = delete;

    bool showsStage() const override;
    void draw(cairo_t* cr, double width, double height, double pixelsPerPoint) override;
    // The views keep no record of their changes, so their drawing is
    // compared instead: drawn on a clear picture of the screen and set
    // against the picture of the last time; the box of the pixels that
    // differ is the change.
    std::vector<runtime::Rect> changedAreas(double width, double height, double pixelsPerPoint) override;

    // The pointer hook: true when the views take the event.
    static bool handlePointer(const runtime::PointerInput& input);
    // The key filter.
    static bool letsKeyThrough(uint32_t keyCode, bool down);

private:
    // The views' picture the last time changes were asked for, and a
    // picture of the same size to draw the next one on.
    cairo_surface_t* m_pixels = nullptr;
    cairo_surface_t* m_spare = nullptr;
};

}
