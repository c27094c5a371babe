#include "motion/core/Timeline.h"

#include "motion/Tween.h"

#include "runtime/script/Errors.h"

#include <utility>

namespace motion::core {

void Timeline::construct(runtime::ObjectPtr vars)
{
    TweenBase::construct(0, std::move(vars));
}

TweenBasePtr Timeline::insert(TweenBasePtr tween, const runtime::Value& time)
{
    auto& child = runtime::checked(tween);
    auto previous = child.timeline.lock();
    if (!child.cachedOrphan && previous)
        previous->remove(tween, true);
    if (previous.get() != this) {
        // A weak reference kept for the children's links: handing one out
        // takes no strong reference.
        if (m_weakSelf.expired())
            m_weakSelf = self<Timeline>();
        child.timeline = m_weakSelf;
        child.timelineAddress = this;
    }
    child.cachedStartTime = time.toNumber() + child.delay();
    if (child.gc)
        child.setEnabled(true, true);
    if (child.cachedPaused && previous.get() != this)
        child.cachedPauseTime = child.cachedStartTime + (rawTime() - child.cachedStartTime) / child.cachedTimeScale;

    if (_lastChild)
        _lastChild->nextNode = tween;
    else
        _firstChild = tween;
    child.prevNode = _lastChild;
    _lastChild = &child;
    child.nextNode = nullptr;
    child.cachedOrphan = false;
    return tween;
}

void Timeline::remove(TweenBasePtr tween, bool skipDisable)
{
    // `tween` holds the child while its neighbours let go of it.
    auto& child = runtime::checked(tween);
    if (child.cachedOrphan)
        return;
    // A child of another timeline is not in this list, and unlinking it
    // here would leave that timeline's ends pointing at a node it no longer
    // holds. It leaves the list it is in, disabled as asked. A tween whose
    // timeline is gone has no list left to leave.
    if (auto owner = child.timeline.lock(); owner.get() != this) {
        if (owner)
            owner->remove(std::move(tween), skipDisable);
        return;
    }
    if (!skipDisable)
        child.setEnabled(false, true);
    unlink(child);
}

void Timeline::unlink(TweenBase& child)
{
    // The list's own reference to the child leaves with it, held here
    // while the links close over the gap. The child keeps its successor, so
    // that a walk standing on it still goes on.
    TweenBasePtr held;
    if (child.prevNode) {
        held = std::exchange(child.prevNode->nextNode, child.nextNode);
    } else if (_firstChild.get() == &child) {
        held = std::exchange(_firstChild, child.nextNode);
    }
    if (child.nextNode)
        child.nextNode->prevNode = child.prevNode;
    else if (_lastChild == &child)
        _lastChild = child.prevNode;
    child.cachedOrphan = true;
    if (m_walks > 0 && held)
        m_leftDuringWalk.push_back(std::move(held));
}

void Timeline::renderChildren(double time, bool suppressEvents)
{
    // The successor is read before a child renders: the child may leave the
    // list during its render (completing on a timeline that removes its
    // finished children), and its callbacks may append or disable others.
    // Whatever leaves the list meanwhile is held until the walk ends.
    struct Walk {
        Timeline& timeline;
        explicit Walk(Timeline& t) : timeline(t) { ++timeline.m_walks; }
        ~Walk()
        {
            if (--timeline.m_walks == 0 && !timeline.m_leftDuringWalk.empty())
                timeline.m_leftDuringWalk.clear();
        }
    } walk(*this);
    // Memory is asked for ahead of the walk: each child's own fields two
    // children ahead, and what its render reads elsewhere (its stepHint)
    // one child ahead, once its fields are near.
    auto fetchFields = [](const TweenBase* child) {
        // The step fields: the base's, then its class's own, which follow
        // them. A plain tween's render reads nothing else of it.
        const char* stepFields = reinterpret_cast<const char*>(&child->nextNode);
        __builtin_prefetch(stepFields);
        __builtin_prefetch(stepFields + 64);
        __builtin_prefetch(stepFields + 128);
    };
    TweenBase* node = _firstChild.get();
    if (TweenBase* second = node->nextNode.get())
        fetchFields(second);
    while (node) {
        TweenBase* next = node->nextNode.get();
        if (next) {
            if (const char* hint = static_cast<const char*>(next->stepHint)) {
                __builtin_prefetch(hint);
                __builtin_prefetch(hint + 63);
            }
            if (const TweenBase* afterNext = next->nextNode.get())
                fetchFields(afterNext);
        }
        TweenBase& child = *node;
        if (child.active || (child.cachedStartTime <= time && !child.cachedPaused && !child.gc)) {
            double elapsed = (time - child.cachedStartTime) * child.cachedTimeScale;
            if (child.plainTween && !child.cachedReversed) {
                static_cast<motion::Tween&>(child).motion::Tween::renderTime(elapsed, suppressEvents, false);
            } else if (!child.cachedReversed) {
                child.renderTime(elapsed, suppressEvents, false);
            } else {
                double total = child.cacheIsDirty ? child.totalDuration() : child.cachedTotalDuration;
                child.renderTime(total - elapsed, suppressEvents, false);
            }
        }
        node = next;
    }
}

void Timeline::releaseChildren()
{
    TweenBasePtr node = std::move(_firstChild);
    _lastChild = nullptr;
    while (node) {
        TweenBasePtr next = std::move(node->nextNode);
        node->prevNode = nullptr;
        if (m_walks > 0)
            m_leftDuringWalk.push_back(node);
        if (auto child = std::dynamic_pointer_cast<Timeline>(node))
            child->releaseChildren();
        node = std::move(next);
    }
}

}
