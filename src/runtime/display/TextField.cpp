/*
 * Builds the script property table for text fields: the inherited interactive-object properties
 * plus a text property that script can both read and write.
 */
#include "runtime/display/TextField.h"

namespace runtime {

const PropertyTable& TextField::propertyTable()
{
    static const PropertyTable table = PropertyTable::of<TextField>(InteractiveObject::propertyTable(), {
        { "text", [](const TextField& t) { return Value(t.m_text); }, [](TextField& t, const Value& v) { t.setText(v.toString()); } },
    });
    return table;
}

}
