#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace runtime {

// Why a file could not be read or written, or why start-up could not go
// on: the one line the user reads, naming the file and what is wrong.
struct Failure {
    std::string text;

    std::string message() const { return text; }
};

// The outcome of reading a file, writing one, or a start-up step: either
// the value made or the error that stopped it. The error type tells the
// message through message() (Failure by default; the animation loader's
// LoadError keeps the place in the file apart).
//
//     Result<Settings> loadSettings(const std::filesystem::path& file);
//     if (auto settings = loadSettings(file); !settings)
//         std::cerr << "trandle: " << settings.message() << "\n";
template<typename T, typename E = Failure>
class Result {
public:
    Result(T value) : m_value(std::in_place_index<0>, std::move(value)) { }
    Result(E error) : m_value(std::in_place_index<1>, std::move(error)) { }

    bool ok() const { return m_value.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const
    {
        assert(ok());
        return std::get<0>(m_value);
    }
    T& value()
    {
        assert(ok());
        return std::get<0>(m_value);
    }
    const E& error() const
    {
        assert(!ok());
        return std::get<1>(m_value);
    }
    // The error's message; empty on success.
    std::string message() const { return ok() ? std::string() : error().message(); }

private:
    std::variant<T, E> m_value;
};

// A step that makes no value: success, or the error.
template<typename E>
class Result<void, E> {
public:
    Result() = default;
    Result(E error) : m_error(std::move(error)) { }

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }

    const E& error() const
    {
        assert(!ok());
        return *m_error;
    }
    std::string message() const { return ok() ? std::string() : m_error->message(); }

private:
    std::optional<E> m_error;
};

}
