#include "ios/NativeScreen.h"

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
    return !app || app->showsStage();
}

void NativeScreen::draw(cairo_t* cr, double, double, double)
{
    if (auto* app = UIApplication::sharedApplication())
        app->drawViews(cr);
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
        if (!app->isPressTaken())
            return false;
        app->pointerMoved(point);
        return true;
    case runtime::PointerInput::Kind::Up: {
        bool taken = app->isPressTaken();
        app->pointerUp(point);
        return taken;
    }
    case runtime::PointerInput::Kind::Wheel:
        return app->wheel(point, input.wheelX, input.wheelY);
    }
    return false;
}

bool NativeScreen::letsKeyThrough(uint32_t, bool)
{
    auto* app = UIApplication::sharedApplication();
    return !app || app->keysReachStage();
}

}
