/*
 * Declares the script URLRequest object, a holder of one address string that navigateToURL reads;
 * a default-constructed request has an empty address.
 */
#pragma once

#include "runtime/script/Object.h"

#include <string>

namespace runtime {

class URLRequest;
using URLRequestPtr = std::shared_ptr<URLRequest>;

// The address of a request, as navigateToURL takes it.
class URLRequest : public Object {
public:
    URLRequest() = default;
    // explicit keeps a plain string from turning into a request without notice.
    explicit URLRequest(std::string url) : m_url(std::move(url)) { }

    std::string className() const override { return "flash.net::URLRequest"; }

    const std::string& url() const { return m_url; }
    void setUrl(std::string url) { m_url = std::move(url); }

private:
    std::string m_url;
};

}
