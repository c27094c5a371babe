#pragma once

#include "ios/NSIndexPath.h"
#include "ios/UIScrollView.h"
#include "ios/UITableViewCell.h"
#include "ios/UITableViewDataSource.h"
#include "ios/UITableViewDelegate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ios {

enum UITableViewStyle : int {
    UITableViewStylePlain = 0,
    UITableViewStyleGrouped = 1,
};

// A scrolling list of rows in sections. The data source says how many
// sections and rows there are and gives each visible row its cell; the
// delegate gives row heights and hears of scrolling and selection (both
// held weakly). Only visible rows have cells: a cell that scrolls out of
// sight goes to the pool of its reuse identifier, where
// dequeueReusableCellWithIdentifier finds it. A tap on a row selects it and
// tells the delegate.
//
// The grouped style draws each section as a white rounded block inset
// from the sides on a grey-blue ground.
class UITableView : public UIScrollView {
public:
    static constexpr double defaultRowHeight = 44;
    // The grouped style's margins: around each section, and at the sides.
    static constexpr double groupedSectionMargin = 10;
    static constexpr double groupedSideInset = 10;
    // A touch that moves further than this is a drag, not a tap.
    static constexpr double tapSlop = 6;

    // initWithFrame:style:
    UITableView(CGRect frame, UITableViewStyle style);
    ~UITableView() override;

    UITableViewStyle style() const { return m_style; }
    std::shared_ptr<UITableViewDataSource> dataSource() const { return m_dataSource.lock(); }
    void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource);
    std::shared_ptr<UITableViewDelegate> delegate() const { return m_delegate.lock(); }
    // Also the scroll view's delegate.
    void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);
    double rowHeight() const { return m_rowHeight; }
    void setRowHeight(double height) { m_rowHeight = height; }

    // Asks the data source again for everything and lays the visible rows
    // out anew at once.
    void reloadData();

    int numberOfSections() const { return static_cast<int>(m_sections.size()); }
    int numberOfRowsInSection(int section) const;
    // The row's rectangle in content coordinates; zero for no such row.
    CGRect rectForRowAtIndexPath(NSIndexPath indexPath) const;
    std::optional<NSIndexPath> indexPathForRowAtPoint(CGPoint point) const;

    // A cell of that identifier from the pool, or null.
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    // The cell of a visible row, or null.
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(NSIndexPath indexPath);
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells();
    std::vector<NSIndexPath> indexPathsForVisibleRows();

    std::optional<NSIndexPath> indexPathForSelectedRow() const { return m_selected; }
    void selectRowAtIndexPath(NSIndexPath indexPath, bool animated);
    void deselectRowAtIndexPath(NSIndexPath indexPath, bool animated);

    void setFrame(CGRect frame) override;
    void layoutSubviews() override;
    UIView* hitTest(CGPoint point) override;
    void touchesBegan(CGPoint point) override;
    void touchesMoved(CGPoint point) override;
    void touchesEnded(CGPoint point) override;
    void touchesCancelled() override;

protected:
    void drawRect(cairo_t* cr) override;
    // Anywhere the table's clip allows: its drawing measures the sections
    // first, which must not happen while it is being changed.
    CGRect contentArea() const override;

private:
    struct Section {
        double top = 0;
        std::vector<double> rowTops;
        std::vector<double> rowHeights;
        double bottom = 0;
    };

    void measure();
    void ensureMeasured();
    void recycle(const std::shared_ptr<UITableViewCell>& cell);
    void tileCells();
    CGRect cellFrame(NSIndexPath indexPath) const;

    UITableViewStyle m_style;
    std::weak_ptr<UITableViewDataSource> m_dataSource;
    std::weak_ptr<UITableViewDelegate> m_delegate;
    double m_rowHeight = defaultRowHeight;
    std::vector<Section> m_sections;
    bool m_measured = false;
    double m_tiledWidth = -1;
    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> m_visible;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> m_pool;
    std::optional<NSIndexPath> m_selected;
    // The tap in progress: where it started, in the window, and whether
    // it is still a tap.
    CGPoint m_touchStart;
    bool m_tapping = false;
};

}
