/*
 * Binds the "title" child to its field and stops the clip on its first frame.
 */
#include "game/quorvel_fla/_543fr4ed_24.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _543fr4ed_24::construct()
{
    MovieClip::construct();
    declareChild("title", title);
    addFrameScript(0, runtime::method<&_543fr4ed_24::frame1>(this));
}

void _543fr4ed_24::frame1()
{
    stop();
}

}
