/*
 * Adds a mouse-enabled flag and an optional context menu to a display object; the class itself
 * only stores them, and the menu pointer may be null.
 */
#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

class ContextMenu;

// A display object that receives mouse and keyboard events.
class InteractiveObject : public DisplayObject {
public:
    std::string className() const override { return "flash.display::InteractiveObject"; }

    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool v) { m_mouseEnabled = v; }

    const std::shared_ptr<ContextMenu>& contextMenu() const { return m_contextMenu; }
    void setContextMenu(std::shared_ptr<ContextMenu> menu) { m_contextMenu = std::move(menu); }

private:
    bool m_mouseEnabled = true;
    std::shared_ptr<ContextMenu> m_contextMenu;
};

}
