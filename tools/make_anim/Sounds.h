#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace make_anim {

struct SoundFile {
    std::string className;  // the sound class bound to it, also its file name
    std::vector<uint8_t> wav;
};

// The game's twelve sounds, synthesized.
std::vector<SoundFile> makeSounds();

}
