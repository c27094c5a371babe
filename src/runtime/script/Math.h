#pragma once

#include <cstdint>

namespace runtime {

// The script Math class: the random source and the rounding functions the
// game uses, with the script language's rules (round takes halves up).
class Math {
public:
    Math() = delete;

    // A Number from 0 up to, but not including, 1.
    static double random();
    // Makes the sequence of random() repeatable from here on (tests, replays).
    // Until seeded the source starts from a random seed.
    static void seed(uint64_t seed);

    // The nearest integer, halves rounded toward +Infinity (-2.5 gives -2).
    static double round(double x);
    static double floor(double x);
    static double ceil(double x);
    static double abs(double x);
    // NaN when either argument is NaN.
    static double min(double a, double b);
    static double max(double a, double b);
};

}
