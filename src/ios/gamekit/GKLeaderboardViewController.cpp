/*
 * Builds the leaderboard screen when its view is first asked for: a bar with the title and Done,
 * the column heads, and a scrolling list with one row per entry the running service's store
 * returns for the category. The local player's row gets its own colours and its index is kept for
 * localPlayerRow(). Done hands the screen to the delegate.
 */
#include "ios/gamekit/GKLeaderboardViewController.h"

#include "ios/NSLog.h"
#include "ios/UIButton.h"
#include "ios/UILabel.h"
#include "ios/UIScreen.h"
#include "ios/UIScrollView.h"
#include "ios/gamekit/GKLocalPlayer.h"
#include "ios/gamekit/GameKitService.h"

namespace ios {

namespace {

// Two alternating row shades, and a light fill with dark text for the local player's row so it
// stands out from both.
const UIColor background = UIColor::colorWithRed(0.13, 0.16, 0.22, 1);
const UIColor bar = UIColor::colorWithRed(0.22, 0.27, 0.36, 1);
const UIColor rowEven = UIColor::colorWithRed(0.17, 0.20, 0.27, 1);
const UIColor rowOdd = UIColor::colorWithRed(0.15, 0.18, 0.24, 1);
const UIColor localRow = UIColor::colorWithRed(0.95, 0.80, 0.30, 1);
const UIColor text = UIColor::whiteColor();
const UIColor dimText = UIColor::colorWithRed(0.70, 0.74, 0.80, 1);
const UIColor localText = UIColor::colorWithRed(0.12, 0.10, 0.05, 1);

// Rank and score have fixed widths and the name takes what is left: on a 480-point line the name
// runs from x 68 for 250 points and the score from x 318.
constexpr double margin = 12;
constexpr double rankWidth = 56;
constexpr double scoreWidth = 150;

// Transparent and deaf to touches, so taps fall through to whatever lies beneath.
std::shared_ptr<UILabel> label(CGRect frame, std::string content, UIFont font, UIColor color, NSTextAlignment alignment)
{
    auto l = std::make_shared<UILabel>(frame);
    l->setText(std::move(content));
    l->setFont(std::move(font));
    l->setTextColor(color);
    l->setTextAlignment(alignment);
    l->setBackgroundColor(UIColor::clearColor());
    l->setUserInteractionEnabled(false);
    return l;
}

// Rank, name and score across a line of the given width.
void addColumns(UIView& row, double width, double height, const std::string& rank, const std::string& name,
                const std::string& score, const UIFont& font, UIColor color)
{
    row.addSubview(label(CGRectMake(margin, 0, rankWidth, height), rank, font, color, NSTextAlignmentLeft));
    row.addSubview(label(CGRectMake(margin + rankWidth, 0, width - 2 * margin - rankWidth - scoreWidth, height), name,
                         font, color, NSTextAlignmentLeft));
    row.addSubview(label(CGRectMake(width - margin - scoreWidth, 0, scoreWidth, height), score, font, color,
                         NSTextAlignmentRight));
}

}

void GKLeaderboardViewController::loadView()
{
    CGSize size = UIScreen::mainScreen().landscapeSize();
    auto root = std::make_shared<UIView>(CGRectMake(0, 0, size.width, size.height));
    root->setBackgroundColor(background);
    setView(root);

    auto top = std::make_shared<UIView>(CGRectMake(0, 0, size.width, barHeight));
    top->setBackgroundColor(bar);
    // The title is inset 80 points at each side, clear of the Done button, which sits 72 points in
    // from the right edge.
    top->addSubview(label(CGRectMake(80, 0, size.width - 160, barHeight), "Leaderboard",
                          UIFont::boldSystemFontOfSize(18), text, NSTextAlignmentCenter));
    m_doneButton = UIButton::buttonWithType(UIButtonTypeRoundedRect);
    m_doneButton->setFrame(CGRectMake(size.width - 72, 7, 64, 30));
    m_doneButton->setTitle("Done", UIControlStateNormal);
    m_doneButton->addTarget(this, [this] { done(); }, UIControlEventTouchUpInside);
    top->addSubview(m_doneButton);
    root->addSubview(top);

    auto heads = std::make_shared<UIView>(CGRectMake(0, barHeight, size.width, headHeight));
    heads->setBackgroundColor(background);
    heads->setUserInteractionEnabled(false);
    addColumns(*heads, size.width, headHeight, "Rank", "Player", "Score", UIFont::boldSystemFontOfSize(12), dimText);
    root->addSubview(heads);

    double listTop = barHeight + headHeight;
    m_listView = std::make_shared<UIScrollView>(CGRectMake(0, listTop, size.width, size.height - listTop));
    m_listView->setBackgroundColor(background);
    m_listView->setClipsToBounds(true);
    root->addSubview(m_listView);

    // Without a running service both the list and problem stay empty, so the screen says there are
    // no scores yet.
    GameKitService* service = GameKitService::shared();
    std::shared_ptr<GKLocalPlayer> player = GKLocalPlayer::localPlayer();
    std::string problem;
    if (service) {
        LeaderboardStore::Listing listing = service->store().bestPlayers(m_category);
        m_entries = std::move(listing.entries);
        problem = listing.error;
    }
    if (!problem.empty())
        NSLog("leaderboard: cannot read the scores: %s", problem.c_str());

    // Reset before the rows; it stays -1 when there is no local player or they have no entry.
    m_localPlayerRow = -1;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const LeaderboardEntry& entry = m_entries[i];
        bool local = player && entry.playerID == player->playerID();
        if (local)
            m_localPlayerRow = static_cast<int>(i);
        // Rows stack in the scroll view's content at rowHeight steps: the fourth entry (index 3)
        // sits at y 96.
        auto row = std::make_shared<UIView>(CGRectMake(0, i * rowHeight, size.width, rowHeight));
        row->setBackgroundColor(local ? localRow : i % 2 ? rowOdd : rowEven);
        row->setUserInteractionEnabled(false);
        UIFont font = local ? UIFont::boldSystemFontOfSize(15) : UIFont::systemFontOfSize(15);
        addColumns(*row, size.width, rowHeight, std::to_string(entry.rank), entry.alias, std::to_string(entry.value),
                   font, local ? localText : text);
        m_listView->addSubview(row);
    }
    // The content is exactly as tall as the rows, so ten entries scroll over 320 points; with none
    // it is zero high.
    m_listView->setContentSize({ size.width, m_entries.size() * rowHeight });

    if (m_entries.empty()) {
        // An empty list says why in the space of three rows, telling a read error apart from a
        // category nobody has scored in.
        std::string message = problem.empty() ? "No scores yet." : "The scores could not be read.";
        m_listView->addSubview(label(CGRectMake(0, 0, size.width, 3 * rowHeight), message,
                                     UIFont::systemFontOfSize(15), dimText, NSTextAlignmentCenter));
    }
}

void GKLeaderboardViewController::done()
{
    // The delegate may dismiss this controller, dropping the last
    // reference to it.
    auto self = shared_from_this();
    // A delegate that has already gone leaves Done doing nothing.
    if (auto delegate = leaderboardDelegate())
        delegate->leaderboardViewControllerDidFinish(*this);
}

}
