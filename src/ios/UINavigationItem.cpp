/*
 * Stores a navigation item's title and left button; each setter calls the change handler with
 * Coming before storing and Done after, even when the value is unchanged.
 */
#include "ios/UINavigationItem.h"

namespace ios {

void UINavigationItem::setTitle(std::string title)
{
    changed(Change::Coming);
    m_title = std::move(title);
    changed(Change::Done);
}

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item)
{
    changed(Change::Coming);
    m_leftBarButtonItem = std::move(item);
    changed(Change::Done);
}

void UINavigationItem::changed(Change change)
{
    // The handler may replace itself.
    if (auto handler = m_changed)
        handler(change);
}

}
