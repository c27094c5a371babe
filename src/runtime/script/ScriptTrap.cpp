/*
 * Writes a trapped exception to the trace log: a ScriptError by its own text, any other as "Error:
 * " plus what().
 */
#include "runtime/script/ScriptTrap.h"

#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"

#include <string>

namespace runtime {

void reportScriptError(const std::exception& error)
{
    if (auto* script = dynamic_cast<const ScriptError*>(&error))
        trace(script->toString());
    else
        trace(std::string("Error: ") + error.what());
}

}
