/*
 * Tests how LibrarySounds links a library's sound symbols to playback. After connect, constructing
 * a Sound subclass whose class name matches a symbol gives it that symbol's file. A clip frame
 * that carries a sound id plays that sound when the playhead enters it. SetUp installs the
 * recording backend before adding the symbol and connecting, and TearDown clears the backend.
 */
#include "runtime/TimelineFixture.h"

#include "support/RecordingAudioBackend.h"
#include "runtime/media/Sound.h"
#include "runtime/player/LibrarySounds.h"

using namespace runtime;

namespace {
// A sound class bound to a sound symbol, as the game declares its sounds.
class shootsound : public Sound {
public:
    std::string className() const override { return "shootsound"; }
};

// Builds a Sound-kind symbol that binds a class name to a file path.
std::shared_ptr<SymbolDefinition> soundSymbol(std::string id, std::string className, std::string path)
{
    auto symbol = std::make_shared<SymbolDefinition>();
    symbol->id = std::move(id);
    symbol->kind = SymbolDefinition::Kind::Sound;
    symbol->className = std::move(className);
    symbol->setSoundPath(std::move(path));
    return symbol;
}
}

class LibrarySoundsTest : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        AudioBackend::setCurrent(audio);
        addSymbol(soundSymbol("shot", "shootsound", "/sounds/shot.wav"));
        // Connecting after the symbol is added lets both tests find "shot" by class name and by
        // id.
        LibrarySounds::connect(Library::current());
    }
    void TearDown() override { AudioBackend::setCurrent(nullptr); }

    std::shared_ptr<RecordingAudioBackend> audio = std::make_shared<RecordingAudioBackend>();
};

TEST_F(LibrarySoundsTest, SoundClassMadeInCodePlaysItsSymbolsFile)
{
    auto sound = make<shootsound>();
    ASSERT_TRUE(sound->play());
    ASSERT_EQ(audio->plays().size(), 1u);
    EXPECT_EQ(audio->plays()[0].source.path, "/sounds/shot.wav");
}

TEST_F(LibrarySoundsTest, FrameWithASoundPlaysItWhenThePlayheadEntersIt)
{
    auto symbol = clipSymbol("clip", 3);
    symbol->editClip().frameSounds.emplace(2, "shot");
    addSymbol(symbol);
    auto clip = std::make_shared<MovieClip>();
    clip->setDefinition(symbol);
    stage->addChild(clip);

    // The first timeline phase plays nothing; the sound keyed to frame 2 plays on the second
    // phase, when the playhead moves into that frame.
    MovieClip::runTimelinePhase(*stage);
    EXPECT_TRUE(audio->plays().empty());
    MovieClip::runTimelinePhase(*stage);
    EXPECT_EQ(audio->playedIds(), std::vector<std::string> { "shot" });
}
