// The game's twelve sounds. Each starts from a seed of its own; pitches are
// in hertz, times in milliseconds, loudness out of 32767.

#include "Sounds.h"

#include "Synth.h"

namespace make_anim {

namespace {

// A shotgun blast: a bright crack that darkens fast over a low thump.
Synth gun()
{
    Synth s(0x67756e31, ms(380));
    s.noise({.length = ms(360), .amplitude = 30000, .fromFilter = 60000, .toFilter = 4000});
    s.tone({.length = ms(220), .fromMilliHz = hz(140), .toMilliHz = hz(45), .amplitude = 22000,
            .envelope = Envelope::Decay, .attack = ms(2)});
    return s;
}

// A wet hit: dark noise and three falling blips.
Synth bloodsplat()
{
    Synth s(0x626c6f64, ms(420));
    s.noise({.length = ms(400), .amplitude = 26000, .fromFilter = 9000, .toFilter = 2500});
    for (int at : {0, 70, 150})
        s.tone({.start = ms(at), .length = ms(60), .fromMilliHz = hz(320), .toMilliHz = hz(110),
                .amplitude = 14000, .envelope = Envelope::Decay, .attack = ms(2)});
    return s;
}

// A zombie's groan: two buzzing voices with a slow wobble and breath.
Synth groan(uint32_t seed, int lengthMs, double from, double to, double wobbleHz)
{
    Synth s(seed, ms(lengthMs));
    s.tone({.length = ms(lengthMs), .fromMilliHz = hz(from), .toMilliHz = hz(to), .amplitude = 14000,
            .wave = Wave::Saw, .attack = ms(150), .release = ms(300),
            .vibratoMilliHz = hz(5), .vibratoRateMilliHz = hz(wobbleHz)});
    s.tone({.length = ms(lengthMs), .fromMilliHz = hz(from * 1.5), .toMilliHz = hz(to * 1.45), .amplitude = 7000,
            .wave = Wave::Saw, .attack = ms(200), .release = ms(300),
            .vibratoMilliHz = hz(7), .vibratoRateMilliHz = hz(wobbleHz * 0.7)});
    s.noise({.length = ms(lengthMs), .amplitude = 6000, .fromFilter = 3000, .toFilter = 6000,
             .envelope = Envelope::Swell, .attack = ms(200), .release = ms(300)});
    s.lowpass(14000);
    return s;
}

// A scream: a voice that rises, holds with a shake, and falls away.
struct Voice {
    double start;
    double peak;
    double end;
    Wave wave;
    double shakeHz;
    double shakeDepth;
    int32_t filter;
};

Synth scream(uint32_t seed, const Voice& v)
{
    constexpr int riseMs = 250;
    constexpr int holdMs = 750;
    Synth s(seed, ms(riseMs + holdMs));
    s.tone({.length = ms(riseMs), .fromMilliHz = hz(v.start), .toMilliHz = hz(v.peak), .amplitude = 20000,
            .wave = v.wave, .attack = ms(30), .release = ms(5),
            .vibratoMilliHz = hz(v.shakeDepth), .vibratoRateMilliHz = hz(v.shakeHz)});
    s.tone({.start = ms(riseMs), .length = ms(holdMs), .fromMilliHz = hz(v.peak), .toMilliHz = hz(v.end),
            .amplitude = 20000, .wave = v.wave, .attack = ms(5), .release = ms(300),
            .vibratoMilliHz = hz(v.shakeDepth), .vibratoRateMilliHz = hz(v.shakeHz)});
    s.noise({.length = ms(riseMs + holdMs), .amplitude = 3000, .fromFilter = 20000, .toFilter = 8000,
             .envelope = Envelope::Swell, .attack = ms(40), .release = ms(300)});
    s.lowpass(v.filter);
    return s;
}

// The hero's end: a falling cry, crunches and a thud.
Synth heroDead()
{
    Synth s(0x64656164, ms(1600));
    s.tone({.length = ms(1100), .fromMilliHz = hz(320), .toMilliHz = hz(90), .amplitude = 16000, .wave = Wave::Saw,
            .attack = ms(20), .release = ms(400), .vibratoMilliHz = hz(12), .vibratoRateMilliHz = hz(6)});
    for (int at : {300, 650, 1000})
        s.noise({.start = ms(at), .length = ms(180), .amplitude = 22000, .fromFilter = 30000, .toFilter = 5000});
    s.tone({.start = ms(1200), .length = ms(350), .fromMilliHz = hz(90), .toMilliHz = hz(35), .amplitude = 24000,
            .envelope = Envelope::Decay, .attack = ms(3)});
    s.lowpass(30000);
    return s;
}

// A gust: noise whose brightness sweeps up and back down.
Synth whosh()
{
    Synth s(0x77687368, ms(900));
    s.noise({.length = ms(450), .amplitude = 28000, .fromFilter = 1500, .toFilter = 22000,
             .envelope = Envelope::Swell, .attack = ms(300), .release = ms(10)});
    s.noise({.start = ms(450), .length = ms(450), .amplitude = 28000, .fromFilter = 22000, .toFilter = 1200,
             .envelope = Envelope::Swell, .attack = ms(10), .release = ms(400)});
    return s;
}

// The intro music: four minor chords as plucked arpeggios over a drone,
// 9.6 seconds, longer than the intro's 260 frames at 30 per second.
Synth introMusic()
{
    constexpr int noteMs = 300;
    constexpr int notesPerChord = 8;
    const double chords[4][4] = {
        {220.0, 261.63, 329.63, 440.0},   // A minor
        {174.61, 220.0, 261.63, 349.23},  // F major
        {146.83, 174.61, 220.0, 293.66},  // D minor
        {164.81, 207.65, 246.94, 329.63}, // E major
    };
    const int pattern[notesPerChord] = {0, 1, 2, 3, 2, 1, 2, 1};
    const int lengthMs = 4 * notesPerChord * noteMs;
    Synth s(0x696e7472, ms(lengthMs + 400));
    s.tone({.length = ms(lengthMs + 400), .fromMilliHz = hz(55), .toMilliHz = hz(55), .amplitude = 7000,
            .wave = Wave::Triangle, .attack = ms(800), .release = ms(900)});
    for (int chord = 0; chord < 4; ++chord) {
        int chordStart = chord * notesPerChord * noteMs;
        s.tone({.start = ms(chordStart), .length = ms(notesPerChord * noteMs), .fromMilliHz = hz(chords[chord][0] / 2),
                .toMilliHz = hz(chords[chord][0] / 2), .amplitude = 6000, .wave = Wave::Triangle,
                .attack = ms(60), .release = ms(300)});
        for (int n = 0; n < notesPerChord; ++n) {
            double pitch = chords[chord][pattern[n]];
            int start = chordStart + n * noteMs;
            s.tone({.start = ms(start), .length = ms(noteMs * 2), .fromMilliHz = hz(pitch), .toMilliHz = hz(pitch),
                    .amplitude = 9000, .wave = Wave::Triangle, .envelope = Envelope::Decay, .attack = ms(4)});
            // A quiet echo an eighth later, an octave up.
            s.tone({.start = ms(start + 150), .length = ms(noteMs), .fromMilliHz = hz(pitch * 2),
                    .toMilliHz = hz(pitch * 2), .amplitude = 2500, .envelope = Envelope::Decay, .attack = ms(4)});
        }
    }
    s.noise({.length = ms(lengthMs), .amplitude = 1500, .fromFilter = 1500, .toFilter = 1500,
             .envelope = Envelope::Swell, .attack = ms(2000), .release = ms(2000)});
    return s;
}

// The sponsor's jingle: a bright rising major arpeggio.
Synth jingle()
{
    Synth s(0x706c6f76, ms(1400));
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        int length = i == 3 ? 800 : 350;
        s.tone({.start = ms(i * 160), .length = ms(length), .fromMilliHz = hz(notes[i]), .toMilliHz = hz(notes[i]),
                .amplitude = 10000, .envelope = Envelope::Decay, .attack = ms(4)});
        s.tone({.start = ms(i * 160), .length = ms(length), .fromMilliHz = hz(notes[i] * 2),
                .toMilliHz = hz(notes[i] * 2), .amplitude = 3000, .wave = Wave::Triangle,
                .envelope = Envelope::Decay, .attack = ms(4)});
    }
    return s;
}

}

std::vector<SoundFile> makeSounds()
{
    // The four people scream in four voices: a woman, an old man, a child
    // and a man.
    const Voice woman{700, 1050, 820, Wave::Sine, 7, 35, 40000};
    const Voice oldMan{220, 300, 180, Wave::Saw, 5, 14, 9000};
    const Voice child{1100, 1500, 1300, Wave::Square, 9, 60, 12000};
    const Voice man{330, 440, 260, Wave::Saw, 6, 22, 12000};
    std::vector<SoundFile> sounds;
    sounds.push_back({"gun", gun().wav()});
    sounds.push_back({"bloodsplat", bloodsplat().wav()});
    sounds.push_back({"zombiecome", groan(0x636f6d65, 1300, 88, 72, 5).wav()});
    sounds.push_back({"zombie1", groan(0x7a6f6d31, 1000, 104, 82, 7).wav()});
    sounds.push_back({"scream1", scream(0x73637231, woman).wav()});
    sounds.push_back({"scream2", scream(0x73637232, oldMan).wav()});
    sounds.push_back({"scream3", scream(0x73637233, child).wav()});
    sounds.push_back({"scream4", scream(0x73637234, man).wav()});
    sounds.push_back({"hero_dead", heroDead().wav()});
    sounds.push_back({"whosh", whosh().wav()});
    sounds.push_back({"introbg", introMusic().wav()});
    sounds.push_back({"plovyzvukzast2", jingle().wav()});
    return sounds;
}

}
