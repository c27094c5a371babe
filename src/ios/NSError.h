#pragma once

#include <memory>
#include <string>

namespace ios {

// What a platform call reports when it fails: the service that failed, its
// code and a sentence for the log. Completion handlers receive a
// `NSErrorPtr` that is null on success.
struct NSError {
    std::string domain;
    long code = 0;
    std::string localizedDescription;
};

using NSErrorPtr = std::shared_ptr<const NSError>;

inline NSErrorPtr makeError(std::string domain, long code, std::string description)
{
    return std::make_shared<const NSError>(NSError { std::move(domain), code, std::move(description) });
}

}
