#pragma once

// A small synthesizer in fixed-point arithmetic: the game's sounds are
// sums of tones and filtered noise, computed with integers only from a
// seeded generator, so they come out the same on every machine.

#include <cstdint>
#include <string>
#include <vector>

namespace make_anim {

constexpr int sampleRate = 22050;

// Milliseconds to samples.
constexpr int ms(int milliseconds) { return static_cast<int>(int64_t(milliseconds) * sampleRate / 1000); }
// A frequency in Hz as the synthesizer takes it, in milli-hertz.
constexpr int32_t hz(double value) { return static_cast<int32_t>(value * 1000 + 0.5); }

enum class Wave { Sine, Triangle, Saw, Square };

// How a sound's loudness runs over its length: Swell rises over the
// attack and falls over the release; Decay starts loud and dies away.
enum class Envelope { Swell, Decay };

struct ToneSpec {
    int start = 0;              // samples
    int length = 0;             // samples
    int32_t fromMilliHz = 0;
    int32_t toMilliHz = 0;      // the pitch glides linearly to this
    int32_t amplitude = 0;      // 0 to 32767
    Wave wave = Wave::Sine;
    Envelope envelope = Envelope::Swell;
    int attack = ms(10);
    int release = ms(40);
    int32_t vibratoMilliHz = 0; // the pitch wobbles this far ...
    int32_t vibratoRateMilliHz = 0; // ... this often
};

struct NoiseSpec {
    int start = 0;
    int length = 0;
    int32_t amplitude = 0;
    // One-pole low-pass strength in 1/65536: small is dark, 65536 is none.
    // It moves linearly from the first to the second over the sound.
    int32_t fromFilter = 65536;
    int32_t toFilter = 65536;
    Envelope envelope = Envelope::Decay;
    int attack = ms(5);
    int release = ms(40);
};

// Sine of a phase (a full turn is 2^32) in Q15, by Bhaskara's
// approximation in integers (error below 0.2%).
int32_t sineQ15(uint32_t phase);

class Synth {
public:
    Synth(uint32_t seed, int lengthSamples);

    void tone(const ToneSpec& spec);
    void noise(const NoiseSpec& spec);
    // Smooths the whole sound with a one-pole low-pass (strength as above).
    void lowpass(int32_t filter);

    // The sound as 16-bit mono PCM in a WAV file.
    std::vector<uint8_t> wav() const;

private:
    uint32_t nextRandom();
    int32_t envelopeAt(int t, int length, Envelope envelope, int attack, int release) const;

    uint32_t m_state;
    std::vector<int32_t> m_mix;
};

}
