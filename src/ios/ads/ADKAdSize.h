#pragma once

#include "ios/CGGeometry.h"

namespace ios {

// The banner sizes the advertising client serves, in points.
struct ADKAdSize {
    CGSize size;

    // The phone banner, 320 by 50.
    static ADKAdSize banner() { return { { 320, 50 } }; }
    // The tablet banner, 728 by 90.
    static ADKAdSize leaderboard() { return { { 728, 90 } }; }
};

}
