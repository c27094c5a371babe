#pragma once

#include <cstdint>

namespace app {

// Maps an SDL key (an SDL_Keycode value) to the key code the runtime puts in
// a KeyboardEvent: Up 38, Down 40, Space 32, letters their capital letter's
// code, keypad minus 109. Returns 0 for a key the runtime has no code for.
// Kept free of SDL so it can be tested without a window.
uint32_t runtimeKeyCode(int32_t sdlKeycode);

}
