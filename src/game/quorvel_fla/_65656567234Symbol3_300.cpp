/*
 * Menu clip scripts: at frame index 16 (frame 17) the clip stops and calls showall on the root,
 * cast to zombie, which places and wires the menu buttons.
 */
#include "game/quorvel_fla/_65656567234Symbol3_300.h"

#include "game/zombie.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _65656567234Symbol3_300::construct()
{
    MovieClip::construct();
    addFrameScript(16, runtime::method<&_65656567234Symbol3_300::frame17>(this));
}

std::shared_ptr<zombie> _65656567234Symbol3_300::document() const
{
    return runtime::coerce<zombie>(root());
}

void _65656567234Symbol3_300::frame17()
{
    stop();
    runtime::checked(document()).showall();
}

}
