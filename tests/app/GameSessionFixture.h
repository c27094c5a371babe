#pragma once

#include "AutoPlayer.h"

#include "app/GameSession.h"
#include "support/AdSettingsForTests.h"
#include "support/RecordingAudioBackend.h"
#include "support/RecordingUrlOpener.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// Headless options for a game on the given file, with the process's
// settings and data folders under home (home/config and home/data) and the
// full-screen advertisement failing, so that none covers the game.
inline app::Options ownFoldersHeadless(const TempFolder& home, std::string anim, uint32_t seed)
{
    std::filesystem::create_directories(home.path() / "config");
    std::filesystem::create_directories(home.path() / "data");
    ::setenv("XDG_CONFIG_HOME", (home.path() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    ad_settings_for_tests::useFullScreenFailing();
    app::Options options;
    options.mode = app::Options::Mode::Headless;
    options.anim = std::move(anim);
    options.seed = seed;
    return options;
}

// A whole game started through the GameSession on the virtual clock, in
// settings and data folders of its own (home/config and home/data), with
// the full-screen advertisement failing so that none covers the game, the
// recording audio backend and URL opener, and the autoplay tool's driver
// and player. A test changes settings or data in beforeStart.
class GameSessionFixture : public ::testing::Test {
protected:
    GameSessionFixture(std::string anim, uint32_t seed) : m_anim(std::move(anim)), m_seed(seed) { }

    virtual void beforeStart() { }

    void SetUp() override
    {
        app::Options options = ownFoldersHeadless(home, m_anim, m_seed);
        beforeStart();

        auto started = app::GameSession::start(options, runtime::Clock::Mode::Virtual, { audio, urls });
        ASSERT_TRUE(started) << started.message();
        session = std::move(started.value());
        driver = std::make_unique<autoplay::GameDriver>(session->player());
        game = std::make_unique<autoplay::AutoPlayer>(*driver);
        ASSERT_TRUE(driver->document());
    }

    void TearDown() override
    {
        game.reset();
        driver.reset();
        session.reset();
        ios::ADKSettings::setCurrent(std::nullopt);
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
    }

    zombie& document() { return *driver->document(); }
    // How often a sound has been started.
    int played(const std::string& sound) const
    {
        auto ids = audio->playedIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), sound));
    }

    TempFolder home;
    std::shared_ptr<runtime::RecordingAudioBackend> audio = std::make_shared<runtime::RecordingAudioBackend>();
    std::shared_ptr<runtime::RecordingUrlOpener> urls = std::make_shared<runtime::RecordingUrlOpener>();
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<autoplay::GameDriver> driver;
    std::unique_ptr<autoplay::AutoPlayer> game;

private:
    std::string m_anim;
    uint32_t m_seed;
};
