/*
 * Runs the sponsor splash's timeline scripts. Index 1 hooks bigkvad's click to goplovmore2. Index
 * 587 stops the clip and sends the root clip to its "story" label. Index 749 unhooks the click and
 * sends the parent to frame 1 of "Scene 1". The listener is added and removed with the same bound
 * method, which is what lets the removal match the earlier registration.
 */
#include "game/quorvel_fla/plozastmainzastcopy3_49.h"

#include "game/GameSettings.h"

#include "runtime/media/Navigation.h"
#include "runtime/media/URLRequest.h"
#include "runtime/script/Function.h"

namespace quorvel_fla {

void plozastmainzastcopy3_49::construct()
{
    MovieClip::construct();
    declareChild("bigkvad", bigkvad);
    addFrameScript(1, runtime::method<&plozastmainzastcopy3_49::frame2>(this),
        587, runtime::method<&plozastmainzastcopy3_49::frame588>(this),
        749, runtime::method<&plozastmainzastcopy3_49::frame750>(this));
}

// Passes only the request, with no window target, unlike zombie::visitSite, which opens the same
// portal page with "_blank".
void plozastmainzastcopy3_49::goplovmore2(runtime::MouseEvent&)
{
    runtime::navigateToURL(std::make_shared<runtime::URLRequest>(GameSettings::current().portal()));
}

void plozastmainzastcopy3_49::frame2()
{
    runtime::checked(bigkvad).addEventListener(runtime::MouseEvent::CLICK,
        runtime::method<&plozastmainzastcopy3_49::goplovmore2>(this));
}

void plozastmainzastcopy3_49::frame588()
{
    stop();
    runtime::checked(runtime::coerce<runtime::MovieClip>(root())).gotoAndStop(runtime::Value("story"));
}

void plozastmainzastcopy3_49::frame750()
{
    runtime::checked(bigkvad).removeEventListener(runtime::MouseEvent::CLICK,
        runtime::method<&plozastmainzastcopy3_49::goplovmore2>(this));
    runtime::checked(runtime::coerce<runtime::MovieClip>(parent())).gotoAndStop(runtime::Value(1), "Scene 1");
}

}
