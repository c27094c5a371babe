#pragma once

#include <memory>
#include <string>

namespace ios {

// What went wrong in an operation that reports failure to a delegate or a
// completion handler: a domain, a code within it and a description for
// people.
struct NSError {
    std::string domain;
    long code = 0;
    std::string localizedDescription;
};

// Completion handlers receive a `NSErrorPtr` that is null on success.
using NSErrorPtr = std::shared_ptr<const NSError>;

inline NSErrorPtr makeError(std::string domain, long code, std::string description)
{
    return std::make_shared<const NSError>(NSError { std::move(domain), code, std::move(description) });
}

}
