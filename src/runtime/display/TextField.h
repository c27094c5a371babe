/*
 * Declares a display object holding text, a format and a size. Its local bounds are the box from
 * the origin to that size. Script reaches only the text, through its property table.
 */
#pragma once

#include "runtime/display/InteractiveObject.h"
#include "runtime/artwork/TextFormat.h"

namespace runtime {

// A box of text.
class TextField : public InteractiveObject {
public:
    std::string className() const override { return "flash.text::TextField"; }

    const std::string& text() const { return m_text; }
    void setText(std::string text) { m_text = std::move(text); }

    const TextFormat& format() const { return m_format; }
    void setFormat(TextFormat format) { m_format = std::move(format); }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setSize(double width, double height) { m_width = width; m_height = height; }

    Rect localBounds() const override { return { 0, 0, m_width, m_height }; }

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();

private:
    std::string m_text;
    TextFormat m_format;
    // The defaults give a 100 by 20 box until setSize is called.
    double m_width = 100;
    double m_height = 20;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}
