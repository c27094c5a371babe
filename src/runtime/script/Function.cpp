#include "runtime/script/Function.h"

#include "runtime/script/Array.h"

namespace runtime {

namespace detail {
constinit const Value undefinedArgument;
}

Value Function::apply(const Value& thisArg, const std::shared_ptr<Array>& args)
{
    if (!args)
        return call(thisArg, std::span<const Value>());
    // Hold the Array's storage for the call and pass its elements in place.
    // Should the callee change the Array, the Array takes a copy and these
    // arguments stay intact.
    std::shared_ptr<const std::vector<Value>> elements = args->sharedElements();
    return call(thisArg, std::span<const Value>(elements->data(), elements->size()));
}

}
