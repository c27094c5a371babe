#include "app/KeyCodes.h"

namespace app {

namespace {

// SDL numbers the keys that type a character by that character and every
// other key by its scancode with this bit set (SDL_keycode.h). The numbers
// are repeated here so that this file builds without SDL; the key-code test
// checks them against SDL's own constants.
constexpr int32_t scancodeMask = 1 << 30;
constexpr int32_t fromScancode(int32_t scancode) { return scancode | scancodeMask; }

struct Entry {
    int32_t sdl;
    uint32_t runtime;
};

constexpr Entry table[] = {
    { '\b', 8 }, { '\t', 9 }, { '\r', 13 }, { 27, 27 }, { ' ', 32 }, { 127, 46 },
    { fromScancode(57), 20 },                          // Caps Lock
    { fromScancode(72), 19 },                          // Pause
    { fromScancode(73), 45 },                          // Insert
    { fromScancode(74), 36 },                          // Home
    { fromScancode(75), 33 },                          // Page Up
    { fromScancode(77), 35 },                          // End
    { fromScancode(78), 34 },                          // Page Down
    { fromScancode(79), 39 },                          // Right
    { fromScancode(80), 37 },                          // Left
    { fromScancode(81), 40 },                          // Down
    { fromScancode(82), 38 },                          // Up
    { fromScancode(84), 111 },                         // keypad /
    { fromScancode(85), 106 },                         // keypad *
    { fromScancode(86), 109 },                         // keypad -
    { fromScancode(87), 107 },                         // keypad +
    { fromScancode(88), 13 },                          // keypad Enter
    { fromScancode(98), 96 },                          // keypad 0
    { fromScancode(99), 110 },                         // keypad .
    { fromScancode(224), 17 }, { fromScancode(228), 17 }, // Control
    { fromScancode(225), 16 }, { fromScancode(229), 16 }, // Shift
    { fromScancode(226), 18 }, { fromScancode(230), 18 }, // Alt
    { ';', 186 }, { '=', 187 }, { ',', 188 }, { '-', 189 }, { '.', 190 }, { '/', 191 },
    { '`', 192 }, { '[', 219 }, { '\\', 220 }, { ']', 221 }, { '\'', 222 },
};

}

uint32_t runtimeKeyCode(int32_t key)
{
    if (key >= 'a' && key <= 'z')
        return static_cast<uint32_t>(key - 'a' + 'A');
    if (key >= '0' && key <= '9')
        return static_cast<uint32_t>(key);
    // F1 to F12 and keypad 1 to 9 lie in runs of scancodes.
    if (key >= fromScancode(58) && key <= fromScancode(69))
        return static_cast<uint32_t>(112 + key - fromScancode(58));
    if (key >= fromScancode(89) && key <= fromScancode(97))
        return static_cast<uint32_t>(97 + key - fromScancode(89));
    for (const auto& entry : table) {
        if (entry.sdl == key)
            return entry.runtime;
    }
    return 0;
}

}
