#include "ios/UINavigationItem.h"

namespace ios {

void UINavigationItem::setTitle(std::string title)
{
    m_title = std::move(title);
    changed();
}

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item)
{
    m_leftBarButtonItem = std::move(item);
    changed();
}

void UINavigationItem::changed()
{
    if (m_changed)
        m_changed();
}

}
