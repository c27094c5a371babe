#pragma once

#include <functional>

namespace runtime {

// What one run of the program sets up lives in C++ statics, yet belongs to
// that run: the script classes' state (a singleton, a tween engine's root
// timelines), the native extensions registered and loaded for it, and
// through their finalizers the native side's own statics and function
// tables. When the player that runs the program ends (a GameSession ends
// with its player), its world ends with it, and the next player in the
// same process (a test after a test, a benchmark's next game) starts with
// every class uninitialised and no extension registered, as a freshly
// started program would. Whatever makes such state registers how to forget
// it when it first makes it.
class ScriptWorld {
public:
    // forget runs once, when the current world ends. Script thread only.
    static void atEnd(std::function<void()> forget);
    // Runs what was registered, newest first, and forgets the list. What a
    // run registers belongs to the next world.
    static void end();
};

}
