#pragma once

#include "ios/CALayer.h"
#include "ios/CGGeometry.h"
#include "ios/UIColor.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ios {

class UIView;
class UIWindow;
using UIViewPtr = std::shared_ptr<UIView>;

// How a view follows its superview's size changes.
enum UIViewAutoresizing : uint32_t {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

// A rectangle of the retained view tree: frame in its superview's bounds,
// background, opacity, subviews drawn in order over it. A superview owns
// its subviews; the superview link does not own. Views live on the main
// thread only.
//
// The views that the window shows at its root (a root view controller's
// view, a presented controller's view) lie across the landscape screen
// (480 by 320 points on a phone) but report their frame in portrait terms
// (320 wide, 480 high), as a rotated root view does; their bounds and
// their subviews' frames are landscape.
class UIView : public std::enable_shared_from_this<UIView> {
public:
    // initWithFrame:
    explicit UIView(CGRect frame = {});
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    CGRect frame() const;
    virtual void setFrame(CGRect frame);
    CGRect bounds() const { return { m_boundsOrigin, m_frame.size }; }
    CGPoint center() const;

    UIColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(UIColor color);
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled) { m_userInteractionEnabled = enabled; }
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque) { m_opaque = opaque; }
    bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips);
    uint32_t autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(uint32_t mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool resizes) { m_autoresizesSubviews = resizes; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    CALayer& layer() { return m_layer; }
    const CALayer& layer() const { return m_layer; }

    // The tree. Adding a view that has a superview moves it; adding it to
    // its own superview brings it to the front.
    const std::vector<UIViewPtr>& subviews() const { return m_subviews; }
    UIView* superview() const { return m_superview; }
    void addSubview(UIViewPtr view);
    // insertSubview:aboveSubview:. A sibling that is not a subview adds the
    // view at the front.
    void insertSubview(UIViewPtr view, const UIViewPtr& sibling);
    // insertSubview:atIndex:; an index past the end adds at the front.
    void insertSubview(UIViewPtr view, int index);
    void bringSubviewToFront(const UIViewPtr& view);
    void removeFromSuperview();
    bool isDescendantOfView(const UIView* view) const;
    // The window the view is in, or null.
    UIWindow* window() const;
    // The topmost ancestor (the view itself when it has no superview).
    const UIView* rootView() const;

    // Points between this view's bounds and its root view's coordinates.
    CGPoint convertFromRoot(CGPoint point) const;
    CGPoint convertToRoot(CGPoint point) const;

    // The deepest visible, interactive view under a point in this view's
    // bounds coordinates, subviews front to back; null when the point
    // misses. Hidden views, views without user interaction and views with
    // alpha below 0.01 are skipped with their subviews.
    virtual UIView* hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const;

    // One touch, in this view's bounds coordinates.
    virtual void touchesBegan(CGPoint point) { (void)point; }
    virtual void touchesMoved(CGPoint point) { (void)point; }
    virtual void touchesEnded(CGPoint point) { (void)point; }
    // The touch ended without a release, for example the view left the
    // screen while touched.
    virtual void touchesCancelled() { }
    // The wheel turned over the view; true when it used the turn.
    virtual bool scrollWheel(CGPoint point, double dx, double dy);

    // Lays out subviews; called before drawing when the view's size
    // changed or its subviews did.
    virtual void layoutSubviews() { }
    void setNeedsLayout() { m_needsLayout = true; }
    void layoutIfNeeded();

    // Draws the view and its subviews, the context's origin at the
    // superview's bounds origin, in points.
    void drawHierarchy(cairo_t* cr);

    // Marks the screen area the view and its subviews draw on now as
    // changed (ScreenChanges), for the screen to repaint it; nothing while
    // the view is off the screen. Whatever changes what a view draws
    // marks it before and after the change, so that both the pixels it
    // leaves and those it takes are repainted.
    void setNeedsDisplay() const;
    // Makes a change to what the view draws, marked before and after.
    template<typename Change>
    void changeDrawing(Change&& change)
    {
        setNeedsDisplay();
        change();
        setNeedsDisplay();
    }
    // The area, in landscape screen points, that the view and its subviews
    // draw on now: within the clips of the view and its ancestors, empty
    // when it is hidden or not on the screen (in the key window or the
    // alert that is up).
    CGRect screenArea() const;

    // Whether the frame is reported in portrait terms (see above).
    bool reportsPortraitFrame() const { return m_reportsPortraitFrame; }
    void setReportsPortraitFrame(bool portrait) { m_reportsPortraitFrame = portrait; }
    // The frame as laid out in the superview, never swapped.
    CGRect layoutFrame() const { return m_frame; }
    void setLayoutFrame(CGRect frame);

protected:
    // The view's own content, in its bounds coordinates, over the
    // background and under the subviews.
    virtual void drawRect(cairo_t* cr) { (void)cr; }
    // The area, in bounds coordinates, that drawRect paints on: by default
    // the ink of a drawing of it on a recording (the screen repaints a
    // pixel more all round, for the shading of edges). A view whose
    // drawing cannot be measured that way says more; one whose drawing
    // stays within its bounds may say so without drawing.
    virtual CGRect contentArea() const;
    // Adds a rounded rectangle to the context's path.
    static void appendRoundedRect(cairo_t* cr, CGRect rect, double radius);
    void setBoundsOrigin(CGPoint origin);

private:
    void resizeSubviews(CGSize oldSize);
    // What the view and its subviews draw on, given the screen position of
    // the superview's bounds origin and the clip of the ancestors.
    CGRect drawnArea(CGPoint origin, CGRect clip) const;
    // Takes the view from its old superview for this one; false, changing
    // nothing, when it cannot be a subview here (null, this view or one of
    // its ancestors).
    bool adopt(const UIViewPtr& view);
    void detachFromSuperview();

    CGRect m_frame;
    CGPoint m_boundsOrigin;
    UIColor m_backgroundColor = UIColor::clearColor();
    double m_alpha = 1;
    bool m_hidden = false;
    bool m_userInteractionEnabled = true;
    bool m_opaque = true;
    bool m_clipsToBounds = false;
    bool m_autoresizesSubviews = true;
    bool m_needsLayout = true;
    bool m_reportsPortraitFrame = false;
    uint32_t m_autoresizingMask = UIViewAutoresizingNone;
    int m_tag = 0;
    CALayer m_layer { *this };
    std::vector<UIViewPtr> m_subviews;
    UIView* m_superview = nullptr;
};

}
