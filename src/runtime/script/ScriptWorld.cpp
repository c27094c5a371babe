/*
 * Keeps the current world's forget actions and runs them, newest first, when it ends.
 */
#include "runtime/script/ScriptWorld.h"

#include <utility>
#include <vector>

namespace runtime {

namespace {

std::vector<std::function<void()>>& registered()
{
    static std::vector<std::function<void()>> list;
    return list;
}

}

void ScriptWorld::atEnd(std::function<void()> forget)
{
    registered().push_back(std::move(forget));
}

void ScriptWorld::end()
{
    // The list is emptied before the actions run, so whatever they register belongs to the next
    // world.
    std::vector<std::function<void()>> list = std::move(registered());
    registered().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        (*it)();
}

}
