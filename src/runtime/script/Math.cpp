#include "runtime/script/Math.h"

#include <cmath>
#include <limits>
#include <random>

namespace runtime {

namespace {
std::mt19937_64& generator()
{
    static std::mt19937_64 engine { std::random_device {}() };
    return engine;
}
}

double Math::random()
{
    // The top 53 bits make a double in [0, 1) exactly; a distribution
    // object may round up to 1 on some libraries.
    return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

void Math::seed(uint64_t seed)
{
    generator().seed(seed);
}

double Math::round(double x)
{
    if (!std::isfinite(x))
        return x;
    // floor(x + 0.5) would round 0.49999999999999994 up to 1.
    double down = std::floor(x);
    double rounded = x - down >= 0.5 ? down + 1 : down;
    // Values from -0.5 up to -0 round to -0.
    if (rounded == 0 && std::signbit(x))
        return -0.0;
    return rounded;
}

double Math::floor(double x)
{
    return std::floor(x);
}

double Math::ceil(double x)
{
    return std::ceil(x);
}

double Math::abs(double x)
{
    return std::fabs(x);
}

double Math::min(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return a < b ? a : b;
}

double Math::max(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::numeric_limits<double>::quiet_NaN();
    return a > b ? a : b;
}

}
