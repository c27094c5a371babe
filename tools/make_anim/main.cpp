// trandle_make_anim FOLDER: writes the game's animation file
// (trandle.anim.json) and its sounds (sounds/*.wav) into FOLDER, the same
// bytes on every run. The game's assets/ folder is its output.

#include "Anim.h"
#include "Art.h"
#include "Sounds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Replaces any existing file. The stream is closed before it is checked, so a failed flush is
// caught as well as a failed open or write.
bool writeFile(const std::filesystem::path& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::fprintf(stderr, "trandle_make_anim: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    using namespace make_anim;
    // The exit status is 2 for wrong usage, 1 for any directory or write failure, and 0 on
    // success.
    if (argc != 2) {
        std::fprintf(stderr, "usage: trandle_make_anim FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    // Creates FOLDER and its sounds subfolder in one call.
    std::filesystem::create_directories(folder / "sounds", ec);
    if (ec) {
        std::fprintf(stderr, "trandle_make_anim: cannot make %s: %s\n", (folder / "sounds").string().c_str(),
            ec.message().c_str());
        return 1;
    }

    AnimationFile file;
    addNightSky(file);
    addZombie(file);
    addHero(file);
    addPersons(file);
    addEat(file);
    addPlayScreen(file);
    addPanels(file);
    addIntro(file);
    addSplash(file);
    addMenu(file);
    addDocument(file);

    // Each sound is registered in the animation file under its class name with its relative path,
    // then written. A failed write exits before the JSON is produced.
    for (const SoundFile& sound : makeSounds()) {
        std::string name = "sounds/" + sound.className + ".wav";
        file.sound(sound.className, sound.className, name);
        if (!writeFile(folder / name, sound.wav.data(), sound.wav.size()))
            return 1;
    }

    std::string json = file.toJson("main", stageWidth, stageHeight, frameRate, colour::night).dump(1) + "\n";
    if (!writeFile(folder / "trandle.anim.json", json.data(), json.size()))
        return 1;
    return 0;
}
