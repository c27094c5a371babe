#pragma once

#include <cstdint>
#include <vector>

namespace runtime {
class Renderer;
class Stage;
}

namespace app {

// Input the platform gathered, with pointer positions in the pixels of the
// device screen (the surface the stage is drawn on).
struct PlatformEvent {
    enum class Kind { Quit, PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, FocusGained, FocusLost };
    Kind kind = Kind::Quit;
    double x = 0;
    double y = 0;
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
    // Draws the stage and shows it.
    virtual void present(const runtime::Stage& stage, const runtime::Renderer& renderer) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // Lets ms milliseconds pass before the next frame.
    virtual void wait(double ms) = 0;
};

}
