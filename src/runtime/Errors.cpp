/*
 * Builds the text that reports a script error and throws the runtime's fixed errors, each with its
 * error number and message.
 */
#include "runtime/Errors.h"

namespace runtime {

std::string ScriptError::toString() const
{
    std::string text = m_name;
    // An id of 0 leaves out the number part, and an empty message leaves out the last part.
    if (m_errorID != 0)
        text += ": Error #" + std::to_string(m_errorID);
    std::string msg = what();
    if (!msg.empty())
        text += ": " + msg;
    return text;
}

void throwNullReference()
{
    throw TypeError(1009, "Cannot access a property or method of a null object reference.");
}

void throwNoSuchExtensionFunction(const std::string& functionName)
{
    throw ArgumentError(3500, "The extension context does not have a method with the name " + functionName + ".");
}

void throwExtensionContextDisposed()
{
    throw IllegalOperationError(3501, "The extension context has already been disposed.");
}

}
