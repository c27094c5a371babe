#pragma once

namespace ios {

class GKLeaderboardViewController;

// Told when the player closes the leaderboard screen.
class GKLeaderboardViewControllerDelegate {
public:
    virtual ~GKLeaderboardViewControllerDelegate() = default;
    // leaderboardViewControllerDidFinish: the player pressed Done; the
    // delegate takes the screen down.
    virtual void leaderboardViewControllerDidFinish(GKLeaderboardViewController& viewController) = 0;
};

}
