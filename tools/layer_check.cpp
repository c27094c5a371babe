// layer_check: checks that every #include in a source tree goes down the
// layers or stays in its own, as a layers file lists them (cmake/layers.txt).
//
//     layer_check <layers file> <source folder>
//
// Prints one line for each include that goes against the layers and for
// each source file that belongs to no layer, and exits with 1 when there
// is any; otherwise prints a summary and exits with 0.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Folder {
    std::string path; // under the source folder, with '/' separators
    size_t layer;
};

struct Layers {
    std::vector<std::string> names;
    std::vector<Folder> folders;

    // The layer of a path under the source folder: the longest listed
    // folder holding it; npos when none does.
    size_t of(const std::string& path) const
    {
        size_t best = std::string::npos;
        size_t bestLength = 0;
        for (const auto& folder : folders) {
            bool inside = path.size() > folder.path.size() && path.compare(0, folder.path.size(), folder.path) == 0
                && path[folder.path.size()] == '/';
            if (inside && folder.path.size() > bestLength) {
                best = folder.layer;
                bestLength = folder.path.size();
            }
        }
        return best;
    }
};

bool readLayers(const fs::path& file, Layers& layers, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot read the layers file";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string name;
        if (!(words >> name))
            continue;
        if (std::find(layers.names.begin(), layers.names.end(), name) != layers.names.end()) {
            error = file.string() + ":" + std::to_string(number) + ": the layer " + name + " is listed twice";
            return false;
        }
        layers.names.push_back(name);
        std::string folder;
        bool any = false;
        while (words >> folder) {
            while (!folder.empty() && folder.back() == '/')
                folder.pop_back();
            for (const auto& known : layers.folders) {
                if (known.path == folder) {
                    error = file.string() + ":" + std::to_string(number) + ": the folder " + folder + " is in two layers";
                    return false;
                }
            }
            layers.folders.push_back({ folder, layers.names.size() - 1 });
            any = true;
        }
        if (!any) {
            error = file.string() + ":" + std::to_string(number) + ": the layer " + name + " names no folder";
            return false;
        }
    }
    if (layers.names.empty()) {
        error = file.string() + ": lists no layer";
        return false;
    }
    return true;
}

bool isSource(const fs::path& path)
{
    static const char* extensions[] = { ".h", ".hpp", ".c", ".cc", ".cpp" };
    std::string ext = path.extension().string();
    return std::any_of(std::begin(extensions), std::end(extensions), [&](const char* e) { return ext == e; });
}

// The quoted name of an #include line; empty for other lines and for
// system includes.
std::string quotedInclude(const std::string& line)
{
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"')
        return {};
    size_t end = line.find('"', i + 1);
    if (end == std::string::npos)
        return {};
    return line.substr(i + 1, end - i - 1);
}

std::string generic(const fs::path& path)
{
    return path.lexically_normal().generic_string();
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: layer_check <layers file> <source folder>\n";
        return 2;
    }
    Layers layers;
    std::string error;
    if (!readLayers(argv[1], layers, error)) {
        std::cerr << "layer_check: " << error << "\n";
        return 2;
    }
    const fs::path root = argv[2];
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::cerr << "layer_check: " << root.string() << ": not a folder\n";
        return 2;
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && isSource(entry.path()))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    int faults = 0;
    int includes = 0;
    for (const auto& file : files) {
        std::string relative = generic(fs::relative(file, root));
        size_t own = layers.of(relative);
        if (own == std::string::npos) {
            std::cout << relative << ": in no layer of " << argv[1] << "\n";
            ++faults;
            continue;
        }
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::string name = quotedInclude(line);
            if (name.empty())
                continue;
            // A quoted include is found beside the file first, then from
            // the source folder.
            std::string target = generic(fs::relative(file.parent_path() / name, root));
            if (!fs::exists(file.parent_path() / name))
                target = generic(fs::path(name));
            size_t layer = layers.of(target);
            if (layer == std::string::npos)
                continue; // not ours
            ++includes;
            if (layer > own) {
                std::cout << relative << ":" << number << ": includes \"" << name << "\" of layer " << layers.names[layer]
                          << ", above its own layer " << layers.names[own] << "\n";
                ++faults;
            }
        }
    }
    if (faults) {
        std::cout << faults << (faults == 1 ? " fault" : " faults") << " against the layers\n";
        return 1;
    }
    std::cout << files.size() << " files, " << includes << " includes, all follow the layers\n";
    return 0;
}
