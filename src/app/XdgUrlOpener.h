#pragma once

#include "runtime/media/UrlOpener.h"

namespace app {

using runtime::UrlOpener;

// Opens web addresses with the desktop's opener program (xdg-open). The
// address goes to the program as its one argument, never through a shell;
// only http, https and mailto addresses are opened, others are refused with
// a log line. The call returns at once: a helper thread reaps the program
// when it exits.
class XdgUrlOpener : public UrlOpener {
public:
    // program is looked up on PATH unless it holds a slash.
    explicit XdgUrlOpener(std::string program = "xdg-open") : m_program(std::move(program)) { }

    // Whether the program is there to start: an executable file on PATH,
    // or at its own path when it holds a slash.
    bool programFound() const;
    const std::string& program() const { return m_program; }
    // The window name has no meaning for a desktop browser and is ignored.
    void open(const std::string& url, const std::string& window) override;

private:
    std::string m_program;
};

}
