/*
 * Loads the fixture animation file and installs it over a library that still holds a stray symbol.
 * It checks that install replaces the library's contents, sets the document id and returns the
 * file's stage size and frame rate. It then plays the document headlessly to confirm that its
 * frame sound reaches the audio backend. The driver is scoped in a block so it is destroyed before
 * the backend is cleared.
 */
#include "support/RecordingAudioBackend.h"

#include "runtime/anim/AnimationLoader.h"
#include "runtime/player/DocumentFile.h"
#include "runtime/player/HeadlessDriver.h"
#include "runtime/timeline/Library.h"
#include "runtime/timeline/MovieClip.h"

#include <gtest/gtest.h>

using namespace runtime;

// The fixture file (160 by 120 at 10 frames a second, a beep entering frame
// 3) installed over a library that held another file's symbol.
TEST(DocumentFile, TheLibraryHoldsTheFileAloneNamesItsDocumentAndPlaysItsSounds)
{
    auto loaded = anim::AnimationLoader::load(TRANDLE_TEST_DIR "/runtime/anim/fixture/fixture.anim.json");
    ASSERT_TRUE(loaded) << loaded.message();
    const anim::AnimationFile& file = loaded.value();
    auto stray = std::make_shared<SymbolDefinition>();
    stray->id = "left-over";
    Library::current().add(stray);
    Library::current().setDocumentId("left-over");

    // install fills the library and returns options with the file's stage size and frame rate; the
    // clock mode given comes back unchanged.
    PlayerOptions options = DocumentFile::install(file, Clock::Mode::Virtual);
    EXPECT_EQ(options.stageWidth, 160);
    EXPECT_EQ(options.stageHeight, 120);
    EXPECT_EQ(options.frameRate, 10);
    EXPECT_EQ(options.clock, Clock::Mode::Virtual);
    const Library& library = Library::current();
    EXPECT_EQ(library.size(), file.symbols.size());
    EXPECT_FALSE(library.find("left-over"));
    EXPECT_EQ(library.documentId(), file.documentSymbol);

    auto audio = std::make_shared<RecordingAudioBackend>();
    AudioBackend::setCurrent(audio);
    {
        HeadlessDriver driver(options);
        auto document = std::make_shared<MovieClip>();
        document->setDefinition(library.find(library.documentId()));
        driver.player().setDocument(document, {});
        // Three steps carry the playhead into frame 3, where the fixture's beep enters.
        driver.step(3);
    }
    AudioBackend::setCurrent(nullptr);
    EXPECT_EQ(audio->playedIds(), std::vector<std::string> { "beep" });
    // Empties the shared library so the fixture's symbols do not carry into later tests.
    Library::current().clear();
}
