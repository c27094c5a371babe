#pragma once

#include <string>
#include <string_view>

namespace ios {

// A class of the platform, as a run-time lookup by name finds it.
struct NSClass {
    std::string name;
};

// The platform's classes that code may look up by name at run time, the
// way code asks whether an optional framework is there. A service of the
// stand-in registers its classes when it starts and removes them when it
// is absent. Safe from any thread.
class NSClassRegistry {
public:
    static void registerClass(std::string_view name);
    static void unregisterClass(std::string_view name);
};

// NSClassFromString: the class of that name, or null when the platform
// has none. The class stays valid for the life of the process.
const NSClass* NSClassFromString(std::string_view name);

}
