/*
 * Registers one script at frame index 24, which is frame 25, that stops the clip so the animation
 * plays once and holds.
 */
#include "game/quorvel_fla/_123656565672345547446767856568Symbol6_6.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _123656565672345547446767856568Symbol6_6::construct()
{
    MovieClip::construct();
    addFrameScript(24, runtime::method<&_123656565672345547446767856568Symbol6_6::frame25>(this));
}

void _123656565672345547446767856568Symbol6_6::frame25()
{
    stop();
}

}
