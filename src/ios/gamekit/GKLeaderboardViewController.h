#pragma once

#include "ios/UIViewController.h"
#include "ios/gamekit/GKLeaderboardViewControllerDelegate.h"
#include "ios/gamekit/LeaderboardStore.h"

#include <memory>
#include <string>
#include <vector>

namespace ios {

class UIButton;
class UIScrollView;

// The leaderboard service's screen for one category: the best hundred
// players with their best scores, ranked, the local player's row marked,
// in a list that scrolls, and a Done button that tells the delegate. It is
// shown modally; the scores are read when its view is made.
class GKLeaderboardViewController : public UIViewController {
public:
    // Height of the bar across the top, of the column heads and of a row,
    // in points.
    static constexpr double barHeight = 44;
    static constexpr double headHeight = 24;
    static constexpr double rowHeight = 32;

    GKLeaderboardViewController() = default;

    // Held weakly, as the platform holds delegates.
    std::shared_ptr<GKLeaderboardViewControllerDelegate> leaderboardDelegate() const { return m_delegate.lock(); }
    void setLeaderboardDelegate(std::weak_ptr<GKLeaderboardViewControllerDelegate> delegate) { m_delegate = std::move(delegate); }

    const std::string& category() const { return m_category; }
    void setCategory(std::string category) { m_category = std::move(category); }

    // What the screen shows, once its view is made.
    const std::vector<LeaderboardEntry>& entries() const { return m_entries; }
    // The row of the local player among the entries, or -1.
    int localPlayerRow() const { return m_localPlayerRow; }
    const std::shared_ptr<UIButton>& doneButton() const { return m_doneButton; }
    const std::shared_ptr<UIScrollView>& listView() const { return m_listView; }

protected:
    void loadView() override;

private:
    void done();

    std::weak_ptr<GKLeaderboardViewControllerDelegate> m_delegate;
    std::string m_category;
    std::vector<LeaderboardEntry> m_entries;
    int m_localPlayerRow = -1;
    std::shared_ptr<UIButton> m_doneButton;
    std::shared_ptr<UIScrollView> m_listView;
};

}
