#pragma once

#include "runtime/artwork/SymbolDefinition.h"

#include <map>
#include <string>
#include <string_view>

namespace runtime {

// The symbols of the loaded animation file, by id and by the class bound to
// them. The application fills the process-wide library once the file is
// loaded; timelines and class constructors read their symbols from it.
class Library {
public:
    // The process-wide library; empty until the application loads the file.
    static Library& current();

    // Adds a symbol, replacing any earlier one of the same id.
    void add(SymbolDefinitionPtr symbol);
    void clear();

    SymbolDefinitionPtr find(std::string_view id) const;
    // The symbol whose bound class has this name, plain ("path1") or
    // qualified ("quorvel_fla.X", also written "quorvel_fla::X").
    SymbolDefinitionPtr findByClass(std::string_view className) const;

    // The id of the main timeline's symbol, the one the document class
    // plays; empty when the file names none.
    const std::string& documentId() const { return m_documentId; }
    void setDocumentId(std::string id) { m_documentId = std::move(id); }

    size_t size() const { return m_byId.size(); }

private:
    std::map<std::string, SymbolDefinitionPtr, std::less<>> m_byId;
    std::map<std::string, SymbolDefinitionPtr, std::less<>> m_byClass;
    std::string m_documentId;
};

}
