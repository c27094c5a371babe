/*
 * Passes each frame's wait on the virtual clock at once; zero or negative waits pass nothing.
 */
#include "app/HeadlessPlatform.h"

#include "runtime/player/Clock.h"

namespace app {

void HeadlessPlatform::wait(double ms)
{
    if (ms > 0)
        runtime::Clock::instance().advance(ms);
}

}
