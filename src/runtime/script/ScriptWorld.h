#pragma once

#include <functional>

namespace runtime {

// Class-level script state (a singleton, a tween engine's root timelines)
// lives in C++ statics, yet belongs to the one program that made it: a
// player. When that player ends, its script world ends with it, and the next
// player in the same process (a test after a test, a benchmark's next game)
// starts with every class uninitialised, as a freshly started program
// would. A class registers how to forget its state when it first makes it.
class ScriptWorld {
public:
    // forget runs once, when the current player ends. Script thread only.
    static void atEnd(std::function<void()> forget);
    // Runs what was registered, newest first, and forgets the list. What a
    // run registers belongs to the next world.
    static void end();
};

}
