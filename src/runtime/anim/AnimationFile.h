#pragma once

#include "runtime/artwork/Graphics.h"
#include "runtime/artwork/SymbolDefinition.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::anim {

// An animation file as the runtime uses it: the stage it asks for and the
// library of symbols, with every reference checked and every file beside it
// resolved. Built by AnimationLoader.
struct AnimationFile {
    std::filesystem::path path;   // the file as it was named to the loader
    std::filesystem::path folder; // its folder, with symbolic links resolved
    size_t bytes = 0;             // the size of the contents read

    int stageWidth = 0;
    int stageHeight = 0;
    // The stage's frame rate until a script sets another one.
    double frameRate = 0;
    Color background { 0xffffff, 1 };

    // The id of the movie clip that is the main timeline.
    std::string documentSymbol;
    // Every symbol, sorted by id; no two share an id.
    std::vector<SymbolDefinitionPtr> symbols;
    // Class name -> id of the symbol bound to it; no two symbols share a class.
    std::map<std::string, std::string, std::less<>> classes;

    SymbolDefinitionPtr symbol(std::string_view id) const
    {
        auto it = std::lower_bound(symbols.begin(), symbols.end(), id, [](const SymbolDefinitionPtr& s, std::string_view v) { return s->id < v; });
        return it == symbols.end() || (*it)->id != id ? nullptr : *it;
    }
    SymbolDefinitionPtr document() const { return symbol(documentSymbol); }
    // The symbol bound to a class name ("path1", "quorvel_fla.rerewcd3w_70").
    SymbolDefinitionPtr symbolForClass(std::string_view className) const
    {
        auto it = classes.find(className);
        return it == classes.end() ? nullptr : symbol(it->second);
    }
};

}
