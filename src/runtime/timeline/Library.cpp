/*
 * Holds the loaded symbols by id and, for those bound to a class, by normalized class name. add
 * keeps both maps in step, and clear empties them along with the document id.
 */
#include "runtime/timeline/Library.h"

#include "runtime/timeline/ClassRegistry.h"

namespace runtime {

Library& Library::current()
{
    static Library library;
    return library;
}

void Library::add(SymbolDefinitionPtr symbol)
{
    if (!symbol)
        return;
    // Replacing an id drops the old symbol's class entry, even when its class name differs from
    // the new one's.
    if (auto old = m_byId.find(symbol->id); old != m_byId.end() && !old->second->className.empty())
        m_byClass.erase(ClassRegistry::normalize(old->second->className));
    if (!symbol->className.empty())
        m_byClass[ClassRegistry::normalize(symbol->className)] = symbol;
    m_byId[symbol->id] = std::move(symbol);
}

void Library::clear()
{
    m_byId.clear();
    m_byClass.clear();
    m_documentId.clear();
}

SymbolDefinitionPtr Library::find(std::string_view id) const
{
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

SymbolDefinitionPtr Library::findByClass(std::string_view className) const
{
    auto it = m_byClass.find(ClassRegistry::normalize(className));
    return it == m_byClass.end() ? nullptr : it->second;
}

}
