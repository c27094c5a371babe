/*
 * Both frame scripts stop the clip, so it never advances on its own; only gotoAndStop moves it
 * between its two frames.
 */
#include "game/quorvel_fla/_43awrewaewfresrenameall_444.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _43awrewaewfresrenameall_444::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&_43awrewaewfresrenameall_444::frame1>(this),
        1, runtime::method<&_43awrewaewfresrenameall_444::frame2>(this));
}

void _43awrewaewfresrenameall_444::frame1()
{
    stop();
}

void _43awrewaewfresrenameall_444::frame2()
{
    stop();
}

}
