/*
 * Intro timeline scripts. Index 0 plays the document's intro sound, reached through document().
 * Index 259 stops the clip and sends the root to its "demo" label.
 */
#include "game/quorvel_fla/rerewcd3w_70.h"

#include "game/zombie.h"

#include "runtime/script/Function.h"

namespace quorvel_fla {

void rerewcd3w_70::construct()
{
    MovieClip::construct();
    addFrameScript(0, runtime::method<&rerewcd3w_70::frame1>(this),
        259, runtime::method<&rerewcd3w_70::frame260>(this));
}

// Casts root() to the zombie document class so its sound fields can be reached; each call looks
// the root up again.
std::shared_ptr<zombie> rerewcd3w_70::document() const
{
    return runtime::coerce<zombie>(root());
}

void rerewcd3w_70::frame1()
{
    // The intro music ignores the sound toggle.
    runtime::checked(runtime::checked(document()).intro).play();
}

void rerewcd3w_70::frame260()
{
    stop();
    runtime::checked(runtime::coerce<runtime::MovieClip>(root())).gotoAndStop(runtime::Value("demo"));
}

}
