#pragma once

#include "runtime/extension/NativeExtension.h"

#include <memory>

namespace native {

// The native pause and resume notifier: queues the status event
// "GameStatus" with level "Pause" or "Resume" on its context. The first
// one made stays the singleton until the extension ends (on the device,
// for the life of the process).
class GameStatus {
public:
    // initWithFREObject: a notifier for the context; the singleton when
    // there is none yet.
    static std::shared_ptr<GameStatus> initWithFREObject(FREContext context);

    void Pause();
    void Resume();

    // The first notifier made since the extension started, or null before
    // that.
    static GameStatus* Instance();
    // As the extension ends: forgets the singleton.
    static void Release();

    FREContext context() const { return _mFre; }

private:
    explicit GameStatus(FREContext context) : _mFre(context) { }

    FREContext _mFre;
    static inline std::shared_ptr<GameStatus> _instance;
};

}
