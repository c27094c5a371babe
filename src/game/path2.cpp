/*
 * Lane 2's own frame scripts rest on frame 1. At frame 11 they hand the document a walker at y
 * 249.3 on lane 2 and remove the clip.
 */
#include "game/path2.h"

#include "game/zombie.h"

#include "runtime/script/Function.h"

void path2::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&path2::frame1>(this), 10, runtime::method<&path2::frame11>(this));
}

void path2::frame1()
{
    stop();
}

void path2::frame11()
{
    auto document = runtime::coerce<zombie>(root());
    runtime::checked(document).walkzombie(x(), walkY, lane, lane);
    document->removeChild(self<runtime::DisplayObject>());
}
