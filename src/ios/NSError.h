#pragma once

#include <string>

namespace ios {

// What went wrong in an operation that reports failure to a delegate: a
// domain, a code within it and a description for people.
struct NSError {
    std::string domain;
    int code = 0;
    std::string localizedDescription;
};

}
