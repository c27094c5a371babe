/*
 * Plays the runtime's sounds through SDL_mixer. open starts the audio and the mixer, then records
 * the output rate and the bytes per sample frame, which partFrom uses to turn a start time into a
 * byte offset. play decodes each file once through chunkFor and plays either the whole chunk or a
 * cached part from the offset on. Each play gets a fresh id, recorded against its mixer channel,
 * which stop and stopAll clear.
 */
#include "app/SdlAudioBackend.h"

#include "app/LibraryNoise.h"
#include "runtime/script/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace app {

namespace {

constexpr int mixerChannels = 32;

}

runtime::Result<std::shared_ptr<SdlAudioBackend>> SdlAudioBackend::open()
{
    std::string error;
    // A mixer failure quits the audio subsystem again, so a failed open leaves SDL audio as it
    // was.
    bool opened = withoutLibraryNoise([&] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    });
    if (!opened)
        return runtime::Failure { error };

    std::shared_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(mixerChannels);
    // Zero marks a channel with no owner; ids start at 1.
    backend->m_channelOwners.assign(mixerChannels, 0);
    Uint16 format = 0;
    int channels = 2;
    Mix_QuerySpec(&backend->m_frequency, &format, &channels);
    // From the format the device actually got: 16-bit stereo gives 2 bytes times 2 channels, 4.
    backend->m_bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return backend;
}

SdlAudioBackend::~SdlAudioBackend()
{
    Mix_HaltChannel(-1);
    // Parts share their samples with the whole sound: free them first.
    for (auto& [key, part] : m_parts)
        Mix_FreeChunk(part);
    for (auto& [path, chunk] : m_chunks) {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::chunkFor(const runtime::SoundSource& source)
{
    auto it = m_chunks.find(source.path);
    if (it != m_chunks.end())
        return it->second;
    // Opened apart from the decoding, so a missing file says so.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(source.path.c_str(), "rb"))
        chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk)
        runtime::trace("cannot play the sound " + source.id + " from " + source.path + ": " + SDL_GetError());
    // A null chunk is cached too, so an unreadable file is tried and traced once only.
    m_chunks.emplace(source.path, chunk);
    return chunk;
}

Mix_Chunk* SdlAudioBackend::partFrom(Mix_Chunk* whole, const std::string& path, double startMs)
{
    if (!(startMs > 0))
        return whole;
    // For example, startMs 250 at 44100 Hz is 11025 frames; at 4 bytes a frame that is offset
    // 44100, always on a frame boundary.
    uint64_t frames = static_cast<uint64_t>(startMs * m_frequency / 1000);
    uint64_t offset = frames * m_bytesPerFrame;
    // Starting at or past the end plays nothing.
    if (offset >= whole->alen)
        return nullptr;
    auto key = std::make_pair(path, static_cast<uint32_t>(offset));
    auto it = m_parts.find(key);
    if (it != m_parts.end())
        return it->second;
    // The part's samples are the whole's from the offset on, hence freeing parts first.
    Mix_Chunk* part = Mix_QuickLoad_RAW(whole->abuf + offset, static_cast<Uint32>(whole->alen - offset));
    if (part)
        part->volume = whole->volume;
    m_parts.emplace(key, part);
    return part;
}

std::optional<runtime::AudioBackend::ChannelId> SdlAudioBackend::play(const runtime::SoundSource& source, double startMs, int loops)
{
    Mix_Chunk* whole = chunkFor(source);
    if (!whole)
        return std::nullopt;
    Mix_Chunk* chunk = partFrom(whole, source.path, startMs);
    if (!chunk)
        return std::nullopt;
    // Channel -1 lets the mixer pick a free channel; negative loops play once.
    int channel = Mix_PlayChannel(-1, chunk, std::max(loops, 0));
    if (channel < 0 || channel >= static_cast<int>(m_channelOwners.size()))
        return std::nullopt;
    ChannelId id = m_nextId++;
    m_channelOwners[channel] = id;
    return id;
}

void SdlAudioBackend::stop(ChannelId id)
{
    // A channel reused by a later play holds that play's id, so an old id finds nothing.
    for (size_t channel = 0; channel < m_channelOwners.size(); ++channel) {
        if (m_channelOwners[channel] == id) {
            m_channelOwners[channel] = 0;
            Mix_HaltChannel(static_cast<int>(channel));
            return;
        }
    }
}

void SdlAudioBackend::stopAll()
{
    Mix_HaltChannel(-1);
    std::fill(m_channelOwners.begin(), m_channelOwners.end(), 0);
}

}
