/*
 * Stops all sounds through the current audio backend; without one, nothing happens.
 */
#include "runtime/SoundMixer.h"

#include "runtime/AudioBackend.h"

namespace runtime {

void SoundMixer::stopAll()
{
    if (auto backend = AudioBackend::current())
        backend->stopAll();
}

}
