#pragma once

namespace ios {

// The platform's log: a printf-style line to the runtime's log. Call it on
// the main thread.
void NSLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}
