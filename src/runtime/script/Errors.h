#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace runtime {

// An error raised by script code or by the runtime on its behalf. The
// runtime catches it where scripts are trapped (each listener, each frame
// script, each timer) and logs its message.
class ScriptError : public std::runtime_error {
public:
    ScriptError(std::string name, int errorID, const std::string& message)
        : std::runtime_error(message), m_name(std::move(name)), m_errorID(errorID) { }

    // "Error", "TypeError", "ArgumentError", ...
    const std::string& name() const { return m_name; }
    int errorID() const { return m_errorID; }
    std::string message() const { return what(); }
    // "TypeError: Error #1009: ..." as the runtime logs it.
    std::string toString() const;

private:
    std::string m_name;
    int m_errorID;
};

// `throw new Error(message)` in script code.
class Error : public ScriptError {
public:
    explicit Error(const std::string& message, int errorID = 0) : ScriptError("Error", errorID, message) { }
};

class TypeError : public ScriptError {
public:
    TypeError(int errorID, const std::string& message) : ScriptError("TypeError", errorID, message) { }
};

class ArgumentError : public ScriptError {
public:
    ArgumentError(int errorID, const std::string& message) : ScriptError("ArgumentError", errorID, message) { }
};

class ReferenceError : public ScriptError {
public:
    ReferenceError(int errorID, const std::string& message) : ScriptError("ReferenceError", errorID, message) { }
};

class RangeError : public ScriptError {
public:
    RangeError(int errorID, const std::string& message) : ScriptError("RangeError", errorID, message) { }
};

class IllegalOperationError : public ScriptError {
public:
    IllegalOperationError(int errorID, const std::string& message) : ScriptError("IllegalOperationError", errorID, message) { }
};

// Error #1009: a property or method of a null object reference.
[[noreturn]] void throwNullReference();

// Error #2007: a parameter that must not be null was null.
[[noreturn]] void throwNullArgument(const std::string& parameterName);

// Error #1034: a value converted to a class it is not an instance of.
// valueText is the value as it prints ("[object Sprite]").
[[noreturn]] void throwTypeCoercion(const std::string& valueText, const std::string& className);

// The unqualified name of a C++ class, for error messages ("MovieClip").
std::string classNameOf(const std::type_info& type);

// Error #3500 (an ArgumentError): the extension context has no native
// function registered under this name.
[[noreturn]] void throwNoSuchExtensionFunction(const std::string& functionName);

// Error #3501 (an IllegalOperationError): the extension context has been
// disposed.
[[noreturn]] void throwExtensionContextDisposed();

// The object, or the null-reference error when the pointer is null.
template<typename T>
T& checked(const std::shared_ptr<T>& pointer)
{
    if (!pointer)
        throwNullReference();
    return *pointer;
}

template<typename T>
T& checked(T* pointer)
{
    if (!pointer)
        throwNullReference();
    return *pointer;
}

}
