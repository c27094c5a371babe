/*
 * Plays the intro gust through once, sounds the document's whoosh at frame 99 and stops at frame
 * 131. Indices 0, 98 and 130 are those frames counted from 0.
 */
#include "game/quorvel_fla/_12365656567135246357648579WR6YE757457468Symbol7_262.h"

#include "game/zombie.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _12365656567135246357648579WR6YE757457468Symbol7_262::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&_12365656567135246357648579WR6YE757457468Symbol7_262::frame1>(this),
        98, runtime::method<&_12365656567135246357648579WR6YE757457468Symbol7_262::frame99>(this),
        130, runtime::method<&_12365656567135246357648579WR6YE757457468Symbol7_262::frame131>(this));
}

std::shared_ptr<zombie> _12365656567135246357648579WR6YE757457468Symbol7_262::document() const
{
    return runtime::coerce<zombie>(root());
}

void _12365656567135246357648579WR6YE757457468Symbol7_262::frame1()
{
}

void _12365656567135246357648579WR6YE757457468Symbol7_262::frame99()
{
    // The whoosh ignores the sound toggle.
    runtime::checked(runtime::checked(document()).whoshs).play();
}

void _12365656567135246357648579WR6YE757457468Symbol7_262::frame131()
{
    stop();
}

}
