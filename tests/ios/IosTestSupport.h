#pragma once

#include "support/AdSettingsForTests.h"
#include "support/PixelPicture.h"

#include "ios/AppFolders.h"
#include "ios/UIApplication.h"
#include "ios/UIScreen.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A launched application in temporary XDG folders, on a phone unless the
// test says otherwise; ended when the test ends.
class IosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = std::filesystem::temp_directory_path() / ("trandle-ios-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home / "config");
        std::filesystem::create_directories(m_home / "data");
        ::setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
        ios::AppFolders::setAssets(std::filesystem::path(TRANDLE_SOURCE_DIR) / "assets");
        // Banners fill, but no full-screen advertisement covers the game
        // unless a test asks for one.
        ad_settings_for_tests::useFullScreenFailing();
    }
    void TearDown() override
    {
        ios::UIApplication::terminate();
        ios::ADKSettings::setCurrent(std::nullopt);
        std::filesystem::remove_all(m_home);
    }

    ios::UIApplication& launch(ios::UIUserInterfaceIdiom idiom = ios::UIUserInterfaceIdiomPhone)
    {
        return ios::UIApplication::launch(idiom);
    }
    // The game's root view, which hosts the stage.
    const ios::UIViewPtr& rootView() { return ios::UIApplication::sharedApplication()->gameViewController()->view(); }

    std::filesystem::path configFolder() const { return m_home / "config" / "trandle"; }
    std::filesystem::path dataFolder() const { return m_home / "data" / "trandle"; }

    std::filesystem::path m_home;
};

// The views drawn over a grey stage at one pixel a point; read back by
// pixel.
struct ViewPicture : PixelPicture {
    ViewPicture() : PixelPicture(drawn()) { }

    // 0xRRGGBB at a point.
    uint32_t rgb(int x, int y) const { return at(x, y); }

private:
    static cairo_surface_t* drawn()
    {
        ios::CGSize size = ios::UIScreen::mainScreen().landscapeSize();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width), static_cast<int>(size.height));
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_paint(cr);
        ios::UIApplication::sharedApplication()->drawViews(cr);
        cairo_destroy(cr);
        return surface;
    }
};
