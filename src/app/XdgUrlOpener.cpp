#include "app/XdgUrlOpener.h"

#include "runtime/script/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace app {

using runtime::UrlOpener;
using runtime::trace;

namespace {
bool isControl(unsigned char c)
{
    return c < 0x20 || c == 0x7f;
}

// Why the address may not be opened; empty when it may.
std::string refusal(const std::string& url)
{
    if (url.empty())
        return "the address is empty";
    for (unsigned char c : url) {
        if (isControl(c))
            return "the address holds a control character";
    }
    // The scheme: a letter, then letters, digits, '+', '-' or '.', up to ':'.
    size_t colon = url.find(':');
    std::string scheme;
    if (colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(url[0]))) {
        scheme = url.substr(0, colon);
        for (char& c : scheme) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
                scheme.clear();
                break;
            }
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        return "only http, https and mailto addresses are opened";
    return {};
}

// The address as a log line may show it: control characters become '?'.
std::string printable(const std::string& url)
{
    std::string text = url;
    for (char& c : text) {
        if (isControl(static_cast<unsigned char>(c)))
            c = '?';
    }
    return text;
}
}

bool XdgUrlOpener::programFound() const
{
    if (m_program.find('/') != std::string::npos)
        return ::access(m_program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (true) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        // An empty entry is the current folder.
        std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + m_program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        if (colon == std::string_view::npos)
            return false;
        dirs.remove_prefix(colon + 1);
    }
}

void XdgUrlOpener::open(const std::string& url, const std::string&)
{
    if (std::string reason = refusal(url); !reason.empty()) {
        trace("navigateToURL: refused to open \"" + printable(url) + "\": " + reason);
        return;
    }
    // The address is one argument of the program; no shell sees it.
    std::string program = m_program;
    std::string argument = url;
    char* argv[] = { program.data(), argument.data(), nullptr };
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        trace("navigateToURL: could not start " + m_program + ": " + std::strerror(error));
        return;
    }
    // The browser may take its time; only reap the opener when it exits, so
    // it leaves no zombie process behind.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}
