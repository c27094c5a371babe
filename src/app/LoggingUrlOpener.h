#pragma once

#include "runtime/media/UrlOpener.h"

namespace app {

// The URL opener of headless runs: says in the log which address a script
// asked to open and opens nothing, so runs and tests never start a browser.
class LoggingUrlOpener : public runtime::UrlOpener {
public:
    void open(const std::string& url, const std::string& window) override;
};

}
