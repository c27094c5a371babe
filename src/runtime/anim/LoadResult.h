#pragma once

#include "runtime/anim/AnimationFile.h"

#include <cassert>
#include <string>
#include <variant>

namespace runtime::anim {

// Why an animation file could not be loaded: the file, the place in it as a
// JSON path ("$" for the whole file, "$.symbols.hero.layers[0]" for a part
// of it) and what is wrong there.
struct LoadError {
    std::string file;
    std::string jsonPath;
    std::string what;

    // "<file>: <json path>: <what is wrong>", the line to show the user.
    std::string message() const { return file + ": " + jsonPath + ": " + what; }
};

// Either a loaded animation file or the one error that stopped the loading.
class LoadResult {
public:
    LoadResult(AnimationFile file) : m_value(std::move(file)) { }
    LoadResult(LoadError error) : m_value(std::move(error)) { }

    bool ok() const { return std::holds_alternative<AnimationFile>(m_value); }
    explicit operator bool() const { return ok(); }

    const AnimationFile& file() const
    {
        assert(ok());
        return std::get<AnimationFile>(m_value);
    }
    AnimationFile& file()
    {
        assert(ok());
        return std::get<AnimationFile>(m_value);
    }
    const LoadError& error() const
    {
        assert(!ok());
        return std::get<LoadError>(m_value);
    }
    // The error's message; empty when the file loaded.
    std::string message() const { return ok() ? std::string() : error().message(); }

private:
    std::variant<AnimationFile, LoadError> m_value;
};

}
