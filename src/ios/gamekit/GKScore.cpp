/*
 * Checks that a score can be stored and either queues it on the service's store or sends back the
 * reason it cannot.
 */
#include "ios/gamekit/GKScore.h"

#include "ios/Workers.h"
#include "ios/gamekit/GKError.h"
#include "ios/gamekit/GKLocalPlayer.h"
#include "ios/gamekit/GameKitService.h"

namespace ios {

void GKScore::reportScoreWithCompletionHandler(CompletionHandler handler) const
{
    GameKitService* service = GameKitService::shared();
    std::shared_ptr<GKLocalPlayer> player = GKLocalPlayer::localPlayer();
    NSErrorPtr refusal;
    // Checked in this order, so a missing service is reported before a signed-out player, and that
    // before a missing category.
    if (!service || !player)
        refusal = makeGKError(GKErrorUnknown, "The leaderboard service is not running.");
    else if (!player->isAuthenticated())
        refusal = makeGKError(GKErrorNotAuthenticated, "The local player is not signed in.");
    else if (m_category.empty())
        refusal = makeGKError(GKErrorGameUnrecognized, "The score has no leaderboard category.");
    if (refusal) {
        // A refusal still runs the handler on Workers, not on the caller's thread.
        Workers::run([refusal, handler = std::move(handler)] {
            if (handler)
                handler(refusal);
        });
        return;
    }
    service->store().report({ m_category, player->playerID(), player->alias(), m_value }, std::move(handler));
}

}
