#pragma once

#include <memory>
#include <string>

namespace ios {

// Every load that runs on a worker passes the current gate first. The
// gate in use lets every load through at once; tests install one that
// holds loads in flight, to see what the game does meanwhile.
class LoadGate {
public:
    virtual ~LoadGate() = default;

    // Called on the worker before the load named `what` starts; returns
    // when the load may go on.
    virtual void pass(const std::string& what) { (void)what; }
    // The application is ending: let every held load through, now and
    // from now on.
    virtual void openForShutdown() { }

    static std::shared_ptr<LoadGate> current();
    // Installs a gate; null puts back the open one.
    static void setCurrent(std::shared_ptr<LoadGate> gate);
};

}
