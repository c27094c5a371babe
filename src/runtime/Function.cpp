#include "runtime/Function.h"

#include "runtime/Array.h"

namespace runtime {

Value Function::apply(const Value& thisArg, const std::shared_ptr<Array>& args)
{
    if (!args)
        return call(thisArg, std::span<const Value>());
    // Keep the Array alive for the call; its elements are passed in place.
    std::shared_ptr<Array> keep = args;
    const auto& elements = keep->elements();
    return call(thisArg, std::span<const Value>(elements.data(), elements.size()));
}

}
