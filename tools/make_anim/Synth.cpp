/*
 * Renders sounds into one buffer of 32-bit integer samples. tone and noise each add an enveloped
 * voice into it, lowpass smooths the whole buffer, and wav writes it as 16-bit mono PCM behind a
 * WAV header. Pitch is a 32-bit phase accumulator, so one full wave is exactly one wrap of a
 * uint32_t. Noise draws from a single xorshift state owned by the Synth, so the result depends on
 * the seed and on the order of noise calls. Voices may overlap, and their sum is clipped only when
 * wav writes it out.
 */
#include "Synth.h"

#include <algorithm>

namespace make_anim {

int32_t sineQ15(uint32_t phase)
{
    constexpr int64_t half = 32768;
    // The top bit picks the sign. The next 15 bits give the position p within a half turn, where
    // 32768 stands for pi. Example: a quarter turn (0x40000000) gives p = 16384, product 2^28 and
    // denominator 2^32, so the result is 32767.
    bool negative = phase >= 0x80000000u;
    int64_t p = (phase >> 16) & 0x7fff;
    int64_t product = p * (half - p);
    int64_t value = 32767 * 16 * product / (5 * half * half - 4 * product);
    return static_cast<int32_t>(negative ? -value : value);
}

static int32_t waveAt(Wave wave, uint32_t phase)
{
    switch (wave) {
    case Wave::Sine:
        return sineQ15(phase);
    case Wave::Triangle: {
        int32_t ramp = static_cast<int32_t>(phase >> 15);   // 0 .. 131071
        // The ramp rises from -32768 to 32767 over the first half turn and falls back over the
        // second. At ramp 65536 the falling branch gives 32767.
        return ramp < 65536 ? ramp - 32768 : 98303 - ramp;
    }
    case Wave::Saw:
        return static_cast<int32_t>(phase >> 16) - 32768;
    case Wave::Square:
        return phase < 0x80000000u ? 24000 : -24000;
    }
    return 0;
}

// The phase step per sample for a frequency in milli-hertz.
static uint32_t stepFor(int64_t milliHz)
{
    // A deep vibrato can push the frequency below zero; it is clamped so the phase stands still.
    if (milliHz < 0)
        milliHz = 0;
    // Step = mHz * 2^32 / (1000 * 22050), so 440 Hz advances the phase by about 85.7 million per
    // sample.
    return static_cast<uint32_t>((milliHz << 32) / (int64_t(1000) * sampleRate));
}

// xorshift never leaves state 0, so a seed of 0 is replaced by 1.
Synth::Synth(uint32_t seed, int lengthSamples)
    : m_state(seed ? seed : 1)
    , m_mix(static_cast<size_t>(lengthSamples), 0)
{
}

uint32_t Synth::nextRandom()
{
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

int32_t Synth::envelopeAt(int t, int length, Envelope envelope, int attack, int release) const
{
    constexpr int64_t full = 32768;
    if (envelope == Envelope::Decay) {
        int64_t left = length - t;
        // Decay falls with the square of the remaining fraction, dividing after each multiply.
        // With length 1000 and t 500 this gives 8192, a quarter of full.
        int64_t level = full * left / length * left / length;
        if (t < attack)
            level = level * t / attack;
        return static_cast<int32_t>(level);
    }
    int64_t level = full;
    if (t < attack)
        level = full * t / attack;
    if (t > length - release)
        level = std::min<int64_t>(level, full * (length - t) / release);
    return static_cast<int32_t>(level);
}

void Synth::tone(const ToneSpec& spec)
{
    uint32_t phase = 0;
    uint32_t vibratoPhase = 0;
    const uint32_t vibratoStep = stepFor(spec.vibratoRateMilliHz);
    for (int t = 0; t < spec.length; ++t) {
        size_t at = static_cast<size_t>(spec.start + t);
        if (at >= m_mix.size())
            break;
        // The pitch glides linearly from fromMilliHz to toMilliHz, plus a sine vibrato.
        int64_t milliHz = spec.fromMilliHz + int64_t(spec.toMilliHz - spec.fromMilliHz) * t / spec.length;
        milliHz += int64_t(spec.vibratoMilliHz) * sineQ15(vibratoPhase) / 32768;
        vibratoPhase += vibratoStep;
        // Accumulating the phase, rather than computing it from t, keeps the wave continuous while
        // the pitch moves.
        phase += stepFor(milliHz);
        // Amplitude and envelope are both Q15 scales, applied one after the other before the
        // sample is added into the mix.
        int64_t sample = int64_t(waveAt(spec.wave, phase)) * spec.amplitude / 32768;
        sample = sample * envelopeAt(t, spec.length, spec.envelope, spec.attack, spec.release) / 32768;
        m_mix[at] += static_cast<int32_t>(sample);
    }
}

void Synth::noise(const NoiseSpec& spec)
{
    int64_t filtered = 0;
    for (int t = 0; t < spec.length; ++t) {
        size_t at = static_cast<size_t>(spec.start + t);
        if (at >= m_mix.size())
            break;
        // The top 16 bits of the generator are centred to -32768..32767.
        int64_t white = static_cast<int32_t>(nextRandom() >> 16) - 32768;
        int64_t filter = spec.fromFilter + int64_t(spec.toFilter - spec.fromFilter) * t / spec.length;
        // A one-pole low-pass; with filter 65536 the output equals the white noise.
        filtered += (white - filtered) * filter / 65536;
        int64_t sample = filtered * spec.amplitude / 32768;
        sample = sample * envelopeAt(t, spec.length, spec.envelope, spec.attack, spec.release) / 32768;
        m_mix[at] += static_cast<int32_t>(sample);
    }
}

void Synth::lowpass(int32_t filter)
{
    // The state starts at zero, so the first samples ramp up from silence.
    int64_t state = 0;
    for (int32_t& sample : m_mix) {
        state += (sample - state) * filter / 65536;
        sample = static_cast<int32_t>(state);
    }
}

static void put16(std::vector<uint8_t>& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value & 0xff));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xff));
}

static void put32(std::vector<uint8_t>& out, uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

std::vector<uint8_t> Synth::wav() const
{
    const uint32_t dataBytes = static_cast<uint32_t>(m_mix.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF"))
        out.push_back(static_cast<uint8_t>(c));
    // The RIFF size counts everything after its own 8 bytes: the 44-byte header minus 8, plus the
    // data.
    put32(out, 36 + dataBytes);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<uint8_t>(c));
    put32(out, 16);
    put16(out, 1);                 // PCM
    put16(out, 1);                 // mono
    put32(out, sampleRate);
    put32(out, sampleRate * 2);    // bytes per second
    put16(out, 2);                 // bytes per frame
    put16(out, 16);                // bits per sample
    for (char c : std::string("data"))
        out.push_back(static_cast<uint8_t>(c));
    put32(out, dataBytes);
    for (int32_t sample : m_mix) {
        // Summed voices can exceed 16 bits, so they are clipped here. The int16_t cast then yields
        // the two's-complement bytes.
        int32_t clipped = std::clamp(sample, -32767, 32767);
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(clipped)));
    }
    return out;
}

}
