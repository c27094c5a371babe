/*
 * Forwards stopAll to the current audio backend; with none installed, nothing happens.
 */
#include "runtime/media/SoundMixer.h"

#include "runtime/media/AudioBackend.h"

namespace runtime {

void SoundMixer::stopAll()
{
    if (auto backend = AudioBackend::current())
        backend->stopAll();
}

}
