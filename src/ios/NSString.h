#pragma once

#include <string_view>

namespace ios {

enum NSComparisonResult : int {
    NSOrderedAscending = -1,
    NSOrderedSame = 0,
    NSOrderedDescending = 1,
};

enum NSStringCompareOptions : unsigned {
    NSLiteralSearch = 0,
    // Runs of digits compare by their numeric value: "4.10" after "4.9".
    NSNumericSearch = 64,
};

// The text operations the stand-in's callers use on NSString values, which
// are plain UTF-8 texts here.
namespace NSString {

// compare:options: — the order of `self` relative to `other`, character by
// character (by byte); with NSNumericSearch each run of digits counts as
// one number. A text that is a prefix of the other comes first.
NSComparisonResult compare(std::string_view self, std::string_view other, NSStringCompareOptions options);

}

}
