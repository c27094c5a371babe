#pragma once

#include "ios/NSError.h"

namespace ios {

// The leaderboard service's error domain and the codes it reports.
inline constexpr const char* GKErrorDomain = "GKErrorDomain";

enum GKErrorCode : long {
    GKErrorUnknown = 1,
    GKErrorCommunicationsFailure = 3,
    GKErrorNotAuthenticated = 6,
    GKErrorGameUnrecognized = 15,
};

inline NSErrorPtr makeGKError(GKErrorCode code, std::string description)
{
    return makeError(GKErrorDomain, code, std::move(description));
}

}
