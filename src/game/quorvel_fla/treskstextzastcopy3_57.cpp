/*
 * Registers a script at frame index 30 that stops the clip on frame 31, ending its single run.
 */
#include "game/quorvel_fla/treskstextzastcopy3_57.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void treskstextzastcopy3_57::construct()
{
    MovieClip::construct();
    addFrameScript(30, runtime::method<&treskstextzastcopy3_57::frame31>(this));
}

void treskstextzastcopy3_57::frame31()
{
    stop();
}

}
