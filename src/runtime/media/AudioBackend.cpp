/*
 * Holds the process-wide audio backend in a function-local static; setCurrent moves the old
 * backend out, stores the new one and returns the old one to the caller.
 */
#include "runtime/media/AudioBackend.h"

namespace runtime {

namespace {
std::shared_ptr<AudioBackend>& currentBackend()
{
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}
}

std::shared_ptr<AudioBackend> AudioBackend::current()
{
    return currentBackend();
}

std::shared_ptr<AudioBackend> AudioBackend::setCurrent(std::shared_ptr<AudioBackend> backend)
{
    std::shared_ptr<AudioBackend> previous = std::move(currentBackend());
    currentBackend() = std::move(backend);
    return previous;
}

}
