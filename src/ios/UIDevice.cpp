/*
 * Holds the one process-wide device, built on the first call.
 */
#include "ios/UIDevice.h"

namespace ios {

UIDevice& UIDevice::currentDevice()
{
    static UIDevice device;
    return device;
}

}
