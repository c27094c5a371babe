#include "ios/UIBarButtonItem.h"

namespace ios {

UIBarButtonItem::UIBarButtonItem(std::string title, UIBarButtonItemStyle style, const void* target, Action action)
    : m_title(std::move(title))
    , m_style(style)
    , m_target(target)
    , m_action(std::make_shared<Action>(std::move(action)))
{
}

void UIBarButtonItem::send() const
{
    // The action may drop the last reference to this item.
    std::shared_ptr<Action> action = m_action;
    if (*action)
        (*action)();
}

}
