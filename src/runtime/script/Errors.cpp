/*
 * Builds the text of script errors and throws the typed errors for common failures. Each throw
 * helper raises a fixed error ID with a message built from its arguments, and classNameOf supplies
 * the short class names those messages use.
 */
#include "runtime/script/Errors.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace runtime {

std::string ScriptError::toString() const
{
    std::string text = m_name;
    // An error ID of 0 means none: name "TypeError", ID 1009, message "x" gives "TypeError: Error
    // #1009: x".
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

void throwNullArgument(const std::string& parameterName)
{
    throw TypeError(2007, "Parameter " + parameterName + " must be non-null.");
}

void throwTypeCoercion(const std::string& valueText, const std::string& className)
{
    throw TypeError(1034, "Type Coercion failed: cannot convert " + valueText + " to " + className + ".");
}

std::string classNameOf(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates with malloc, so std::free releases it; on failure the mangled name
    // is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the last scope is kept: "runtime::MovieClip" becomes "MovieClip".
    if (auto pos = name.rfind("::"); pos != std::string::npos)
        name = name.substr(pos + 2);
    return name;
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
