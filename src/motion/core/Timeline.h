#pragma once

#include "motion/core/TweenBase.h"

#include <vector>

namespace motion::core {

// A TweenBase that holds other tweens in a doubly linked child list, in the
// order in which they were last inserted, and renders each due child from
// its own time. Insertion appends at the tail and removal unlinks through
// the tween's own links, both in constant time.
class Timeline : public TweenBase {
public:
    std::string className() const override { return "motion.core::Timeline"; }

    // The script constructor: a TweenBase of duration 0 with these settings.
    void construct(runtime::ObjectPtr vars = nullptr);

    // Appends the tween at the tail with its start at `time` plus its delay,
    // taking it out of its previous timeline's list first and re-enabling
    // it when it was disabled. Returns the tween.
    virtual TweenBasePtr insert(TweenBasePtr tween, const runtime::Value& time = runtime::Value(int32_t { 0 }));
    // Unlinks the tween from its timeline's list (nothing when it is in no
    // list); unless skipDisable, it is disabled first.
    virtual void remove(TweenBasePtr tween, bool skipDisable = false);
    // Sets the timeline's time and renders every child that is active or
    // due, reading each child's successor before rendering it. Final, so
    // that the engine's root timelines, stepped every frame and empty much
    // of the time, take no call for it.
    void renderTime(double time, bool suppressEvents = false, bool = false) final
    {
        cachedTotalTime = cachedTime = time;
        if (_firstChild)
            renderChildren(time, suppressEvents);
    }
    // The timeline's time at its latest render.
    virtual double rawTime() const { return cachedTotalTime; }
    // Lets go of every child, and of the children of child timelines. A
    // child's settings may hold its own timeline (its "timeline" setting),
    // a loop that only this breaks; the engine does it to its root
    // timelines when its player ends.
    void releaseChildren();

protected:
    TweenBasePtr _firstChild;
    // The tail; owned through the chain from _firstChild.
    TweenBase* _lastChild = nullptr;

private:
    friend class TweenBase;

    // Takes a child out of this list, the one its timeline link names. The
    // list's reference goes with it: a child that nothing else holds is
    // released here, or at the end of the walk under way.
    void unlink(TweenBase& child);
    // renderTime's walk over a list that has children.
    void renderChildren(double time, bool suppressEvents);

    // A walk over the children holds none of them: the children that leave
    // the list while a walk is under way are held here until the last walk
    // ends, so that neither the child being rendered nor the successor
    // already read can go away under it.
    std::vector<TweenBasePtr> m_leftDuringWalk;
    int m_walks = 0;
    std::weak_ptr<Timeline> m_weakSelf;

public:
    bool autoRemoveChildren = false;
};

using TimelinePtr = std::shared_ptr<Timeline>;

}
