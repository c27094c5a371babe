/*
 * Stops the clip at frame 8, which is registered at zero-based script index 7, so the animation
 * runs once and holds there.
 */
#include "game/quorvel_fla/_457687589860596356473568579684652365446Symbol8dsr_387.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _457687589860596356473568579684652365446Symbol8dsr_387::construct()
{
    MovieClip::construct();
    addFrameScript(7, runtime::method<&_457687589860596356473568579684652365446Symbol8dsr_387::frame8>(this));
}

void _457687589860596356473568579684652365446Symbol8dsr_387::frame8()
{
    stop();
}

}
