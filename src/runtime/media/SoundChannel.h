#pragma once

#include "runtime/media/AudioBackend.h"
#include "runtime/events/EventDispatcher.h"

#include <memory>

namespace runtime {

class SoundChannel;
using SoundChannelPtr = std::shared_ptr<SoundChannel>;

// One playing instance of a Sound, as Sound.play returns it. Dropping it
// does not stop the sound; stop does.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(std::weak_ptr<AudioBackend> backend, AudioBackend::ChannelId channel)
        : m_backend(std::move(backend)), m_channel(channel) { }

    std::string className() const override { return "flash.media::SoundChannel"; }

    // Stops this instance on the backend that plays it.
    void stop()
    {
        if (auto backend = m_backend.lock())
            backend->stop(m_channel);
    }

    AudioBackend::ChannelId channelId() const { return m_channel; }

private:
    std::weak_ptr<AudioBackend> m_backend;
    AudioBackend::ChannelId m_channel;
};

}
