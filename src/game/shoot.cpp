/*
 * Shot effect scripts: frame 1 holds the clip until it is started, and at frame index 14 it stops
 * and removes itself from its parent clip.
 */
#include "game/shoot.h"

#include "runtime/script/Function.h"

void shoot::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&shoot::frame1>(this), 14, runtime::method<&shoot::frame15>(this));
}

void shoot::frame1()
{
    stop();
}

void shoot::frame15()
{
    stop();
    auto holder = runtime::coerce<runtime::MovieClip>(parent());
    runtime::checked(holder).removeChild(self<runtime::DisplayObject>());
}
