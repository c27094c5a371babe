/*
 * Keeps the hero at rest and returns him there when a shot ends.
 */
#include "game/quorvel_fla/Symbol854rfc4re3wzce_375.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void Symbol854rfc4re3wzce_375::construct()
{
    MovieClip::construct();
    declareChild("fire", fire);
    addFrameScript(0, runtime::method<&Symbol854rfc4re3wzce_375::frame1>(this),
        12, runtime::method<&Symbol854rfc4re3wzce_375::frame13>(this));
}

void Symbol854rfc4re3wzce_375::frame1()
{
    stop();
}

void Symbol854rfc4re3wzce_375::frame13()
{
    // Frame 13 ends the shot by going back to frame 1, whose script stops the clip again.
    gotoAndStop(runtime::Value(1));
}

}
