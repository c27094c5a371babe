/*
 * Holds each lane clip on its first frame. At frame 11 it asks the document to start a walking
 * zombie at the clip's x and the lane's y, then removes the clip from the document.
 */
#include "game/PathClip.h"

#include "game/zombie.h"

#include "runtime/script/Function.h"

PathClip::PathClip(int32_t lane, double walkY)
    : m_lane(lane)
    , m_walkY(walkY)
{
}

void PathClip::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&PathClip::frame1>(this), 10, runtime::method<&PathClip::frame11>(this));
}

void PathClip::frame1()
{
    stop();
}

void PathClip::frame11()
{
    auto document = runtime::coerce<zombie>(root());
    runtime::checked(document).walkzombie(x(), m_walkY, m_lane, m_lane);
    document->removeChild(self<runtime::DisplayObject>());
}
