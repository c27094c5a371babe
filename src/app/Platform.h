#pragma once

#include <cstdint>
#include <vector>

namespace runtime {
class Renderer;
class Stage;
}

namespace app {

// Input the platform gathered, with pointer positions in the points of the
// device screen (its pixels divided by Platform::pixelsPerPoint). A press
// is followed by its drag (moves) and its release.
struct PlatformEvent {
    enum class Kind { Quit, PointerDown, PointerUp, PointerMove, PointerWheel, KeyDown, KeyUp, FocusGained, FocusLost };
    Kind kind = Kind::Quit;
    double x = 0;
    double y = 0;
    // PointerWheel: steps turned, positive to the right and away from the
    // user.
    double wheelX = 0;
    double wheelY = 0;
    uint32_t keyCode = 0; // the runtime's key code
};

enum class Cursor { Arrow, Hand };

// The edge between the game and the machine: collect input, show a frame,
// pass the time until the next one. The window backend does this with SDL;
// the headless backend has no input, shows nothing and lets time pass on
// the virtual clock at once.
class Platform {
public:
    virtual ~Platform() = default;

    // Appends the input gathered since the last call.
    virtual void pollEvents(std::vector<PlatformEvent>& events) = 0;
    // The size in pixels of the surface the stage is drawn on now.
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // How many of those pixels make a point of the device screen now.
    virtual double pixelsPerPoint() const { return 1; }
    // Draws the frame (the stage and its overlay) and shows it; the
    // renderer may repaint only what changed since the last frame it drew
    // (Renderer::renderChanged). Called from the player's render phase.
    virtual void present(const runtime::Stage& stage, runtime::Renderer& renderer) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // Lets ms milliseconds pass before the next frame.
    virtual void wait(double ms) = 0;
};

}
