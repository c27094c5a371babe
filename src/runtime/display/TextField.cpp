#include "runtime/display/TextField.h"

namespace runtime {

Value TextField::getProperty(std::string_view name) const
{
    if (name == "text")
        return Value(m_text);
    return InteractiveObject::getProperty(name);
}

void TextField::setProperty(std::string_view name, const Value& value)
{
    if (name == "text")
        setText(value.toString());
    else
        InteractiveObject::setProperty(name, value);
}

}
