/*
 * Compares two texts byte by byte as unsigned values. With NSNumericSearch, when both sides stand
 * on a digit, it takes the whole digit run from each side, compares the runs by value and moves
 * past them.
 */
#include "ios/NSString.h"

namespace ios::NSString {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares two runs of digits by value without converting them, so runs
// of any length compare right.
int compareDigits(std::string_view a, std::string_view b)
{
    // Stripping leading zeros but keeping one makes "007" equal "7" and leaves "0" as it is; after
    // that a longer run is the larger number, and runs of equal length compare as text.
    while (a.size() > 1 && a.front() == '0')
        a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0')
        b.remove_prefix(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

NSComparisonResult result(int order)
{
    return order < 0 ? NSOrderedAscending : order > 0 ? NSOrderedDescending : NSOrderedSame;
}

}

NSComparisonResult compare(std::string_view self, std::string_view other, NSStringCompareOptions options)
{
    size_t i = 0, j = 0;
    while (i < self.size() && j < other.size()) {
        if ((options & NSNumericSearch) && isDigit(self[i]) && isDigit(other[j])) {
            size_t endI = i, endJ = j;
            while (endI < self.size() && isDigit(self[endI]))
                ++endI;
            while (endJ < other.size() && isDigit(other[endJ]))
                ++endJ;
            // For example, "4.10" against "4.9" matches "4" and ".", then the runs "10" and "9"
            // differ in length, so the result is NSOrderedDescending.
            if (int order = compareDigits(self.substr(i, endI - i), other.substr(j, endJ - j)))
                return result(order);
            i = endI;
            j = endJ;
            continue;
        }
        // Casting to unsigned char puts UTF-8 bytes above ASCII after it, whether or not char is
        // signed.
        unsigned char a = static_cast<unsigned char>(self[i]), b = static_cast<unsigned char>(other[j]);
        if (a != b)
            return result(a < b ? -1 : 1);
        ++i;
        ++j;
    }
    bool selfLeft = i < self.size(), otherLeft = j < other.size();
    // The text that ran out first is a prefix of the other, so it orders before: "ab" against
    // "abc" gives NSOrderedAscending.
    return result(selfLeft == otherLeft ? 0 : selfLeft ? 1 : -1);
}

}
