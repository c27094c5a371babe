#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <stdlib.h>

// A stand-in for xdg-open in a folder of its own that writes its argument
// count and arguments, one per line, beside itself.
class FakeOpener {
public:
    explicit FakeOpener(const std::string& name = "fake-open")
    {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/trandle-open-XXXXXX";
        dir = mkdtemp(pattern);
        program = dir / name;
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" \"$0.out\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    ~FakeOpener() { std::filesystem::remove_all(dir); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What the program was given, once it has run; empty when it did not run
    // within the time allowed.
    std::string output(std::chrono::milliseconds wait) const
    {
        namespace fs = std::filesystem;
        fs::path out = program.string() + ".out";
        auto until = std::chrono::steady_clock::now() + wait;
        while (!fs::exists(out) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir;
    std::filesystem::path program;
};
