/*
 * Both scripts stop the clip: index 0 holds it idle on frame 1, and index 66 halts it at frame 67
 * after it is started at frame 2.
 */
#include "game/quorvel_fla/_5r43wfr4dvf_413.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _5r43wfr4dvf_413::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&_5r43wfr4dvf_413::frame1>(this),
        66, runtime::method<&_5r43wfr4dvf_413::frame67>(this));
}

void _5r43wfr4dvf_413::frame1()
{
    stop();
}

void _5r43wfr4dvf_413::frame67()
{
    stop();
}

}
