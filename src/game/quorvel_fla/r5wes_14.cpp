/*
 * Stops the clip at frame 13 (script index 12), so it plays once.
 */
#include "game/quorvel_fla/r5wes_14.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void r5wes_14::construct()
{
    MovieClip::construct();
    addFrameScript(12, runtime::method<&r5wes_14::frame13>(this));
}

void r5wes_14::frame13()
{
    stop();
}

}
