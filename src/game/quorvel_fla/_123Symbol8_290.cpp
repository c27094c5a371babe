/*
 * Stops the clip at frame 13 (script index 12), so it plays through once.
 */
#include "game/quorvel_fla/_123Symbol8_290.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _123Symbol8_290::construct()
{
    MovieClip::construct();
    addFrameScript(12, runtime::method<&_123Symbol8_290::frame13>(this));
}

void _123Symbol8_290::frame13()
{
    stop();
}

}
