/*
 * Holds one custom context-menu entry's caption and its display flags, which construct sets
 * together and the menu reads.
 */
#pragma once

#include "runtime/events/EventDispatcher.h"

#include <string>

namespace runtime {

class ContextMenuItem;
using ContextMenuItemPtr = std::shared_ptr<ContextMenuItem>;

// One custom entry of a context menu, shown with its caption.
class ContextMenuItem : public EventDispatcher {
public:
    std::string className() const override { return "flash.ui::ContextMenuItem"; }

    // The script constructor: make<ContextMenuItem>("Caption").
    void construct(std::string caption, bool separatorBefore = false, bool enabled = true, bool visible = true)
    {
        // Each call replaces all four fields, so any argument left out returns to its default
        // instead of keeping an earlier value.
        m_caption = std::move(caption);
        m_separatorBefore = separatorBefore;
        m_enabled = enabled;
        m_visible = visible;
    }

    const std::string& caption() const { return m_caption; }
    // Only the caption can change after construction; the flags have no setters.
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    bool separatorBefore() const { return m_separatorBefore; }
    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }

private:
    // Stays empty until construct or setCaption gives it text.
    std::string m_caption;
    bool m_separatorBefore = false;
    bool m_enabled = true;
    bool m_visible = true;
};

}
