#pragma once

#include "runtime/events/EventDispatcher.h"

namespace runtime {

// The application: dispatches ACTIVATE when it becomes active after having
// been inactive.
class NativeApplication : public EventDispatcher {
public:
    std::string className() const override { return "flash.desktop::NativeApplication"; }

    static const std::shared_ptr<NativeApplication>& nativeApplication();

    // The window (or a test) reports focus changes here. The application
    // starts active; only a return to active after deactivate() dispatches
    // ACTIVATE.
    void deactivate();
    void activate();
    bool active() const { return m_active; }

private:
    bool m_active = true;
};

}
