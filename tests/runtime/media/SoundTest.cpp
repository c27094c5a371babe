/*
 * Tests Sound playback against a recording audio backend installed for each test. play passes the
 * source, start offset and loop count to the backend. The returned channel stops only its own
 * instance, and SoundMixer::stopAll reaches the backend. play gives null with no source, with no
 * backend, or when the backend refuses, and a class-name resolver can supply a sound's source when
 * it is constructed.
 */
#include "runtime/script/Object.h"
#include "support/RecordingAudioBackend.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundMixer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace runtime;

namespace {
// A sound symbol's class, as the game declares one per library sound.
struct bloodsplat : Sound {
    // This class name is what the resolver is asked about in the last test.
    std::string className() const override { return "bloodsplat"; }
};

// The source set here becomes the backend's source id and path for every play.
SoundPtr makeSound(const std::string& id)
{
    auto sound = make<bloodsplat>();
    sound->setSource({ id, "sounds/" + id + ".wav" });
    return sound;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { previous = AudioBackend::setCurrent(backend); }
    void TearDown() override { AudioBackend::setCurrent(previous); }

    std::shared_ptr<RecordingAudioBackend> backend = std::make_shared<RecordingAudioBackend>();
    std::shared_ptr<AudioBackend> previous;
};
}

TEST_F(SoundTest, PlayPassesSourceStartAndLoopsToTheBackend)
{
    auto sound = makeSound("bloodsplat");
    ASSERT_TRUE(sound->play(2, 0));
    ASSERT_TRUE(sound->play());
    // Out-of-range arguments play once from the start.
    ASSERT_TRUE(sound->play(-5, -1));
    // A NaN start falls back to 0 but keeps the 3 loops, as plays[3] shows.
    ASSERT_TRUE(sound->play(std::numeric_limits<double>::quiet_NaN(), 3));

    auto& plays = backend->plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].source.id, "bloodsplat");
    EXPECT_EQ(plays[0].source.path, "sounds/bloodsplat.wav");
    EXPECT_EQ(plays[0].startMs, 2);
    // play() with no arguments starts at 0 with no loops.
    EXPECT_EQ(plays[1].startMs, 0);
    EXPECT_EQ(plays[1].loops, 0);
    EXPECT_EQ(plays[2].startMs, 0);
    EXPECT_EQ(plays[2].loops, 0);
    EXPECT_EQ(plays[3].startMs, 0);
    EXPECT_EQ(plays[3].loops, 3);
}

TEST_F(SoundTest, ChannelStopsItsOwnInstanceAndStopAllReachesTheBackend)
{
    auto first = makeSound("gun")->play();
    auto second = makeSound("gun")->play();
    ASSERT_TRUE(first && second);
    second->stop();
    // Only the second play's channel is stopped; the first keeps playing.
    EXPECT_EQ(backend->stoppedChannels(), std::vector<AudioBackend::ChannelId> { backend->plays()[1].channel });

    SoundMixer::stopAll();
    EXPECT_EQ(backend->stopAllCount(), 1);
    // Sounds started after stopAll play as usual.
    EXPECT_TRUE(makeSound("gun")->play());
}

TEST_F(SoundTest, NothingPlaysWithoutBackendSourceOrChannel)
{
    EXPECT_EQ(make<bloodsplat>()->play(), nullptr); // no source given
    backend->setRefusePlays(true);
    EXPECT_EQ(makeSound("whosh")->play(), nullptr);
    EXPECT_TRUE(backend->plays().empty());

    // With no backend, play returns null and stopAll has nothing to reach, so the recording
    // backend's count stays 0.
    AudioBackend::setCurrent(nullptr);
    auto sound = makeSound("whosh");
    EXPECT_EQ(sound->play(), nullptr);
    SoundMixer::stopAll();
    EXPECT_EQ(backend->stopAllCount(), 0);
}

TEST_F(SoundTest, MakeTakesTheSourceTheResolverGivesForTheClass)
{
    // The resolver only knows bloodsplat, so a plain Sound gets no source and an empty id. The
    // previous resolver is restored afterwards for other tests.
    auto previousResolver = Sound::setSourceResolver([](const std::string& className) -> std::optional<SoundSource> {
        if (className == "bloodsplat")
            return SoundSource { "bloodsplat", "library/bloodsplat.wav" };
        return std::nullopt;
    });
    auto sound = make<bloodsplat>();
    EXPECT_EQ(sound->source().path, "library/bloodsplat.wav");
    EXPECT_TRUE(make<Sound>()->source().id.empty());
    Sound::setSourceResolver(std::move(previousResolver));
}
