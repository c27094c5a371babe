#pragma once

#include "runtime/media/UrlOpener.h"

#include <vector>

namespace runtime {

// A URL opener that opens nothing and remembers each request, for tests.
class RecordingUrlOpener : public UrlOpener {
public:
    struct Request {
        std::string url;
        std::string window;
    };

    void open(const std::string& url, const std::string& window) override { m_requests.push_back({ url, window }); }

    const std::vector<Request>& requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    std::vector<Request> m_requests;
};

}
