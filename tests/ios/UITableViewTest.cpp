/*
 * Exercises UITableView through Rows, which acts as both data source and delegate. The table asks
 * Rows for section and row counts, 50-point heights and cells, and reports selections back to it.
 * The tests check four behaviours: only rows inside the visible bounds get cells, and cells that
 * scroll out are dequeued for the rows coming in; reloadData asks again and clamps the offset; the
 * grouped style adds margins and insets; a tap selects a row while a drag scrolls. TableTest
 * builds a table, 200 by 120 unless told otherwise, and loads it once before each test body uses
 * it.
 */
#include "IosTestSupport.h"

#include "ios/UITableView.h"

#include <set>

using namespace ios;

namespace {

// Rows of 50 points in sections of the given sizes; counts the cells it
// makes and remembers the selections it hears of.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    // Row counts per section. A change takes effect only at the next reloadData.
    std::vector<int> sections = { 20 };
    int made = 0;
    std::vector<NSIndexPath> selected;

    int numberOfSectionsInTableView(UITableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(UITableView&, int section) override { return sections[section]; }
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& table, NSIndexPath path) override
    {
        // A new cell is made only when none is waiting for reuse, so made counts cells created,
        // not cells asked for.
        auto cell = table.dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>(UITableViewCellStyleSubtitle, "row");
            ++made;
        }
        // The text is set on every call, so a reused cell always shows its new row as section/row.
        cell->textLabel()->setText(std::to_string(path.section) + "/" + std::to_string(path.row));
        return cell;
    }
    double heightForRowAtIndexPath(UITableView&, NSIndexPath) override { return 50; }
    void didSelectRowAtIndexPath(UITableView& table, NSIndexPath path) override
    {
        selected.push_back(path);
        // Deselecting from inside the callback leaves no selected row after a tap.
        table.deselectRowAtIndexPath(path, true);
    }
};

std::set<std::string> shownTexts(UITableView& table)
{
    // A set, so the order of visibleCells does not matter to the comparisons.
    std::set<std::string> texts;
    for (auto& cell : table.visibleCells())
        texts.insert(cell->textLabel()->text());
    return texts;
}

struct TableTest : IosTest {
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    std::shared_ptr<UITableView> table;

    void make(UITableViewStyle style, CGRect frame = CGRectMake(0, 0, 200, 120))
    {
        table = std::make_shared<UITableView>(frame, style);
        table->setDataSource(rows);
        table->setDelegate(rows);
        // reloadData comes after both links are set, so the first layout asks Rows.
        table->reloadData();
    }
};

TEST_F(TableTest, OnlyVisibleRowsHaveCellsAndScrolledOutCellsAreReused)
{
    launch();
    make(UITableViewStylePlain);
    // 20 rows of 50 give a height of 1000. A 120-high view from offset 0 covers rows 0 to 2,
    // because row 2 spans 100 to 150.
    EXPECT_EQ(table->contentSize().height, 1000);
    EXPECT_EQ(shownTexts(*table), (std::set<std::string> { "0/0", "0/1", "0/2" }));
    EXPECT_EQ(rows->made, 3);

    // At offset 500 the view spans 500 to 620, which is rows 10 to 12.
    table->setContentOffset({ 0, 500 });
    EXPECT_EQ(shownTexts(*table), (std::set<std::string> { "0/10", "0/11", "0/12" }));
    // The rows that came in took the cells of those that left.
    EXPECT_EQ(rows->made, 3);
    // Only the three cells in use are subviews; cells set aside for reuse are not.
    EXPECT_EQ(table->subviews().size(), 3u);

    // A partly visible row has its cell too.
    table->setContentOffset({ 0, 540 });
    EXPECT_EQ(shownTexts(*table), (std::set<std::string> { "0/10", "0/11", "0/12", "0/13" }));
    // At 540 the view spans 540 to 660, which reaches into row 13 (650 to 700). The frame is in
    // content coordinates, so it is unaffected by the offset.
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(13, 0))->frame(), CGRectMake(0, 650, 200, 50));
    // Row 0 has scrolled out, so it has no cell.
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)), nullptr);
}

TEST_F(TableTest, ReloadDataAsksAgainAndKeepsTheOffsetInsideTheContent)
{
    launch();
    make(UITableViewStylePlain);
    // 880 is the lowest offset the content allows: 1000 - 120.
    table->setContentOffset({ 0, 880 });
    rows->sections = { 2, 3 };
    // The new content is (2 + 3) × 50 = 250 high, so the offset clamps to 250 - 120 = 130. That
    // shows section 1's rows, which lie at 100 to 250.
    table->reloadData();
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 3);
    EXPECT_EQ(table->contentSize().height, 250);
    EXPECT_EQ(table->contentOffset().y, 130);
    EXPECT_EQ(shownTexts(*table), (std::set<std::string> { "1/0", "1/1", "1/2" }));
    // Row 1 of section 1 is the fourth row overall, so it starts at 3 × 50 = 150.
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 1)), CGRectMake(0, 150, 200, 50));
}

TEST_F(TableTest, TheGroupedStyleInsetsRowsInBlocksWithMarginsAroundEachSection)
{
    launch();
    rows->sections = { 1, 2 };
    make(UITableViewStyleGrouped, CGRectMake(0, 0, 255, 400));
    // 10 above and below each section.
    EXPECT_EQ(table->contentSize().height, 10 + 50 + 10 + 10 + 100 + 10);
    // Grouped cells are inset 10 on each side, so they are 255 - 20 = 235 wide. Section 1 starts
    // at 10 + 50 + 10 = 70, and its own top margin brings its rows to 80. Its second row therefore
    // starts at 80 + 50 = 130.
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0))->frame(), CGRectMake(10, 10, 235, 50));
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 1))->frame(), CGRectMake(10, 130, 235, 50));
    // y 65 falls in the margins between the sections (60 to 80), so no row is found there.
    EXPECT_FALSE(table->indexPathForRowAtPoint({ 100, 65 }));
}

TEST_F(TableTest, ATapSelectsTheRowUnderItAndADragScrollsInstead)
{
    launch();
    make(UITableViewStylePlain);
    rootView()->addSubview(table);
    // The frame is moved after the table is added, so tap positions must add its origin of 100,
    // 50.
    table->setFrame(CGRectMake(100, 50, 200, 120));
    auto* app = UIApplication::sharedApplication();

    // A tap on the third row, in screen points.
    EXPECT_TRUE(app->pointerDown({ 150, 50 + 110 }));
    // A one-point move between down and up still counts as a tap. y 110 within the table lies in
    // row 2, which spans 100 to 150.
    app->pointerUp({ 151, 50 + 111 });
    ASSERT_EQ(rows->selected.size(), 1u);
    EXPECT_EQ(rows->selected[0], NSIndexPath::indexPathForRow(2, 0));
    // The delegate deselected it again.
    EXPECT_FALSE(table->indexPathForSelectedRow());

    // A drag upward scrolls by its length and selects nothing.
    app->pointerDown({ 150, 150 });
    // The drag runs from 150 to 70, which is 80 points, and that becomes the content offset.
    app->pointerMoved({ 150, 120 });
    app->pointerMoved({ 150, 70 });
    app->pointerUp({ 150, 70 });
    EXPECT_EQ(rows->selected.size(), 1u);
    EXPECT_EQ(table->contentOffset().y, 80);
}

TEST_F(TableTest, SelectionFollowsTheRowIntoAReusedCell)
{
    launch();
    make(UITableViewStylePlain);
    NSIndexPath first = NSIndexPath::indexPathForRow(0, 0);
    // Selection is kept by index path, not by cell.
    table->selectRowAtIndexPath(first, false);
    EXPECT_TRUE(table->cellForRowAtIndexPath(first)->isSelected());
    // Row 0's cell is reused for one of the rows now shown, and that row must not appear selected.
    table->setContentOffset({ 0, 500 });
    for (auto& cell : table->visibleCells())
        EXPECT_FALSE(cell->isSelected());
    table->setContentOffset({ 0, 0 });
    // Scrolling back shows row 0 selected again, whichever cell it is given.
    EXPECT_TRUE(table->cellForRowAtIndexPath(first)->isSelected());
    table->deselectRowAtIndexPath(first, true);
    EXPECT_FALSE(table->cellForRowAtIndexPath(first)->isSelected());
    EXPECT_FALSE(table->indexPathForSelectedRow());
}

TEST_F(IosTest, ASubtitleCellPutsItsDetailUnderItsTitle)
{
    launch();
    auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyleSubtitle, "x");
    ASSERT_TRUE(cell->detailTextLabel());
    EXPECT_EQ(cell->textLabel()->superview(), cell->contentView().get());
    EXPECT_EQ(cell->imageView()->superview(), cell->contentView().get());
    cell->setFrame(CGRectMake(0, 0, 300, 70));
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->contentView()->frame(), CGRectMake(0, 0, 300, 70));
    // The title's bottom may not reach a point or more past the detail's top.
    EXPECT_LT(cell->textLabel()->frame().origin.y + cell->textLabel()->frame().size.height,
              cell->detailTextLabel()->frame().origin.y + 1);
    // The default style gives no detail label.
    EXPECT_FALSE(std::make_shared<UITableViewCell>(UITableViewCellStyleDefault, std::nullopt)->detailTextLabel());
}

}
