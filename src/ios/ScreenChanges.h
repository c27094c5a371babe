#pragma once

#include "ios/CGGeometry.h"

#include <vector>

namespace ios {

// Where the views' drawing on the screen changed. The views mark, in
// landscape screen points, the area they drew on before a change and the
// one they draw on after it; every reader (one per screen the views are
// drawn on) takes what was marked since it last took, so an unchanged
// screen costs its reader nothing. Main thread only.
class ScreenChanges {
public:
    // What a reader takes.
    struct Taken {
        // The whole screen may have changed (the application started or
        // ended, or more was marked than is worth keeping apart).
        bool everything = false;
        std::vector<CGRect> areas;
    };

    ScreenChanges();
    ~ScreenChanges();
    ScreenChanges(const ScreenChanges&) = delete;
    ScreenChanges& operator=(const ScreenChanges&) = delete;

    // Marks an area for every reader; an empty one marks nothing.
    static void mark(const CGRect& area);
    // Marks the whole screen for every reader.
    static void markEverything();
    // Whether anyone reads the marks (else working out an area is wasted).
    static bool hasReaders();

    // What was marked since the last take.
    Taken take();

private:
    void add(const CGRect& area);

    Taken m_marked;
};

}
