#pragma once

#include "runtime/script/Array.h"
#include "runtime/events/EventDispatcher.h"

namespace runtime {

class ContextMenu;
using ContextMenuPtr = std::shared_ptr<ContextMenu>;

// The menu a display object offers on a right click: the runtime's own
// entries, which a game may hide, and the game's custom items
// (ContextMenuItem objects in the customItems Array).
class ContextMenu : public EventDispatcher {
public:
    std::string className() const override { return "flash.ui::ContextMenu"; }

    // Hides the runtime's own entries (zoom, quality, print, ...).
    void hideBuiltInItems() { m_builtInItemsHidden = true; }
    bool builtInItemsHidden() const { return m_builtInItemsHidden; }

    // The custom items, in menu order; never null.
    const ArrayPtr& customItems() const { return m_customItems; }
    // A null Array empties the list.
    void setCustomItems(ArrayPtr items) { m_customItems = items ? std::move(items) : std::make_shared<Array>(); }

private:
    bool m_builtInItemsHidden = false;
    ArrayPtr m_customItems = std::make_shared<Array>();
};

}
