#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ios {

enum UIBarButtonItemStyle : int {
    UIBarButtonItemStylePlain = 0,
    UIBarButtonItemStyleBordered = 1,
    UIBarButtonItemStyleDone = 2,
};

// A button of a navigation bar: its title, style and target-action.
class UIBarButtonItem {
public:
    using Action = std::function<void()>;

    // initWithTitle:style:target:action:. The target is the identity of the
    // receiver; the action is what runs when the button is pressed.
    UIBarButtonItem(std::string title, UIBarButtonItemStyle style, const void* target, Action action);

    const std::string& title() const { return m_title; }
    UIBarButtonItemStyle style() const { return m_style; }
    const void* target() const { return m_target; }
    // Runs the action (the bar's button was pressed).
    void send() const;

private:
    std::string m_title;
    UIBarButtonItemStyle m_style;
    const void* m_target;
    std::shared_ptr<Action> m_action;
};

}
