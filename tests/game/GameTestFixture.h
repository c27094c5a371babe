#pragma once

#include "extension/NativeServicesStub.h"
#include "game/GameClasses.h"
#include "game/zombie.h"
#include "support/GameFixtureClasses.h"

#include "runtime/anim/AnimationLoader.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/player/DocumentFile.h"
#include "runtime/timeline/Library.h"
#include "runtime/timeline/SymbolInstantiator.h"

#include <gtest/gtest.h>

// The game's test animation file played on a headless player, its document
// built as the application builds it, with the native services' C
// stand-in. For tests of single classes and methods; whole games run
// through the application's session (tests/app/GamePlayTest.cpp).
class GameTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        nativeStubRegister();
        GameClasses::registerAll();
        fixture::registerClasses();
        auto loaded = runtime::anim::AnimationLoader::load(TRANDLE_SOURCE_DIR "/tests/game/fixture/game.anim.json");
        ASSERT_TRUE(loaded) << loaded.message();
        runtime::PlayerOptions options = runtime::DocumentFile::install(loaded.value(), runtime::Clock::Mode::Virtual);
        driver = std::make_unique<runtime::HeadlessDriver>(options);
        auto& library = runtime::Library::current();
        auto instance = runtime::SymbolInstantiator::allocate(library.find(library.documentId()));
        driver->player().setDocument(instance.object, [instance] { instance.construct(); });
        document = std::dynamic_pointer_cast<zombie>(instance.object);
        ASSERT_TRUE(document);
        driver->step();
    }

    void TearDown() override
    {
        document.reset();
        driver.reset();
    }

    // The document on its play screen, as the menu's play button leaves it.
    void toPlayScreen()
    {
        document->gotoAndStop("gamepage");
        ASSERT_TRUE(document->hero_mc);
    }

    runtime::Value field(std::string_view name) const { return document->getProperty(name); }
    runtime::ArrayPtr queue(const std::string& family, int lane) const
    {
        return field(family + std::to_string(lane)).as<runtime::Array>();
    }

    std::unique_ptr<runtime::HeadlessDriver> driver;
    std::shared_ptr<zombie> document;
};
