/*
 * Binds the timeline child "title" to the title field, then registers scripts at frame indices 0
 * and 13: frame1 does nothing, and frame14 stops the clip.
 */
#include "game/quorvel_fla/_12365656Symbol2_291.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _12365656Symbol2_291::construct()
{
    MovieClip::construct();
    declareChild("title", title);
    addFrameScript(0, runtime::method<&_12365656Symbol2_291::frame1>(this),
        13, runtime::method<&_12365656Symbol2_291::frame14>(this));
}

void _12365656Symbol2_291::frame1()
{
}

void _12365656Symbol2_291::frame14()
{
    stop();
}

}
