#include "motion/core/TweenBase.h"

#include "motion/Tween.h"
#include "motion/core/Timeline.h"
#include "runtime/script/Array.h"
#include "runtime/script/Function.h"

#include <cmath>

namespace motion::core {

bool TweenBase::_classInitted = false;
const runtime::Value TweenBase::undefinedSetting;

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
    constructFrom(duration, adoptSettings(std::move(settings)));
}

TweenBase::MakingSettings TweenBase::adoptSettings(runtime::ObjectPtr settings)
{
    vars = settings ? std::move(settings) : std::make_shared<runtime::Object>();
    // One object returned on every path: it is made where the caller keeps
    // it, not copied there.
    MakingSettings read(vars);
    if (read[MakingSettings::isTweenVars].toBoolean()) {
        // A wrapper of settings hands over its own `vars` entry.
        vars = vars->getProperty("vars").asObject();
        read = MakingSettings(vars);
    }
    return read;
}

void TweenBase::constructFrom(double duration, const MakingSettings& settings, std::shared_ptr<TweenBase> me)
{
    cachedDuration = cachedTotalDuration = duration;
    const runtime::Value& delaySetting = settings[MakingSettings::delay];
    _delay = delaySetting.toBoolean() ? delaySetting.toNumber() : 0;
    const runtime::Value& timeScaleSetting = settings[MakingSettings::timeScale];
    cachedTimeScale = timeScaleSetting.toBoolean() ? timeScaleSetting.toNumber() : 1;
    // An absent immediateRender does not count as false; false, 0 and the
    // empty String do.
    active = duration == 0 && _delay == 0 && !settings[MakingSettings::immediateRender].looseEquals(runtime::Value(false));
    cachedTime = cachedTotalTime = 0;
    data = settings[MakingSettings::data];

    if (!_classInitted) {
        if (!std::isnan(motion::Tween::rootFrame))
            return; // One of the two root timelines, made by initClass: it has no parent.
        motion::Tween::initClass();
        _classInitted = true;
    }

    // The root timelines live as long as the engine: no reference is taken
    // to them.
    TimelinePtr given = settings[MakingSettings::timeline].as<Timeline>();
    Timeline& parent = given ? *given
                             : *(settings[MakingSettings::useFrames].toBoolean() ? motion::Tween::rootFramesTimeline
                                                                                 : motion::Tween::rootTimeline);
    parent.insert(me ? std::move(me) : self<TweenBase>(), runtime::Value(parent.cachedTotalTime));

    if (settings[MakingSettings::reversed].toBoolean())
        cachedReversed = true;
    if (settings[MakingSettings::paused].toBoolean())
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
    // the last reference the timeline held. A timeline whose walk over its
    // children is under way (the usual way here: the walk renders this
    // tween) keeps the children that leave it to the walk's end, which
    // comes after this returns.
    Timeline& parent = runtime::checked(liveTimeline());
    const TweenBasePtr protector = parent.m_walks > 0 ? nullptr : self<TweenBase>();
    if (parent.autoRemoveChildren)
        setEnabled(false, false);
    else
        active = false;
    if (suppressEvents)
        return;
    {
        SettingsRead onComplete(vars, { "onComplete", "onCompleteParams" });
        if (onComplete[0].toBoolean() && cachedTotalTime >= cachedTotalDuration && !cachedReversed) {
            applyParams(onComplete[0], onComplete[1]);
            return;
        }
    }
    if (cachedReversed && cachedTotalTime == 0)
        callSettingIfSet("onReverseComplete", "onReverseCompleteParams");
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
        ++_disablings;
        // A tween in a list is in the one its timeline link names. The
        // caller holds this tween: the list's reference may be its last.
        // Nothing is let go of before the unlink ends, so the timeline
        // lives through it.
        if (!ignoreTimeline && !cachedOrphan)
            runtime::checked(liveTimeline()).unlink(*this);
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

const runtime::PropertyTable& TweenBase::propertyTable()
{
    using runtime::Value;
    using T = TweenBase;
    // The accessors are virtual, so a subclass's override answers by name too.
    static const runtime::PropertyTable table = runtime::PropertyTable::of<T>(Object::propertyTable(), {
        { "delay", [](const T& t) { return Value(t.delay()); }, [](T& t, const Value& v) { t.setDelay(v.toNumber()); } },
        { "duration", [](const T& t) { return Value(t.duration()); }, [](T& t, const Value& v) { t.setDuration(v.toNumber()); } },
        { "totalDuration", [](const T& t) { return Value(t.totalDuration()); }, [](T& t, const Value& v) { t.setTotalDuration(v.toNumber()); } },
        { "currentTime", [](const T& t) { return Value(t.currentTime()); }, [](T& t, const Value& v) { t.setCurrentTime(v.toNumber()); } },
        { "totalTime", [](const T& t) { return Value(t.totalTime()); }, [](T& t, const Value& v) { t.setTotalTime(v.toNumber()); } },
        { "startTime", [](const T& t) { return Value(t.startTime()); }, [](T& t, const Value& v) { t.setStartTime(v.toNumber()); } },
        { "reversed", [](const T& t) { return Value(t.reversed()); }, [](T& t, const Value& v) { t.setReversed(v.toBoolean()); } },
        { "paused", [](const T& t) { return Value(t.paused()); }, [](T& t, const Value& v) { t.setPaused(v.toBoolean()); } },
    });
    return table;
}

runtime::Value TweenBase::setting(std::string_view name) const
{
    return runtime::checked(vars).getProperty(name);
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
