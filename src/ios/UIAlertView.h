#pragma once

#include "ios/UIAlertViewDelegate.h"
#include "ios/UIButton.h"
#include "ios/UIView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ios {

// A modal message with buttons, drawn centred over everything at a fixed
// width, its height made from the title, the message's lines (line feeds
// count) and the buttons. The cancel button has index 0 when there is one,
// the other buttons follow. Custom subviews lie in the alert's own
// coordinates. The message wraps between words to the alert's width.
// Shown alerts queue: one is up at a time, the next comes up
// when it goes. While an alert is up, it takes every press and no key
// reaches the stage.
class UIAlertView : public UIView {
public:
    static constexpr double width = 284;

    // initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:
    UIAlertView(std::string title, std::string message, std::weak_ptr<UIAlertViewDelegate> delegate,
                std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});

    const std::string& title() const { return m_title; }
    void setTitle(std::string title);
    const std::string& message() const { return m_message; }
    void setMessage(std::string message);
    std::shared_ptr<UIAlertViewDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(std::weak_ptr<UIAlertViewDelegate> delegate) { m_delegate = std::move(delegate); }

    int addButtonWithTitle(std::string title);
    int numberOfButtons() const { return static_cast<int>(m_buttonTitles.size()); }
    int cancelButtonIndex() const { return m_hasCancel ? 0 : -1; }
    std::string buttonTitleAtIndex(int index) const;
    // The button view of an index (for tests and pictures); null for none.
    std::shared_ptr<UIButton> buttonAtIndex(int index) const;

    // Queues the alert for showing; it comes up at once when no other is
    // up. Showing an alert that is shown or queued changes nothing.
    void show();
    // Takes the alert down (or out of the queue), as if the button had been
    // pressed: the delegate hears clickedButtonAtIndex, then
    // didDismissWithButtonIndex.
    void dismissWithClickedButtonIndex(int buttonIndex, bool animated);
    // Whether the alert is the one up.
    bool isVisible() const;

    // The alert sizes and places itself; a frame from outside is ignored.
    void setFrame(CGRect frame) override;
    // Lays the alert out for the screen: height, centre, buttons.
    void layoutForScreen(CGSize screen);

protected:
    void drawRect(cairo_t* cr) override;

private:
    void rebuildButtons();

    std::string m_title;
    std::string m_message;
    // The message wrapped to the alert's width, kept from when it was set:
    // layout and drawing read it every frame.
    std::vector<std::string> m_messageLines;
    std::weak_ptr<UIAlertViewDelegate> m_delegate;
    bool m_hasCancel = false;
    std::vector<std::string> m_buttonTitles;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    bool m_dismissed = false;
};

}
