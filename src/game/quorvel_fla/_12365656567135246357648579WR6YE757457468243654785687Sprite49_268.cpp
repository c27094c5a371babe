/*
 * Plays the gravestone through once and holds it at frame 10. The script sits at index 9 because
 * frame indices start at 0.
 */
#include "game/quorvel_fla/_12365656567135246357648579WR6YE757457468243654785687Sprite49_268.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void _12365656567135246357648579WR6YE757457468243654785687Sprite49_268::construct()
{
    MovieClip::construct();
    addFrameScript(9, runtime::method<&_12365656567135246357648579WR6YE757457468243654785687Sprite49_268::frame10>(this));
}

void _12365656567135246357648579WR6YE757457468243654785687Sprite49_268::frame10()
{
    stop();
}

}
