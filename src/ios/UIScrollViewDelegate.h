#pragma once

namespace ios {

class UIScrollView;

// Told of a scroll view's changes.
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    // scrollViewDidScroll: after each change of the content offset.
    virtual void scrollViewDidScroll(UIScrollView& scrollView) { (void)scrollView; }
};

}
