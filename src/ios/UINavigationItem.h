#pragma once

#include "ios/UIBarButtonItem.h"

#include <functional>
#include <memory>
#include <string>

namespace ios {

// What a navigation bar shows for a view controller: a title and a left
// button. The bar that shows the item hears of each change, before and
// after it.
class UINavigationItem {
public:
    enum class Change { Coming, Done };

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    const std::shared_ptr<UIBarButtonItem>& leftBarButtonItem() const { return m_leftBarButtonItem; }
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item);

    // The bar showing the item sets this; it must not own the bar.
    void setChangeHandler(std::function<void(Change)> handler) { m_changed = std::move(handler); }

private:
    void changed(Change change);

    std::string m_title;
    std::shared_ptr<UIBarButtonItem> m_leftBarButtonItem;
    std::function<void(Change)> m_changed;
};

}
