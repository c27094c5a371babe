#pragma once

#include <memory>
#include <string>

namespace runtime {

// Hands a web address to the system browser. The application installs the
// desktop opener; tests install a recording one. Without an opener,
// navigateToURL only logs.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Opens the address; window is the target window's name, empty for none.
    virtual void open(const std::string& url, const std::string& window) = 0;

    // The process-wide opener, or null.
    static std::shared_ptr<UrlOpener> current();
    // Installs an opener (null removes it) and returns the previous one.
    static std::shared_ptr<UrlOpener> setCurrent(std::shared_ptr<UrlOpener> opener);
};

}
