#include "motion/core/TweenBase.h"

#include "motion/Tween.h"
#include "motion/core/Timeline.h"
#include "runtime/script/Array.h"
#include "runtime/script/Function.h"

#include <cmath>

namespace motion::core {

bool TweenBase::_classInitted = false;

TweenBase::~TweenBase()
{
    // A long chain of finished siblings would otherwise be released by
    // nested destructor calls, one stack frame per node.
    TweenBasePtr next = std::move(nextNode);
    while (next && next.use_count() == 1)
        next = std::move(next->nextNode);
}

void TweenBase::construct(double duration, runtime::ObjectPtr settings)
{
    vars = settings ? std::move(settings) : std::make_shared<runtime::Object>();
    // A wrapper of settings hands over its own `vars` entry.
    if (vars->getProperty("isTweenVars").toBoolean())
        vars = vars->getProperty("vars").asObject();

    cachedDuration = cachedTotalDuration = duration;
    runtime::Value delaySetting = setting("delay");
    _delay = delaySetting.toBoolean() ? delaySetting.toNumber() : 0;
    runtime::Value timeScaleSetting = setting("timeScale");
    cachedTimeScale = timeScaleSetting.toBoolean() ? timeScaleSetting.toNumber() : 1;
    // An absent immediateRender does not count as false; false, 0 and the
    // empty String do.
    active = duration == 0 && _delay == 0 && !setting("immediateRender").looseEquals(runtime::Value(false));
    cachedTime = cachedTotalTime = 0;
    data = setting("data");

    if (!_classInitted) {
        if (!std::isnan(motion::Tween::rootFrame))
            return; // One of the two root timelines, made by initClass: it has no parent.
        motion::Tween::initClass();
        _classInitted = true;
    }

    TimelinePtr parent = setting("timeline").as<Timeline>();
    if (!parent)
        parent = setting("useFrames").toBoolean() ? motion::Tween::rootFramesTimeline : motion::Tween::rootTimeline;
    parent->insert(self<TweenBase>(), runtime::Value(parent->cachedTotalTime));

    if (setting("reversed").toBoolean())
        cachedReversed = true;
    if (setting("paused").toBoolean())
        setPaused(true);
}

void TweenBase::play()
{
    setReversed(false);
    setPaused(false);
}

void TweenBase::pause()
{
    setPaused(true);
}

void TweenBase::resume()
{
    setPaused(false);
}

void TweenBase::restart(bool includeDelay, bool suppressEvents)
{
    setReversed(false);
    setPaused(false);
    setTotalTime(includeDelay ? -_delay : 0, suppressEvents);
}

void TweenBase::reverse(bool forceResume)
{
    setReversed(true);
    if (forceResume)
        setPaused(false);
    else if (gc)
        setEnabled(true, false);
}

void TweenBase::renderTime(double, bool, bool)
{
}

void TweenBase::complete(bool skipRender, bool suppressEvents)
{
    if (!skipRender) {
        // A forward tween reaches its end in this render and completes there.
        renderTime(totalDuration(), suppressEvents, false);
        return;
    }
    // Keep this tween alive through its callback: leaving the list may drop
    // the last reference the timeline held.
    auto protector = self<TweenBase>();
    if (runtime::checked(timeline.lock()).autoRemoveChildren)
        setEnabled(false, false);
    else
        active = false;
    if (suppressEvents)
        return;
    if (setting("onComplete").toBoolean() && cachedTotalTime >= cachedTotalDuration && !cachedReversed)
        callSetting("onComplete", "onCompleteParams");
    else if (cachedReversed && cachedTotalTime == 0 && setting("onReverseComplete").toBoolean())
        callSetting("onReverseComplete", "onReverseCompleteParams");
}

void TweenBase::invalidate()
{
}

bool TweenBase::setEnabled(bool enabled, bool ignoreTimeline)
{
    gc = !enabled;
    if (enabled) {
        active = activeFromTime();
        if (!ignoreTimeline && cachedOrphan)
            runtime::checked(timeline.lock()).insert(self<TweenBase>(), runtime::Value(cachedStartTime - _delay));
    } else {
        active = false;
        if (!ignoreTimeline && !cachedOrphan)
            runtime::checked(timeline.lock()).remove(self<TweenBase>(), true);
    }
    return false;
}

void TweenBase::kill()
{
    setEnabled(false, false);
}

void TweenBase::setDirtyCache(bool includeSelf)
{
    TweenBasePtr tween = includeSelf ? self<TweenBase>() : TweenBasePtr(timeline.lock());
    while (tween) {
        tween->cacheIsDirty = true;
        tween = tween->timeline.lock();
    }
}

void TweenBase::setTotalTime(double time, bool suppressEvents)
{
    auto parent = timeline.lock();
    if (!parent)
        return;
    double parentTime = cachedPaused ? cachedPauseTime : parent->cachedTotalTime;
    if (cachedReversed) {
        double total = cacheIsDirty ? totalDuration() : cachedTotalDuration;
        cachedStartTime = parentTime - (total - time) / cachedTimeScale;
    } else {
        cachedStartTime = parentTime - time / cachedTimeScale;
    }
    if (!parent->cacheIsDirty)
        setDirtyCache(false);
    // NaN on either side counts as a change.
    if (!(cachedTotalTime == time))
        renderTime(time, suppressEvents, false);
}

double TweenBase::delay() const
{
    return _delay;
}

void TweenBase::setDelay(double value)
{
    // The start moves by the change of delay, computed while the old delay
    // is still in force.
    setStartTime(startTime() + (value - _delay));
    _delay = value;
}

double TweenBase::duration() const
{
    return cachedDuration;
}

void TweenBase::setDuration(double value)
{
    double ratio = value / cachedDuration;
    cachedDuration = cachedTotalDuration = value;
    setDirtyCache(true);
    // Keep the fraction of the duration already played.
    if (active && !cachedPaused && value != 0)
        setTotalTime(cachedTotalTime * ratio, true);
}

double TweenBase::totalDuration() const
{
    return cachedTotalDuration;
}

void TweenBase::setTotalDuration(double value)
{
    setDuration(value);
}

double TweenBase::currentTime() const
{
    return cachedTime;
}

void TweenBase::setCurrentTime(double value)
{
    setTotalTime(value, false);
}

double TweenBase::totalTime() const
{
    return cachedTotalTime;
}

void TweenBase::setTotalTime(double value)
{
    setTotalTime(value, false);
}

double TweenBase::startTime() const
{
    return cachedStartTime;
}

void TweenBase::setStartTime(double value)
{
    auto parent = timeline.lock();
    if (parent && (value != cachedStartTime || gc))
        parent->insert(self<TweenBase>(), runtime::Value(value - _delay));
    else
        cachedStartTime = value;
}

bool TweenBase::reversed() const
{
    return cachedReversed;
}

void TweenBase::setReversed(bool value)
{
    if (value == cachedReversed)
        return;
    cachedReversed = value;
    // Keep the current position; the start is re-anchored for the new
    // direction.
    setTotalTime(cachedTotalTime, true);
}

bool TweenBase::paused() const
{
    return cachedPaused;
}

void TweenBase::setPaused(bool value)
{
    auto parent = timeline.lock();
    if (value != cachedPaused && parent) {
        if (value) {
            cachedPauseTime = parent->rawTime();
        } else {
            // Move the start forward by the length of the pause, so that the
            // local time goes on from where it stopped.
            cachedStartTime += parent->rawTime() - cachedPauseTime;
            cachedPauseTime = NaN;
            setDirtyCache(false);
        }
        cachedPaused = value;
        active = activeFromTime();
    }
    if (!value && gc)
        setEnabled(true, false);
}

namespace {
enum class Accessor { None, Delay, Duration, TotalDuration, CurrentTime, TotalTime, StartTime, Reversed, Paused };

Accessor accessorNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, Accessor> names[] = {
        { "delay", Accessor::Delay },
        { "duration", Accessor::Duration },
        { "totalDuration", Accessor::TotalDuration },
        { "currentTime", Accessor::CurrentTime },
        { "totalTime", Accessor::TotalTime },
        { "startTime", Accessor::StartTime },
        { "reversed", Accessor::Reversed },
        { "paused", Accessor::Paused },
    };
    for (auto& [n, accessor] : names) {
        if (n == name)
            return accessor;
    }
    return Accessor::None;
}
}

runtime::Value TweenBase::getProperty(std::string_view name) const
{
    switch (accessorNamed(name)) {
    case Accessor::Delay:
        return delay();
    case Accessor::Duration:
        return duration();
    case Accessor::TotalDuration:
        return totalDuration();
    case Accessor::CurrentTime:
        return currentTime();
    case Accessor::TotalTime:
        return totalTime();
    case Accessor::StartTime:
        return startTime();
    case Accessor::Reversed:
        return reversed();
    case Accessor::Paused:
        return paused();
    case Accessor::None:
        break;
    }
    return Object::getProperty(name);
}

void TweenBase::setProperty(std::string_view name, const runtime::Value& value)
{
    switch (accessorNamed(name)) {
    case Accessor::Delay:
        return setDelay(value.toNumber());
    case Accessor::Duration:
        return setDuration(value.toNumber());
    case Accessor::TotalDuration:
        return setTotalDuration(value.toNumber());
    case Accessor::CurrentTime:
        return setCurrentTime(value.toNumber());
    case Accessor::TotalTime:
        return setTotalTime(value.toNumber());
    case Accessor::StartTime:
        return setStartTime(value.toNumber());
    case Accessor::Reversed:
        return setReversed(value.toBoolean());
    case Accessor::Paused:
        return setPaused(value.toBoolean());
    case Accessor::None:
        break;
    }
    Object::setProperty(name, value);
}

bool TweenBase::hasProperty(std::string_view name) const
{
    return accessorNamed(name) != Accessor::None || Object::hasProperty(name);
}

runtime::Value TweenBase::setting(std::string_view name) const
{
    return runtime::checked(vars).getProperty(name);
}

void TweenBase::callSetting(std::string_view callbackName, std::string_view paramsName)
{
    applyParams(setting(callbackName), setting(paramsName));
}

runtime::Function& TweenBase::callable(const runtime::FunctionPtr& function)
{
    if (!function)
        throw runtime::TypeError(1006, "value is not a function.");
    return *function;
}

runtime::Value TweenBase::invoke(const runtime::Value& function, const runtime::Value& thisArg,
                                 std::initializer_list<runtime::Value> args)
{
    return callable(function.asFunction()).call(thisArg, args);
}

runtime::Value TweenBase::applyParams(const runtime::Value& function, const runtime::Value& params)
{
    auto f = function.asFunction();
    runtime::Function& callee = callable(f);
    if (params.isNullish())
        return callee.call(runtime::Value::null);
    auto array = params.as<runtime::Array>();
    if (!array)
        throw runtime::TypeError(1116, "second argument to Function.prototype.apply must be an array.");
    return callee.apply(runtime::Value::null, array);
}

}
