#pragma once

#include <string>

namespace ios {

// Why an advertisement did not load.
struct ADKError {
    enum Code {
        // The settings say the unit does not fill.
        NoFill = 1,
        // No unit identifier, or no picture for the unit at that size.
        NoCreative = 2,
        // The picture could not be read.
        BadCreative = 3,
    };

    Code code = NoFill;
    std::string localizedDescription;
};

}
