/*
 * Builds and searches the hashed name index through which a class's property lookup hashes a name
 * once. buildIndex gathers the class's own rows, then each base row whose name they do not repeat.
 * It sizes a power-of-two table to at least twice the row count and places each row by linear
 * probing from firstSlot. findIndexed probes the same way until it meets the name or an empty
 * slot. names walks the own rows up the base chain rather than the index, so it keeps declaration
 * order.
 */
#include "runtime/script/PropertyTable.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace runtime {

void PropertyTable::buildIndex()
{
    std::vector<const Property*> rows;
    for (const Property& property : m_own) {
        assert(std::none_of(rows.begin(), rows.end(), [&](const Property* row) { return row->name == property.name; })
               && "a class declares each property once");
        rows.push_back(&property);
    }
    if (m_base) {
        const size_t own = rows.size();
        // The base's index already holds its own bases' rows, so one level covers the chain; its
        // null empty slots are skipped.
        for (const Property* property : m_base->m_index) {
            auto end = rows.begin() + static_cast<std::ptrdiff_t>(own);
            if (property && std::none_of(rows.begin(), end, [&](const Property* row) { return row->name == property->name; }))
                rows.push_back(property);
        }
    }
    if (rows.empty())
        return;
    // Worked size: 3 rows need 6 slots, so size goes from 4 to 8 and m_shift from 62 to 61,
    // keeping the size equal to 2 to the power (64 - m_shift).
    size_t size = 4;
    m_shift = 62;
    while (size < 2 * rows.size()) {
        size *= 2;
        --m_shift;
    }
    m_index.assign(size, nullptr);
    for (const Property* row : rows) {
        size_t slot = firstSlot(row->name);
        while (m_index[slot])
            slot = (slot + 1) & (size - 1);
        m_index[slot] = row;
    }
}

size_t PropertyTable::firstSlot(std::string_view name) const
{
    // Names that share their length and these three letters start at the same slot and are told
    // apart by probing.
    uint64_t key = name.size();
    if (!name.empty()) {
        key = key << 24 | uint64_t { static_cast<unsigned char>(name.front()) } << 16
            | uint64_t { static_cast<unsigned char>(name[name.size() / 2]) } << 8 | static_cast<unsigned char>(name.back());
    }
    // Fibonacci hashing: the product's top bits index the table.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> m_shift);
}

const PropertyTable::Property* PropertyTable::findIndexed(std::string_view name) const
{
    const size_t mask = m_index.size() - 1;
    // At least half the slots are null, so a missing name always stops at one and the loop ends.
    for (size_t slot = firstSlot(name);; slot = (slot + 1) & mask) {
        const Property* row = m_index[slot];
        if (!row || row->name == name)
            return row;
    }
}

std::vector<std::string> PropertyTable::names() const
{
    std::vector<std::string> names;
    for (const PropertyTable* table = this; table; table = table->m_base) {
        for (const Property& property : table->m_own) {
            if (std::find(names.begin(), names.end(), property.name) == names.end())
                names.push_back(property.name);
        }
    }
    return names;
}

}
