#pragma once

#include "ios/UIButton.h"
#include "ios/UINavigationItem.h"
#include "ios/UIView.h"

#include <memory>

namespace ios {

enum UIBarStyle : int {
    UIBarStyleDefault = 0,
    UIBarStyleBlack = 1,
    UIBarStyleBlackTranslucent = 2,
};

// The bar across the top of a navigation controller's view: the top
// item's title centred, its left button at the left edge.
class UINavigationBar : public UIView {
public:
    explicit UINavigationBar(CGRect frame = {});

    UIBarStyle barStyle() const { return m_barStyle; }
    void setBarStyle(UIBarStyle style);

    // The item shown; the bar follows its changes.
    const std::shared_ptr<UINavigationItem>& topItem() const { return m_topItem; }
    void setTopItem(std::shared_ptr<UINavigationItem> item);
    // The button made for the top item's left button, or null.
    const std::shared_ptr<UIButton>& leftButton() const { return m_leftButton; }

    void layoutSubviews() override;

protected:
    void drawRect(cairo_t* cr) override;

private:
    void rebuildLeftButton();

    UIBarStyle m_barStyle = UIBarStyleDefault;
    std::shared_ptr<UINavigationItem> m_topItem;
    std::shared_ptr<UIButton> m_leftButton;
};

}
