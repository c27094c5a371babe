#pragma once

#include "ios/IosTestSupport.h"
#include "support/CountingLoadGate.h"
#include "support/MainThreadPump.h"
#include "support/RecordingUrlOpener.h"

#include "extension/native/ANExtension.h"
#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/PopUpTableViewTemplate.h"
#include "extension/native/Extensions/UMTableViewCell.h"
#include "extension/native/Extensions/UMTableViewTemplate.h"
#include "ios/UINavigationController.h"
#include "runtime/events/StatusEvent.h"
#include "runtime/extension/ExtensionContext.h"
#include "runtime/script/Function.h"

#include <fstream>

// The native half started as the game starts it, in temporary folders:
// the application launched, the extension's context made (which runs the
// start-up sequence), its "GameStatus" notices counted.
struct MoreGamesTest : IosTest {
    runtime::ExtensionContextPtr context;
    std::vector<std::string> notices;
    std::shared_ptr<runtime::RecordingUrlOpener> opener = std::make_shared<runtime::RecordingUrlOpener>();

    void TearDown() override
    {
        runtime::UrlOpener::setCurrent(nullptr);
        IosTest::TearDown();
    }

    // The online parameters as an earlier run saved them.
    void saveOnlineParameters(const std::string& json)
    {
        std::filesystem::create_directories(dataFolder());
        std::ofstream(dataFolder() / "online-parameters.json") << json;
    }
    void writeCatalogue(const std::string& key, const std::string& json)
    {
        std::filesystem::create_directories(configFolder() / "promotion");
        std::ofstream(configFolder() / "promotion" / (key + ".json")) << json;
    }

    void start(ios::UIUserInterfaceIdiom idiom = ios::UIUserInterfaceIdiomPhone)
    {
        launch(idiom);
        runtime::UrlOpener::setCurrent(opener);
        native::ANExtension::registerExtension();
        context = runtime::ExtensionContext::createExtensionContext("com.air.native", "");
        ASSERT_TRUE(context);
        context->addEventListener(runtime::StatusEvent::STATUS, runtime::closure([this](runtime::StatusEvent& e) {
            if (e.code() == "GameStatus")
                notices.push_back(e.level());
        }));
    }

    ios::UIApplication& app() { return *ios::UIApplication::sharedApplication(); }

    std::shared_ptr<native::PopUpTableViewTemplate> popup()
    {
        return std::dynamic_pointer_cast<native::PopUpTableViewTemplate>(app().visibleAlert());
    }
    // The full list while it is the window's root.
    std::shared_ptr<native::UMTableViewTemplate> fullList()
    {
        auto navigation = std::dynamic_pointer_cast<ios::UINavigationController>(app().keyWindow()->rootViewController());
        return navigation ? std::dynamic_pointer_cast<native::UMTableViewTemplate>(navigation->topViewController()) : nullptr;
    }

    // A button of the pop-up, laid out where the player sees it.
    std::shared_ptr<ios::UIButton> popupButton(int index)
    {
        popup()->layoutForScreen(ios::UIScreen::mainScreen().landscapeSize());
        return popup()->buttonAtIndex(index);
    }

    // Runs the main-thread queue a few times, as frames would.
    void frames(int n = 20)
    {
        for (int i = 0; i < n; ++i) {
            runtime::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A press and release at a point of a view, in screen points.
    void tap(const ios::UIView& view, ios::CGPoint local)
    {
        ios::CGPoint p = view.convertToRoot(local);
        ios::CGPoint screen = p;
        // Views in the alert lie in the alert's coordinates; the alert is
        // placed on the screen when it is laid out.
        if (auto alert = app().visibleAlert(); alert && view.isDescendantOfView(alert.get())) {
            alert->layoutForScreen(ios::UIScreen::mainScreen().landscapeSize());
            screen = { p.x + alert->layoutFrame().origin.x, p.y + alert->layoutFrame().origin.y };
        }
        app().pointerDown(screen);
        app().pointerUp(screen);
    }
};
