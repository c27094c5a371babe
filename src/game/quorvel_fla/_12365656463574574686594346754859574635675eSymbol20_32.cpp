/*
 * Plays the rising zombie through once and holds it on frame 56. The script sits at index 55
 * because frame indices count from 0.
 */
#include "game/quorvel_fla/_12365656463574574686594346754859574635675eSymbol20_32.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _12365656463574574686594346754859574635675eSymbol20_32::construct()
{
    MovieClip::construct();
    addFrameScript(55, runtime::method<&_12365656463574574686594346754859574635675eSymbol20_32::frame56>(this));
}

void _12365656463574574686594346754859574635675eSymbol20_32::frame56()
{
    stop();
}

}
