/*
 * Registers one script at frame index 10, which is frame 11. The script stops the clip there, so
 * the animation plays once and holds.
 */
#include "game/quorvel_fla/_45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437::construct()
{
    MovieClip::construct();
    addFrameScript(10, runtime::method<&_45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437::frame11>(this));
}

void _45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437::frame11()
{
    stop();
}

}
