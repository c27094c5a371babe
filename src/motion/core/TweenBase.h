#pragma once

#include "runtime/script/Object.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace motion::core {

class Timeline;

// The base of every tween and every timeline. It owns the time model (a
// start time on the parent timeline's axis, a time scale, a delay, a
// duration, pausing and reversing) and the life cycle of joining, leaving
// and re-joining a parent timeline. A tween lives in its parent's child
// list; its `timeline` link names the parent without owning it.
//
// Made with runtime::make<T>(duration, vars): the script constructor joins
// the parent timeline, which needs the object's own shared reference.
class TweenBase : public runtime::Object {
public:
    static constexpr double version = 1.693;

    TweenBase() = default;
    ~TweenBase() override;

    std::string className() const override { return "motion.core::TweenBase"; }

    // The script constructor: reads the settings object and appends the
    // tween to its parent timeline at the parent's time plus the delay.
    void construct(double duration = 0, runtime::ObjectPtr vars = nullptr);

    virtual void play();
    virtual void pause();
    virtual void resume();
    virtual void restart(bool includeDelay = false, bool suppressEvents = true);
    virtual void reverse(bool forceResume = true);
    virtual void renderTime(double time, bool suppressEvents = false, bool force = false);
    virtual void complete(bool skipRender = false, bool suppressEvents = false);
    virtual void invalidate();
    // Always returns false here; Tween answers for its plug-ins.
    virtual bool setEnabled(bool enabled, bool ignoreTimeline = false);
    virtual void kill();

    virtual double delay() const;
    virtual void setDelay(double value);
    virtual double duration() const;
    virtual void setDuration(double value);
    virtual double totalDuration() const;
    virtual void setTotalDuration(double value);
    virtual double currentTime() const;
    virtual void setCurrentTime(double value);
    virtual double totalTime() const;
    virtual void setTotalTime(double value);
    virtual double startTime() const;
    virtual void setStartTime(double value);
    virtual bool reversed() const;
    virtual void setReversed(bool value);
    virtual bool paused() const;
    virtual void setPaused(bool value);

    // The accessors above are reachable by name too, as script code reaches
    // a class's public members.
    const runtime::PropertyTable& properties() const override { return propertyTable(); }
    static const runtime::PropertyTable& propertyTable();

    // The parent timeline, or null for the root timelines (and for a tween
    // whose timeline no longer exists).
    std::shared_ptr<Timeline> parentTimeline() const { return timeline.lock(); }
    // The same without a reference taken, for a use that ends before any
    // code runs that could let go of the timeline.
    Timeline* liveTimeline() const { return timeline.expired() ? nullptr : timelineAddress; }

protected:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    // A Number that the constructor does not set starts as NaN. What a
    // frame's walk does not read comes first; what it reads comes last, as
    // one run of memory that a tween's own step fields continue.
    double _delay = NaN;

public:
    // The settings object, read by name.
    runtime::ObjectPtr vars;
    // Kept when the tween leaves the child list, so that it can come back.
    std::weak_ptr<Timeline> timeline;
    // The same timeline's address, set with it: read through liveTimeline.
    Timeline* timelineAddress = nullptr;
    double cachedPauseTime = NaN;
    // The way back through the child list does not own (see nextNode).
    TweenBase* prevNode = nullptr;
    runtime::Value data;
    double cachedTotalDuration = NaN;

protected:
    double _rawPrevTime = -1;

public:
    // The child list owns its members through nextNode. Both links keep
    // their last values while the tween is out of the list.
    std::shared_ptr<TweenBase> nextNode;
    // The 64 bytes this tween's render reads next outside its own fields (a
    // tween's first property node, or the target of its only property), or
    // null. A timeline's walk asks the memory for it one child ahead; it is
    // only ever prefetched, never read, so a stale value costs a wasted
    // fetch and nothing else.
    const void* stepHint = nullptr;
    double cachedStartTime = NaN;
    double cachedTimeScale = NaN;
    double cachedTime = NaN;
    double cachedTotalTime = NaN;
    double cachedDuration = NaN;
    bool active = false;
    bool gc = false;
    bool initted = false;
    bool cachedPaused = false;
    bool cachedReversed = false;
    bool cacheIsDirty = false;
    bool cachedOrphan = false;

protected:
    bool _hasUpdate = false;

public:
    // Whether this is a motion::Tween itself (no subclass of it): a
    // timeline then renders it without the virtual call, whose table a
    // frame's walk would otherwise fetch from the object's first line.
    bool plainTween = false;

protected:
    static bool _classInitted;
    // How many times a tween has been disabled, ever. Only a disabled tween
    // can leave the registry of tweens by target, so a sweep of the registry
    // that finds the count where it left it has nothing to do.
    static inline uint64_t _disablings = 0;
    // What an absent setting reads as.
    static const runtime::Value undefinedSetting;

    virtual void setDirtyCache(bool includeSelf = true);
    // Re-anchors the start time so that the local time becomes `time`, and
    // renders there when that changes the time. The public one-argument
    // setter of totalTime is this with suppressEvents false.
    virtual void setTotalTime(double time, bool suppressEvents);

    // A few settings found together in one walk over a plain settings
    // object's own properties (read by name from any other kind of object);
    // the null-reference error when there is no settings object. The values
    // stay where the settings object keeps them: read them before any code
    // runs that may change it.
    template<size_t N>
    class SettingsRead {
    public:
        // With `lengths` (lengthsOf the names), a setting whose name is as
        // long as none of them is passed over without comparing it to each.
        SettingsRead(const runtime::ObjectPtr& vars, const std::string_view (&names)[N], uint64_t lengths = anyLength)
        {
            const runtime::Object& settings = runtime::checked(vars);
            if (typeid(settings) != typeid(runtime::Object)) [[unlikely]] {
                readByName(settings, names);
                return;
            }
            for (const auto& [key, value] : settings.dynamicProperties()) {
                if (lengths != anyLength && !(lengths & lengthBit(key.size())))
                    continue;
                for (size_t i = 0; i < N; ++i) {
                    if (!m_found[i] && key == names[i]) {
                        m_found[i] = &value;
                        break;
                    }
                }
            }
        }
        // The setting's value, undefined when absent.
        const runtime::Value& operator[](size_t index) const { return m_found[index] ? *m_found[index] : undefinedSetting; }

        static constexpr uint64_t anyLength = ~uint64_t { 0 };
        // One bit per length of name, the longest sharing the last.
        static constexpr uint64_t lengthBit(size_t length) { return uint64_t { 1 } << (length < 63 ? length : 63); }
        static constexpr uint64_t lengthsOf(const std::string_view (&names)[N])
        {
            uint64_t lengths = 0;
            for (std::string_view name : names)
                lengths |= lengthBit(name.size());
            return lengths;
        }

    private:
        // Out of line and marked cold: a read of a plain object, the usual
        // one, runs none of it.
        [[gnu::noinline, gnu::cold]] void readByName(const runtime::Object& settings, const std::string_view (&names)[N])
        {
            m_read = std::make_unique<std::array<runtime::Value, N>>();
            for (size_t i = 0; i < N; ++i) {
                (*m_read)[i] = settings.getProperty(names[i]);
                m_found[i] = &(*m_read)[i];
            }
        }

        std::array<const runtime::Value*, N> m_found {};
        std::unique_ptr<std::array<runtime::Value, N>> m_read;
    };

    // The settings that making a tween reads, taken in one walk. Valid
    // while the settings object is not changed.
    class MakingSettings : public SettingsRead<10> {
    public:
        enum Name { data, delay, immediateRender, isTweenVars, overwrite, paused, reversed, timeScale, timeline, useFrames, count };
        static_assert(count == 10);

        explicit MakingSettings(const runtime::ObjectPtr& settings)
            : SettingsRead(settings, names, std::integral_constant<uint64_t, lengthsOf(names)>::value)
        {
        }
        const runtime::Value& operator[](Name name) const { return SettingsRead::operator[](name); }

    private:
        static constexpr std::string_view names[count] = {
            "data", "delay", "immediateRender", "isTweenVars", "overwrite", "paused", "reversed", "timeScale", "timeline", "useFrames",
        };
    };

    // The script constructor in two steps: takes the settings object (a new
    // empty one for none; a wrapper's own `vars` entry for a wrapper) and
    // reads it, then does the rest with what it read. A subclass that
    // holds a reference to this tween already hands it over as `me`, for
    // the timeline's list.
    MakingSettings adoptSettings(runtime::ObjectPtr settings);
    void constructFrom(double duration, const MakingSettings& settings, std::shared_ptr<TweenBase> me = nullptr);

    // A setting of the settings object, read by name; the null-reference
    // error when there is no settings object.
    runtime::Value setting(std::string_view name) const;
    // Calls the Function held by a setting with a null receiver and the
    // elements of the Array held by the params setting (none when that
    // setting is absent or null).
    void callSetting(std::string_view callbackName, std::string_view paramsName)
    {
        // applyParams takes its own references before the call.
        SettingsRead read(vars, { callbackName, paramsName });
        applyParams(read[0], read[1]);
    }
    // The same when the callback setting is truthy; whether it was.
    bool callSettingIfSet(std::string_view callbackName, std::string_view paramsName)
    {
        SettingsRead read(vars, { callbackName, paramsName });
        if (!read[0].toBoolean())
            return false;
        applyParams(read[0], read[1]);
        return true;
    }
    // The Function, or the runtime's error for calling a non-function when
    // there is none.
    static runtime::Function& callable(const runtime::FunctionPtr& function);
    // Calls a Function value; a value that is not a Function raises the
    // runtime's error for calling a non-function.
    static runtime::Value invoke(const runtime::Value& function, const runtime::Value& thisArg,
                                 std::initializer_list<runtime::Value> args = {});
    static runtime::Value applyParams(const runtime::Value& function, const runtime::Value& params);

private:
    bool activeFromTime() const
    {
        return !cachedPaused && cachedTotalTime > 0 && cachedTotalTime < cachedTotalDuration;
    }
};

using TweenBasePtr = std::shared_ptr<TweenBase>;

}
