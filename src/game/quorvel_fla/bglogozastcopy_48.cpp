/*
 * Stops the logo clip at frame 315 (script index 314), so its long animation plays once.
 */
#include "game/quorvel_fla/bglogozastcopy_48.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void bglogozastcopy_48::construct()
{
    MovieClip::construct();
    addFrameScript(314, runtime::method<&bglogozastcopy_48::frame315>(this));
}

void bglogozastcopy_48::frame315()
{
    stop();
}

}
