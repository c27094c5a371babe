/*
 * Joins the runtime's player and renderer to the running UIApplication: one NativeScreen instance
 * becomes the overlay, and two static functions become the pointer hook and the key filter. Each
 * call fetches UIApplication::sharedApplication() afresh; when there is none, nothing is drawn,
 * the stage shows, and pointer events and keys reach it. Changed areas come from the instance's
 * own ScreenChanges reader and the screen size it was last asked about.
 */
#include "ios/NativeScreen.h"

#include "ios/UIActivityIndicatorView.h"
#include "ios/UIApplication.h"

namespace ios {

void NativeScreen::connect(runtime::Player& player, runtime::Renderer& renderer)
{
    renderer.setOverlay(std::make_shared<NativeScreen>());
    player.setPointerHook(&NativeScreen::handlePointer);
    player.setKeyFilter(&NativeScreen::letsKeyThrough);
}

bool NativeScreen::showsStage() const
{
    auto* app = UIApplication::sharedApplication();
    return !app || (app->showsStage() && !app->coversScreen());
}

void NativeScreen::draw(cairo_t* cr, double, double, double)
{
    if (auto* app = UIApplication::sharedApplication())
        app->drawViews(cr);
}

std::vector<runtime::Rect> NativeScreen::changedAreas(double width, double height, double pixelsPerPoint)
{
    // Layout moves views, and a turning spinner changes without being
    // touched: both mark their changes before they are taken.
    if (auto* app = UIApplication::sharedApplication()) {
        // Both steps may mark areas, so they run before take(); otherwise their changes would only
        // show on the next call.
        app->layoutViews();
        UIActivityIndicatorView::markTurnedSpinners();
    }
    ScreenChanges::Taken taken = m_changes.take();
    // On the first call the stored zeros differ from any real screen, and a new reader also starts
    // with everything marked, so the whole screen is reported.
    bool sameScreen = width == m_width && height == m_height && pixelsPerPoint == m_pixelsPerPoint;
    m_width = width;
    m_height = height;
    m_pixelsPerPoint = pixelsPerPoint;
    // A screen without size still consumes the marks and records its size, so the next valid
    // screen differs from it and is reported whole.
    if (!(width > 0 && height > 0 && pixelsPerPoint > 0))
        return {};
    if (taken.everything || !sameScreen)
        return { { 0, 0, width, height } };
    std::vector<runtime::Rect> changed;
    changed.reserve(taken.areas.size());
    for (const CGRect& area : taken.areas)
        changed.push_back({ area.origin.x, area.origin.y, area.size.width, area.size.height });
    return changed;
}

bool NativeScreen::handlePointer(const runtime::PointerInput& input)
{
    auto* app = UIApplication::sharedApplication();
    if (!app)
        return false;
    CGPoint point { input.x, input.y };
    switch (input.kind) {
    case runtime::PointerInput::Kind::Down:
        return app->pointerDown(point);
    case runtime::PointerInput::Kind::Move:
        // A move goes to the views only while they hold the press that went down; otherwise it
        // goes to the stage.
        if (!app->isPressTaken())
            return false;
        app->pointerMoved(point);
        return true;
    case runtime::PointerInput::Kind::Up: {
        // Whether the press is taken is read before pointerUp, which may end it, so the up goes
        // where the down went.
        bool taken = app->isPressTaken();
        app->pointerUp(point);
        return taken;
    }
    case runtime::PointerInput::Kind::Wheel:
        return app->wheel(point, input.wheelX, input.wheelY);
    }
    // Reached only for a kind outside the four handled above.
    return false;
}

bool NativeScreen::letsKeyThrough(uint32_t, bool)
{
    auto* app = UIApplication::sharedApplication();
    return !app || app->keysReachStage();
}

}
