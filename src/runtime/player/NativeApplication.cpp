/*
 * Holds one application object for the process. activate and deactivate return early when the flag
 * already matches, so only a real change dispatches an event.
 */
#include "runtime/player/NativeApplication.h"

namespace runtime {

const std::shared_ptr<NativeApplication>& NativeApplication::nativeApplication()
{
    static const auto application = std::make_shared<NativeApplication>();
    return application;
}

void NativeApplication::deactivate()
{
    if (!m_active)
        return;
    m_active = false;
    dispatchEvent(std::make_shared<Event>(Event::DEACTIVATE));
}

void NativeApplication::activate()
{
    if (m_active)
        return;
    m_active = true;
    dispatchEvent(std::make_shared<Event>(Event::ACTIVATE));
}

}
