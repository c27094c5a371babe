/*
 * Formats the arguments into one string in two passes, measuring and then writing, and hands it to
 * runtime::trace.
 */
#include "ios/NSLog.h"

#include "runtime/script/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace ios {

void NSLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // vsnprintf consumes the va_list it is given, so measuring uses a copy and leaves args for the
    // real write.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A length of zero, or a negative one from a formatting error, leaves a one-byte buffer
    // holding an empty line, which is still traced.
    std::vector<char> line(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    if (length > 0)
        std::vsnprintf(line.data(), line.size(), format, args);
    va_end(args);
    runtime::trace(std::string_view(line.data()));
}

}
