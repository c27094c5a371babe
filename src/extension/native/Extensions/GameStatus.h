#pragma once

#include "runtime/extension/NativeExtension.h"

#include <memory>

namespace native {

// The native pause and resume notifier: queues the status event
// "GameStatus" with level "Pause" or "Resume" on its context. The first
// one made stays the singleton for the life of the process.
class GameStatus {
public:
    // initWithFREObject: a notifier for the context; the singleton when
    // there is none yet.
    static std::shared_ptr<GameStatus> initWithFREObject(FREContext context);

    void Pause();
    void Resume();

    // The first notifier ever made, or null before that.
    static GameStatus* Instance();

    FREContext context() const { return _mFre; }

private:
    explicit GameStatus(FREContext context) : _mFre(context) { }

    FREContext _mFre;
    static inline std::shared_ptr<GameStatus> _instance;
};

}
