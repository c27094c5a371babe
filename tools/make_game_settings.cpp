// make_game_settings: writes the game's setting defaults.
//
//     make_game_settings OUTPUT_FOLDER
//
// writes OUTPUT_FOLDER/settings.json, the defaults that GameSettings reads
// before the user's own file: the address of the game portal's page, which
// the sponsor splash opens. The address is our own made-up portal under the
// reserved .example domain.

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_game_settings OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::ofstream out(folder / "settings.json", std::ios::binary);
    out << "{\n  \"portal\": \"https://play.trandle.example/\"\n}\n";
    if (!out) {
        std::fprintf(stderr, "make_game_settings: cannot write %s\n", (folder / "settings.json").c_str());
        return 1;
    }
    return 0;
}
