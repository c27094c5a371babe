#pragma once

#include "runtime/script/Object.h"
#include "runtime/artwork/SymbolDefinition.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace runtime {

// How to make an object of a class that is known by name.
struct ClassBinding {
    // The registered name, plain ("path1") or qualified ("quorvel_fla.X").
    std::string name;
    std::type_index type = typeid(void);
    // Makes the C++ object (a display object, a sound or any other object)
    // without running its script constructor.
    std::function<ObjectPtr()> allocate;
    // Runs the script constructor; empty for classes without one.
    std::function<void(Object&)> construct;
    // Hands the object the library symbol its class is bound to (a clip
    // takes the symbol's timeline); empty for classes that take none.
    std::function<void(Object&, const SymbolDefinitionPtr&)> attach;
};

// The classes that the animation file and the game's code name, both
// ways: by name, so that placing a symbol constructs its class, and by C++
// type, so that an object made in code finds its symbol.
//
// Classes are registered at start-up, by a function that calls
// registerClass for each of them, or with TRANDLE_REGISTER_CLASS in the
// class's own source file (which only runs when that object file is linked
// in, so classes that nothing names in code need the explicit function).
class ClassRegistry {
public:
    static ClassRegistry& instance();

    // Adds a binding, replacing an earlier one of the same name.
    void add(ClassBinding binding);

    template<typename T>
    void registerClass(std::string name);

    // By name, plain or qualified; "quorvel_fla::X" finds "quorvel_fla.X".
    const ClassBinding* find(std::string_view name) const;
    // By exact C++ type; the first name registered for it.
    const ClassBinding* find(std::type_index type) const;

    // The current library's symbol bound to the class, or null.
    SymbolDefinitionPtr symbolFor(std::type_index type) const;

    // A class name in the form the registry and the library keep:
    // "pkg::Name" becomes "pkg.Name".
    static std::string normalize(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<ClassBinding>, std::less<>> m_byName;
    std::map<std::type_index, const ClassBinding*> m_byType;
};

template<typename T>
void ClassRegistry::registerClass(std::string name)
{
    static_assert(std::is_base_of_v<Object, T>, "registered classes are script objects");
    ClassBinding binding;
    binding.name = std::move(name);
    binding.type = typeid(T);
    binding.allocate = [] { return ObjectPtr(std::make_shared<T>()); };
    if constexpr (requires(T& t) { t.construct(); })
        binding.construct = [](Object& object) { static_cast<T&>(object).construct(); };
    if constexpr (requires(T& t, const SymbolDefinitionPtr& s) { t.setDefinition(s); })
        binding.attach = [](Object& object, const SymbolDefinitionPtr& s) { static_cast<T&>(object).setDefinition(s); };
    add(std::move(binding));
}

// `new ClassName()` by name: allocates the object, hands it its symbol and
// runs its constructor. ReferenceError 1065 when no class has that name.
ObjectPtr instantiate(std::string_view className);

// `new T(args)` in code: like make<T>, but a class bound to a library
// symbol first receives that symbol (a clip its timeline), so that its
// constructor already sees its first frame.
template<typename T, typename... Args>
std::shared_ptr<T> create(Args&&... args)
{
    auto object = std::make_shared<T>();
    if constexpr (requires(T& t, const SymbolDefinitionPtr& s) { t.setDefinition(s); }) {
        if (auto symbol = ClassRegistry::instance().symbolFor(typeid(T)))
            object->setDefinition(symbol);
    }
    if constexpr (requires(T& t) { t.construct(std::forward<Args>(args)...); })
        object->construct(std::forward<Args>(args)...);
    return object;
}

}

// Registers a class under a name when its source file's object is linked
// in: TRANDLE_REGISTER_CLASS(path1, "path1").
#define TRANDLE_REGISTER_CLASS_JOIN2(a, b) a##b
#define TRANDLE_REGISTER_CLASS_JOIN(a, b) TRANDLE_REGISTER_CLASS_JOIN2(a, b)
#define TRANDLE_REGISTER_CLASS(Type, name)                                                   \
    static const bool TRANDLE_REGISTER_CLASS_JOIN(trandleRegistered_, __LINE__) = [] {      \
        ::runtime::ClassRegistry::instance().registerClass<Type>(name);                      \
        return true;                                                                         \
    }()
