/*
 * Stops the flash on its empty first frame, so it stays hidden until the hero's shot starts it.
 */
#include "game/quorvel_fla/Symbol2154rfc4re3wzce_385.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void Symbol2154rfc4re3wzce_385::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&Symbol2154rfc4re3wzce_385::frame1>(this));
}

void Symbol2154rfc4re3wzce_385::frame1()
{
    stop();
}

}
