// What a scroll view tells its delegate. A view is often its own delegate; it is not retained.
//
//   scrollViewDidScroll(view)   the content offset changed (drag, deceleration, animation, set)
//   scrollViewDidZoom(view)     the zoom scale changed
#pragma once

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace engine
