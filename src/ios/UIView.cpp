/*
 * Implements the retained view tree: ownership of subviews, frame changes with autoresizing,
 * coordinate conversion, hit testing, layout passes and cairo drawing. Each visible change goes
 * through changeDrawing, which marks the view's current screen area in ScreenChanges before and
 * after the change. screenArea finds that area by walking down from the root through the
 * ancestors' offsets, bounds origins and clips, and drawnArea then mirrors drawHierarchy over the
 * view's own subtree. Subviews are held by shared pointers in drawing order; the superview is a
 * raw back link, cleared when the parent dies or the child leaves.
 */
#include "ios/UIView.h"

#include "ios/ScreenChanges.h"
#include "ios/UIApplication.h"
#include "ios/UIScreen.h"
#include "ios/UIWindow.h"
#include "runtime/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ios {

UIView::UIView(CGRect frame)
    : m_frame(frame)
{
}

UIView::~UIView()
{
    // Children may outlive this view through other owners; clearing their back link keeps them
    // from pointing at freed memory.
    for (auto& child : m_subviews)
        child->m_superview = nullptr;
}

CGRect UIView::frame() const
{
    if (!m_reportsPortraitFrame)
        return m_frame;
    // The stored frame stays landscape; a stored 480 by 320 reads back as 320 by 480.
    return { m_frame.origin, { m_frame.size.height, m_frame.size.width } };
}

void UIView::setFrame(CGRect frame)
{
    if (m_reportsPortraitFrame)
        frame.size = { frame.size.height, frame.size.width };
    setLayoutFrame(frame);
}

void UIView::setLayoutFrame(CGRect frame)
{
    if (frame == m_frame)
        return;
    changeDrawing([&] {
        CGSize oldSize = m_frame.size;
        m_frame = frame;
        // Only a size change asks for layout and autoresizing; a pure move just repaints.
        if (oldSize.width != frame.size.width || oldSize.height != frame.size.height) {
            m_needsLayout = true;
            if (m_autoresizesSubviews)
                resizeSubviews(oldSize);
        }
    });
}

CGPoint UIView::center() const
{
    return { m_frame.origin.x + m_frame.size.width / 2, m_frame.origin.y + m_frame.size.height / 2 };
}

void UIView::setBackgroundColor(UIColor color)
{
    if (color == m_backgroundColor)
        return;
    changeDrawing([&] { m_backgroundColor = color; });
}

void UIView::setAlpha(double alpha)
{
    // NaN becomes 0 and anything else is clamped into 0 to 1 before the comparison.
    alpha = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha)
        return;
    changeDrawing([&] { m_alpha = alpha; });
}

void UIView::setHidden(bool hidden)
{
    if (hidden == m_hidden)
        return;
    changeDrawing([&] { m_hidden = hidden; });
}

void UIView::setClipsToBounds(bool clips)
{
    if (clips == m_clipsToBounds)
        return;
    changeDrawing([&] { m_clipsToBounds = clips; });
}

void UIView::setBoundsOrigin(CGPoint origin)
{
    if (origin.x == m_boundsOrigin.x && origin.y == m_boundsOrigin.y)
        return;
    changeDrawing([&] { m_boundsOrigin = origin; });
}

void UIView::resizeSubviews(CGSize oldSize)
{
    // Only the two flexible size bits change a child's frame, and origins stay put: when the
    // parent grows from 320 to 480 wide, a flexible-width child 300 wide becomes 460. Sizes never
    // go below zero.
    double dw = m_frame.size.width - oldSize.width;
    double dh = m_frame.size.height - oldSize.height;
    for (auto& child : m_subviews) {
        CGRect f = child->m_frame;
        uint32_t mask = child->m_autoresizingMask;
        if (mask & UIViewAutoresizingFlexibleWidth)
            f.size.width = std::max(0.0, f.size.width + dw);
        if (mask & UIViewAutoresizingFlexibleHeight)
            f.size.height = std::max(0.0, f.size.height + dh);
        // setLayoutFrame skips the portrait swap and recurses into the child's own autoresizing.
        child->setLayoutFrame(f);
    }
}

bool UIView::adopt(const UIViewPtr& view)
{
    // Refusing this view's ancestors keeps the tree free of cycles.
    if (!view || view.get() == this || isDescendantOfView(view.get()))
        return false;
    // Detaching first also covers re-adding to the same parent: the view is erased and then pushed
    // at the end, which brings it to the front.
    view->detachFromSuperview();
    view->m_superview = this;
    m_needsLayout = true;
    return true;
}

void UIView::addSubview(UIViewPtr view)
{
    if (!adopt(view))
        return;
    m_subviews.push_back(view);
    view->setNeedsDisplay();
}

void UIView::insertSubview(UIViewPtr view, const UIViewPtr& sibling)
{
    // A view cannot go above itself; this is checked before adopt would detach it.
    if (view == sibling || !adopt(view))
        return;
    // Looked up after adopt, so the view's old slot among these siblings is already gone and the
    // iterator is valid.
    auto it = std::find(m_subviews.begin(), m_subviews.end(), sibling);
    if (it == m_subviews.end())
        m_subviews.push_back(view);
    else
        m_subviews.insert(it + 1, view);
    view->setNeedsDisplay();
}

void UIView::insertSubview(UIViewPtr view, int index)
{
    if (!adopt(view))
        return;
    // Negative indices clamp to 0 and large ones to the end: with 3 subviews, -2 inserts at 0 and
    // 7 at 3.
    size_t at = std::min(static_cast<size_t>(std::max(index, 0)), m_subviews.size());
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(at), view);
    view->setNeedsDisplay();
}

void UIView::bringSubviewToFront(const UIViewPtr& view)
{
    auto it = std::find(m_subviews.begin(), m_subviews.end(), view);
    if (it == m_subviews.end())
        return;
    // Already frontmost, so there is nothing to repaint.
    if (it + 1 == m_subviews.end())
        return;
    // Only where the view overlaps its siblings can the order show, and
    // that lies within its own area.
    view->changeDrawing([&] {
        UIViewPtr keep = *it;
        m_subviews.erase(it);
        m_subviews.push_back(std::move(keep));
    });
}

void UIView::detachFromSuperview()
{
    UIView* parent = m_superview;
    if (!parent)
        return;
    // Marked while still linked; once the link is cleared, its screen area would come out empty.
    setNeedsDisplay();
    auto it = std::find_if(parent->m_subviews.begin(), parent->m_subviews.end(),
                           [this](const UIViewPtr& v) { return v.get() == this; });
    m_superview = nullptr;
    if (it != parent->m_subviews.end()) {
        // The erase may drop the last owner; the caller holds its own.
        parent->m_subviews.erase(it);
    }
}

void UIView::removeFromSuperview()
{
    if (!m_superview)
        return;
    // Keep the view alive while it leaves: its superview may hold the only
    // reference.
    UIViewPtr protector = shared_from_this();
    // The application is told before the detach, while the view is still reachable from the root.
    if (auto* app = UIApplication::sharedApplication())
        app->viewWillLeaveScreen(*this);
    detachFromSuperview();
}

bool UIView::isDescendantOfView(const UIView* view) const
{
    // Starts at this view, so a view counts as its own descendant.
    for (const UIView* v = this; v; v = v->m_superview) {
        if (v == view)
            return true;
    }
    return false;
}

UIWindow* UIView::window() const
{
    const UIView* root = rootView();
    return dynamic_cast<UIWindow*>(const_cast<UIView*>(root));
}

const UIView* UIView::rootView() const
{
    const UIView* v = this;
    while (v->m_superview)
        v = v->m_superview;
    return v;
}

CGPoint UIView::convertToRoot(CGPoint point) const
{
    // The root's own offsets are not added: a view at (10, 20) in a root, with zero bounds
    // origins, maps (5, 5) to (15, 25).
    for (const UIView* v = this; v->m_superview; v = v->m_superview) {
        point.x += v->m_frame.origin.x - v->m_boundsOrigin.x;
        point.y += v->m_frame.origin.y - v->m_boundsOrigin.y;
    }
    return point;
}

CGPoint UIView::convertFromRoot(CGPoint point) const
{
    CGPoint origin = convertToRoot({ 0, 0 });
    return { point.x - origin.x, point.y - origin.y };
}

bool UIView::pointInside(CGPoint point) const
{
    return bounds().contains(point);
}

UIView* UIView::hitTest(CGPoint point)
{
    // Views skipped here hide their subviews from the search too.
    if (m_hidden || !m_userInteractionEnabled || m_alpha < 0.01)
        return nullptr;
    if (!pointInside(point))
        return nullptr;
    // Back to front: the last subview draws on top, so it gets the first claim.
    for (auto it = m_subviews.rbegin(); it != m_subviews.rend(); ++it) {
        UIView* child = it->get();
        // Into the child's bounds coordinates: subtract its frame origin, add its bounds origin (a
        // scroll offset).
        CGPoint local { point.x - child->m_frame.origin.x + child->m_boundsOrigin.x,
                        point.y - child->m_frame.origin.y + child->m_boundsOrigin.y };
        if (UIView* hit = child->hitTest(local))
            return hit;
    }
    return this;
}

bool UIView::scrollWheel(CGPoint point, double dx, double dy)
{
    (void)point;
    (void)dx;
    (void)dy;
    return false;
}

void UIView::layoutIfNeeded()
{
    if (m_needsLayout) {
        // Cleared before layoutSubviews runs, so a layout that marks the view again leaves the
        // flag set for the next pass.
        m_needsLayout = false;
        layoutSubviews();
    }
    // A snapshot: layout code may change the tree.
    auto children = m_subviews;
    for (auto& child : children)
        child->layoutIfNeeded();
}

void UIView::appendRoundedRect(cairo_t* cr, CGRect rect, double radius)
{
    double x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    // The radius is capped at half the shorter side: a 40 by 20 rect with radius 15 uses 10,
    // giving full semicircle ends.
    radius = std::min({ radius, w / 2, h / 2 });
    if (radius <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void UIView::drawHierarchy(cairo_t* cr)
{
    if (m_hidden || m_alpha <= 0)
        return;
    // Drawing code may remove this view from its parent; the local reference keeps it alive to the
    // end.
    UIViewPtr protector = shared_from_this();
    cairo_save(cr);
    cairo_translate(cr, m_frame.origin.x, m_frame.origin.y);
    // A translucent view draws into a group that is painted once with its alpha, so overlapping
    // children don't compound the transparency.
    bool group = m_alpha < 1;
    if (group)
        cairo_push_group(cr);
    CGRect local { { 0, 0 }, m_frame.size };
    if (!m_backgroundColor.isClear()) {
        appendRoundedRect(cr, local, m_layer.cornerRadius());
        cairo_set_source_rgba(cr, m_backgroundColor.red, m_backgroundColor.green, m_backgroundColor.blue, m_backgroundColor.alpha);
        cairo_fill(cr);
    }
    // The clip comes after the background fill and before the content and subviews; it is rounded
    // only when the layer masks.
    if (m_clipsToBounds || m_layer.masksToBounds()) {
        appendRoundedRect(cr, local, m_layer.masksToBounds() ? m_layer.cornerRadius() : 0);
        cairo_clip(cr);
    }
    // The bounds origin shifts the content and the subviews, not the background or the clip.
    cairo_translate(cr, -m_boundsOrigin.x, -m_boundsOrigin.y);
    cairo_save(cr);
    drawRect(cr);
    cairo_restore(cr);
    auto children = m_subviews;
    for (auto& child : children)
        child->drawHierarchy(cr);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, m_alpha);
    }
    cairo_restore(cr);
}

void UIView::setNeedsDisplay() const
{
    // With no readers, even the walk in screenArea is skipped.
    if (!ScreenChanges::hasReaders())
        return;
    ScreenChanges::mark(screenArea());
}

CGRect UIView::screenArea() const
{
    auto* app = UIApplication::sharedApplication();
    if (!app || !app->isOnScreen(*rootView()))
        return {};
    // The ancestors, the root first.
    std::vector<const UIView*> ancestors;
    for (const UIView* v = m_superview; v; v = v->m_superview)
        ancestors.push_back(v);
    CGSize screen = UIScreen::mainScreen().landscapeSize();
    CGRect clip { { 0, 0 }, screen };
    // The root draws with its frame's origin on the screen's.
    CGPoint origin;
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        const UIView& v = **it;
        // A hidden or fully transparent ancestor hides the whole subtree; the negated test treats
        // a NaN alpha as hidden too.
        if (v.m_hidden || !(v.m_alpha > 0))
            return {};
        CGRect frame { { origin.x + v.m_frame.origin.x, origin.y + v.m_frame.origin.y }, v.m_frame.size };
        if (v.m_clipsToBounds || v.m_layer.masksToBounds())
            clip = clip.intersected(frame);
        origin = { frame.origin.x - v.m_boundsOrigin.x, frame.origin.y - v.m_boundsOrigin.y };
    }
    // origin is now the screen position of the superview's bounds origin, which drawnArea expects.
    return drawnArea(origin, clip);
}

CGRect UIView::drawnArea(CGPoint origin, CGRect clip) const
{
    // As drawHierarchy draws.
    if (m_hidden || !(m_alpha > 0) || clip.isEmpty())
        return {};
    CGRect frame { { origin.x + m_frame.origin.x, origin.y + m_frame.origin.y }, m_frame.size };
    CGRect area;
    // As in drawHierarchy, the background is filled within the ancestors' clip, before this view's
    // own clip narrows it.
    if (!m_backgroundColor.isClear())
        area = frame.intersected(clip);
    if (m_clipsToBounds || m_layer.masksToBounds())
        clip = clip.intersected(frame);
    CGPoint inner { frame.origin.x - m_boundsOrigin.x, frame.origin.y - m_boundsOrigin.y };
    CGRect content = contentArea();
    // contentArea is in bounds coordinates; adding the inner origin puts it in screen points.
    content.origin = { content.origin.x + inner.x, content.origin.y + inner.y };
    area = area.united(content.intersected(clip));
    for (const auto& child : m_subviews)
        area = area.united(child->drawnArea(inner, clip));
    return area;
}

CGRect UIView::contentArea() const
{
    // An unbounded recording surface takes any drawing, so the ink extents show where drawRect
    // paints, even outside the bounds.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(recording);
    // Text is laid out as on the screen.
    cairo_font_options_t* options = runtime::Renderer::createFontOptions();
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    // Drawing changes nothing in the view: drawRect is only not const.
    const_cast<UIView*>(this)->drawRect(cr);
    cairo_destroy(cr);
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(recording, &x, &y, &width, &height);
    cairo_surface_destroy(recording);
    // Nothing painted gives an empty rect.
    if (!(width > 0 && height > 0))
        return {};
    return CGRectMake(x, y, width, height);
}

}
