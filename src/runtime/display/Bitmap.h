/*
 * Shows a bitmap symbol, whose box is its pixel width and height starting at its own origin.
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/artwork/SymbolDefinition.h"

namespace runtime {

// A display object that draws a bitmap symbol's pixels at their size.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(SymbolDefinitionPtr definition) : m_definition(std::move(definition)) { }

    std::string className() const override { return "flash.display::Bitmap"; }

    const SymbolDefinitionPtr& definition() const { return m_definition; }
    Rect localBounds() const override
    {
        // With no definition, or with a definition that holds no bitmap fields (0 by 0), the box
        // is empty.
        if (!m_definition)
            return {};
        return { 0, 0, static_cast<double>(m_definition->bitmap().width), static_cast<double>(m_definition->bitmap().height) };
    }

private:
    SymbolDefinitionPtr m_definition;
};

}
