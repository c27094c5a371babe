#pragma once

#include "support/CountingLoadGate.h"

// A load gate that holds every load until the test lets it go, so a test
// can see what happens while a load is in flight. Install it with
// ios::LoadGate::setCurrent; the application's shutdown opens it.
class HeldLoadGate : public CountingLoadGate {
public:
    HeldLoadGate()
        : CountingLoadGate("")
    {
    }

    // Lets the held loads, and all later ones, through.
    void release() { openForShutdown(); }
};
