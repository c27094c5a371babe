/*
 * Lays out a table's rows from a data source and a delegate, and holds cells only for rows in
 * sight. measure records each row's top and height, and the geometry queries read them. tileCells,
 * run from layoutSubviews, recycles the cells of rows that left the bounds and asks the data
 * source for cells of rows that came in. Cells with a reuse identifier wait in a pool until
 * dequeued. Touches land on the table itself, which scrolls on drags and selects a row on taps.
 */
#include "ios/UITableView.h"

#include <algorithm>
#include <cmath>

namespace ios {

UITableView::UITableView(CGRect frame, UITableViewStyle style)
    : UIScrollView(frame)
    , m_style(style)
{
    if (style == UITableViewStyleGrouped)
        setBackgroundColor(UIColor::colorWithRed(0.78, 0.81, 0.86, 1));
    else
        setBackgroundColor(UIColor::whiteColor());
}

UITableView::~UITableView() = default;

void UITableView::setDataSource(std::weak_ptr<UITableViewDataSource> dataSource)
{
    m_dataSource = std::move(dataSource);
    // Marks the layout stale; the next tileCells measures again.
    m_measured = false;
    setNeedsLayout();
}

void UITableView::setDelegate(std::weak_ptr<UITableViewDelegate> delegate)
{
    m_delegate = delegate;
    // The same object also becomes the scroll view's delegate; if it is already gone, that
    // delegate is cleared.
    UIScrollView::setDelegate(std::weak_ptr<UIScrollViewDelegate>(delegate.lock()));
    m_measured = false;
    setNeedsLayout();
}

void UITableView::reloadData()
{
    // Every visible cell goes back to the pool, so layout asks the data source for each visible
    // row afresh.
    for (auto& [path, cell] : std::map(m_visible))
        recycle(cell);
    m_visible.clear();
    m_measured = false;
    measure();
    // The content may have shrunk under the offset.
    CGPoint offset = contentOffset();
    double inRange = clamped(offset).y;
    // Only an offset past the new end is pulled back: with no inset, content shrunk to 300 in a
    // 480-high view moves an offset of 200 to 0.
    if (offset.y > inRange)
        setContentOffset({ offset.x, inRange });
    // The visible rows get their cells now, not at the next drawing, so
    // what they load starts at once.
    setNeedsLayout();
    layoutIfNeeded();
}

void UITableView::measure()
{
    m_measured = true;
    m_sections.clear();
    auto source = m_dataSource.lock();
    auto delegate = m_delegate.lock();
    // Keeps the table alive while the data source and delegate calls run.
    std::shared_ptr<UIView> protector = shared_from_this();
    int sections = source ? std::max(0, source->numberOfSectionsInTableView(*this)) : 0;
    bool grouped = m_style == UITableViewStyleGrouped;
    double y = 0;
    for (int s = 0; s < sections; ++s) {
        Section section;
        // A grouped table puts a margin above and below each section: with margin m and two
        // 44-point rows, the section spans m to m + 88 and the next starts at m + 88 + m.
        y += grouped ? groupedSectionMargin : 0;
        section.top = y;
        int rows = std::max(0, source->numberOfRowsInSection(*this, s));
        for (int r = 0; r < rows; ++r) {
            double h = delegate ? delegate->heightForRowAtIndexPath(*this, NSIndexPath::indexPathForRow(r, s)) : -1;
            // A missing delegate, or a negative, NaN or infinite height, falls back to the table's
            // row height.
            if (!(h >= 0) || !std::isfinite(h))
                h = m_rowHeight;
            section.rowTops.push_back(y);
            section.rowHeights.push_back(h);
            y += h;
        }
        section.bottom = y;
        y += grouped ? groupedSectionMargin : 0;
        m_sections.push_back(std::move(section));
    }
    setContentSize({ bounds().size.width, y });
    // The selection is dropped when its row no longer exists or has zero height.
    if (m_selected && !cellFrame(*m_selected).size.height)
        m_selected.reset();
    // The sections' blocks are drawn anew.
    setNeedsDisplay();
}

void UITableView::ensureMeasured()
{
    if (!m_measured)
        measure();
}

int UITableView::numberOfRowsInSection(int section) const
{
    if (section < 0 || section >= numberOfSections())
        return 0;
    return static_cast<int>(m_sections[section].rowTops.size());
}

CGRect UITableView::rectForRowAtIndexPath(NSIndexPath indexPath) const
{
    // Reads the last measurement without measuring again; paths out of range give a zero
    // rectangle.
    if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(indexPath.section))
        return CGRectZero;
    const Section& s = m_sections[indexPath.section];
    return CGRectMake(0, s.rowTops[indexPath.row], bounds().size.width, s.rowHeights[indexPath.row]);
}

CGRect UITableView::cellFrame(NSIndexPath indexPath) const
{
    CGRect r = rectForRowAtIndexPath(indexPath);
    // Grouped cells are inset on both sides; zero-height rectangles stay zero, so callers can
    // still test them.
    if (m_style == UITableViewStyleGrouped && r.size.height > 0) {
        r.origin.x += groupedSideInset;
        r.size.width = std::max(0.0, r.size.width - 2 * groupedSideInset);
    }
    return r;
}

std::optional<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint point) const
{
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& section = m_sections[s];
        // Sections are half-open in y, so the margins between them match no row.
        if (point.y < section.top || point.y >= section.bottom)
            continue;
        // upper_bound finds the first row that starts below the point, and the row before it holds
        // the point: tops {10, 54, 98} and y 60 give row 1.
        auto it = std::upper_bound(section.rowTops.begin(), section.rowTops.end(), point.y);
        if (it == section.rowTops.begin())
            return std::nullopt;
        int row = static_cast<int>(it - section.rowTops.begin()) - 1;
        return NSIndexPath::indexPathForRow(row, s);
    }
    return std::nullopt;
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier)
{
    auto it = m_pool.find(identifier);
    if (it == m_pool.end() || it->second.empty())
        return nullptr;
    // The pool is last in, first out; prepareForReuse runs before the cell is handed back.
    std::shared_ptr<UITableViewCell> cell = std::move(it->second.back());
    it->second.pop_back();
    cell->prepareForReuse();
    return cell;
}

void UITableView::recycle(const std::shared_ptr<UITableViewCell>& cell)
{
    cell->removeFromSuperview();
    // A cell without a reuse identifier is taken out of the table and not kept.
    if (cell->reuseIdentifier())
        m_pool[*cell->reuseIdentifier()].push_back(cell);
}

void UITableView::tileCells()
{
    ensureMeasured();
    auto source = m_dataSource.lock();
    CGRect visible = bounds();
    double top = visible.origin.y;
    double bottom = top + visible.size.height;
    // A width change means that kept cells need new frames.
    bool resized = m_tiledWidth != visible.size.width;
    m_tiledWidth = visible.size.width;

    // Rows that left the view give their cells back first, so the rows
    // coming in can reuse them.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        CGRect r = rectForRowAtIndexPath(it->first);
        // Rows that no longer exist have zero height and are removed too; a row that only touches
        // an edge counts as out of sight.
        if (r.size.height <= 0 || r.origin.y + r.size.height <= top || r.origin.y >= bottom) {
            recycle(it->second);
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    // Without a data source, the table only gives cells back.
    if (!source)
        return;
    std::shared_ptr<UIView> protector = shared_from_this();
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& section = m_sections[s];
        if (section.bottom <= top || section.top >= bottom)
            continue;
        for (size_t r = 0; r < section.rowTops.size(); ++r) {
            double rowTop = section.rowTops[r];
            if (rowTop + section.rowHeights[r] <= top || rowTop >= bottom || section.rowHeights[r] <= 0)
                continue;
            NSIndexPath path = NSIndexPath::indexPathForRow(static_cast<int>(r), s);
            auto found = m_visible.find(path);
            if (found != m_visible.end()) {
                // A cell already showing its row is reframed only when the width changed.
                if (resized)
                    found->second->setFrame(cellFrame(path));
                continue;
            }
            std::shared_ptr<UITableViewCell> cell = source->cellForRowAtIndexPath(*this, path);
            if (!cell)
                continue;
            // The data source may have reloaded the table meanwhile.
            if (!m_measured || numberOfRowsInSection(s) <= static_cast<int>(r))
                return;
            cell->setFrame(cellFrame(path));
            cell->setSelected(m_selected == path);
            // A clear background lets the section block drawn by drawRect show through; index 0
            // then puts the cell under the table's other subviews.
            if (m_style == UITableViewStyleGrouped)
                cell->setBackgroundColor(UIColor::clearColor());
            insertSubview(cell, 0);
            m_visible[path] = cell;
        }
    }
}

void UITableView::setFrame(CGRect frame)
{
    UIScrollView::setFrame(frame);
    // The content width follows the bounds width; the height stays until the next measure.
    setContentSize({ bounds().size.width, contentSize().height });
    setNeedsLayout();
}

void UITableView::layoutSubviews()
{
    tileCells();
}

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(NSIndexPath indexPath)
{
    // Pending layout runs first, so a cell exists for any row in sight; rows out of sight give
    // null.
    layoutIfNeeded();
    auto it = m_visible.find(indexPath);
    return it == m_visible.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells()
{
    layoutIfNeeded();
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (auto& [path, cell] : m_visible)
        cells.push_back(cell);
    return cells;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows()
{
    layoutIfNeeded();
    std::vector<NSIndexPath> paths;
    for (auto& [path, cell] : m_visible)
        paths.push_back(path);
    return paths;
}

void UITableView::selectRowAtIndexPath(NSIndexPath indexPath, bool animated)
{
    ensureMeasured();
    // The old selection is cleared even when the new path turns out to be invalid.
    if (m_selected && m_selected != indexPath)
        deselectRowAtIndexPath(*m_selected, animated);
    if (rectForRowAtIndexPath(indexPath).size.height <= 0)
        return;
    m_selected = indexPath;
    if (auto it = m_visible.find(indexPath); it != m_visible.end())
        it->second->setSelected(true, animated);
}

void UITableView::deselectRowAtIndexPath(NSIndexPath indexPath, bool animated)
{
    if (m_selected == indexPath)
        m_selected.reset();
    // The cell is updated even when the path was not the selection.
    if (auto it = m_visible.find(indexPath); it != m_visible.end())
        it->second->setSelected(false, animated);
}

UIView* UITableView::hitTest(CGPoint point)
{
    // The table takes every touch on its rows: a tap selects, a drag
    // scrolls. Cells hold no controls of their own.
    if (isHidden() || !isUserInteractionEnabled() || alpha() < 0.01)
        return nullptr;
    return pointInside(point) ? this : nullptr;
}

void UITableView::touchesBegan(CGPoint point)
{
    UIScrollView::touchesBegan(point);
    m_touchStart = convertToRoot(point);
    m_tapping = true;
}

void UITableView::touchesMoved(CGPoint point)
{
    CGPoint now = convertToRoot(point);
    // A touch that strays more than tapSlop from its start becomes a drag for good; until then the
    // content does not move.
    if (m_tapping && std::hypot(now.x - m_touchStart.x, now.y - m_touchStart.y) > tapSlop)
        m_tapping = false;
    if (!m_tapping)
        UIScrollView::touchesMoved(point);
}

void UITableView::touchesEnded(CGPoint point)
{
    touchesMoved(point);
    if (!m_tapping) {
        UIScrollView::touchesEnded(point);
        return;
    }
    m_tapping = false;
    // A tap never moved the content, so the start lies where it lay.
    CGPoint content = convertFromRoot(m_touchStart);
    // While tapping, no move reached the base class, so its last touch is still the start, and
    // ending there scrolls by zero.
    UIScrollView::touchesEnded(content);
    ensureMeasured();
    auto path = indexPathForRowAtPoint(content);
    if (!path)
        return;
    CGRect cell = cellFrame(*path);
    // Touches in a grouped table's side insets select nothing.
    if (content.x < cell.origin.x || content.x >= cell.origin.x + cell.size.width)
        return;
    // Keeps the table alive while the delegate handles the selection.
    std::shared_ptr<UIView> protector = shared_from_this();
    selectRowAtIndexPath(*path, false);
    if (auto delegate = m_delegate.lock())
        delegate->didSelectRowAtIndexPath(*this, *path);
}

void UITableView::touchesCancelled()
{
    m_tapping = false;
    UIScrollView::touchesCancelled();
}

CGRect UITableView::contentArea() const
{
    // A plain table draws nothing itself, so it reports no area. A grouped one paints blocks
    // anywhere in the content, so it reports a rectangle reaching 1e9 points out on every side.
    if (m_style != UITableViewStyleGrouped)
        return {};
    constexpr double far = 1e9;
    return CGRectMake(-far, -far, 2 * far, 2 * far);
}

void UITableView::drawRect(cairo_t* cr)
{
    if (m_style != UITableViewStyleGrouped)
        return;
    ensureMeasured();
    // Each section: a white block with rounded corners and a grey rim,
    // hairlines between its rows.
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section& section = m_sections[s];
        if (section.rowTops.empty())
            continue;
        CGRect block = CGRectMake(groupedSideInset, section.top, std::max(0.0, bounds().size.width - 2 * groupedSideInset),
                                  section.bottom - section.top);
        appendRoundedRect(cr, block, 8);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // The fill keeps the path, so the same rounded rectangle is then stroked as the rim.
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.67, 0.67, 0.69);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.82);
        for (size_t r = 1; r < section.rowTops.size(); ++r) {
            // A 1-wide line centred on a half coordinate covers whole units instead of blurring
            // across two; a row top of 98.3 draws at 98.5.
            double y = std::floor(section.rowTops[r]) + 0.5;
            cairo_move_to(cr, block.origin.x + 1, y);
            cairo_line_to(cr, block.origin.x + block.size.width - 1, y);
        }
        // All hairlines of a section go out in one stroke.
        cairo_stroke(cr);
    }
}

}
