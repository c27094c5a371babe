#include "motion/Tween.h"

#include "runtime/display/EnterFrame.h"
#include "runtime/player/Clock.h"
#include "runtime/script/Errors.h"
#include "runtime/script/ScriptWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace motion {

using runtime::Value;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Class-level objects are made once and never destroyed: the engine runs
// for the life of the process, and tearing tweens (with their targets and
// callbacks) down at exit could reach runtime services already gone.
template<typename T>
T& forever(T value)
{
    return *new T(std::move(value));
}

double numberArgument(std::span<const Value> args, size_t index)
{
    return index < args.size() ? args[index].toNumber() : NaN;
}

// fmod(frame, 60) == 0, without the division for the whole frame counts
// that the driver produces.
bool everySixtiethFrame(double frame)
{
    if (frame == std::trunc(frame) && std::abs(frame) < 0x1p53)
        return static_cast<int64_t>(frame) % 60 == 0;
    return std::fmod(frame, 60) == 0;
}

// The Array a value holds; a plain Array is told without a dynamic cast.
runtime::ArrayPtr arrayIn(const Value& value)
{
    const runtime::Object* object = value.objectAddress();
    if (object && typeid(*object) == typeid(runtime::Array))
        return std::static_pointer_cast<runtime::Array>(value.asObject());
    return value.as<runtime::Array>();
}

// The names of settings that are not properties to tween.
constexpr std::string_view reservedNames[] = {
    "data", "delay", "ease", "easeParams", "immediateRender", "onComplete", "onCompleteListener",
    "onCompleteParams", "onInit", "onInitParams", "onRepeat", "onRepeatListener", "onRepeatParams",
    "onReverseComplete", "onReverseCompleteListener", "onReverseCompleteParams", "onStart", "onStartListener",
    "onStartParams", "onUpdate", "onUpdateListener", "onUpdateParams", "orientToBezier", "overwrite", "paused",
    "proxiedEase", "repeat", "repeatDelay", "reversed", "runBackwards", "startAt", "timeScale", "timeline",
    "useFrames", "yoyo",
};

// A setting read by name; a plain object's own entry is found without
// the calls a read by name makes (a plain object declares no rows).
Value plainSetting(const runtime::Object& settings, std::string_view name)
{
    if (typeid(settings) != typeid(runtime::Object))
        return settings.getProperty(name);
    for (const auto& [key, value] : settings.dynamicProperties()) {
        if (key == name)
            return value;
    }
    return Value();
}

// A shorter name is never reserved; most tweened properties (x, y, alpha)
// are told without a call.
constexpr size_t shortestReserved = std::ranges::min(reservedNames, {}, &std::string_view::size).size();

}

// The class initializer, in the order in which it sets the fields.
runtime::ObjectPtr& Tween::plugins = forever<runtime::ObjectPtr>(std::make_shared<runtime::Object>());
std::shared_ptr<runtime::Dictionary>& Tween::fastEaseLookup = forever(std::make_shared<runtime::Dictionary>());
runtime::FunctionPtr& Tween::killDelayedCallsTo = forever(runtime::closure([](const Value&, std::span<const Value> args) -> Value {
    Value target = args.empty() ? Value() : args[0];
    bool complete = args.size() > 1 && args[1].toBoolean();
    runtime::ObjectPtr vars = args.size() > 2 ? args[2].asObject() : nullptr;
    killTweensOf(target, complete, std::move(vars));
    return Value();
}));
runtime::FunctionPtr& Tween::defaultEase = forever(runtime::closure([](const Value&, std::span<const Value> args) -> Value {
    return easeOut(numberArgument(args, 0), numberArgument(args, 1), numberArgument(args, 2), numberArgument(args, 3));
}));
std::shared_ptr<runtime::Dictionary>& Tween::masterList = forever(std::make_shared<runtime::Dictionary>());
std::shared_ptr<runtime::Shape>& Tween::_shape = forever(std::make_shared<runtime::Shape>());
runtime::FunctionPtr& Tween::onPluginEvent = forever<runtime::FunctionPtr>(nullptr);
runtime::ObjectPtr& Tween::overwriteManager = forever<runtime::ObjectPtr>(nullptr);
core::TimelinePtr& Tween::rootTimeline = forever<core::TimelinePtr>(nullptr);
core::TimelinePtr& Tween::rootFramesTimeline = forever<core::TimelinePtr>(nullptr);
double Tween::rootFrame = NaN;

namespace {
// The Function that the class initializer made for easeOut, held for good
// so that no other Function can ever take its address. A tween whose ease
// is that very Function computes easeOut in place: the result is the same,
// without the trip through the Function's argument list.
const runtime::FunctionPtr& classEaseOut = forever(Tween::defaultEase);
}

namespace {
// The tween a value holds, without taking a reference; a Tween is told
// without a dynamic cast.
core::TweenBase* tweenIn(const Value& value)
{
    auto* object = const_cast<runtime::Object*>(value.objectAddress());
    if (object && typeid(*object) == typeid(Tween))
        return static_cast<Tween*>(object);
    return dynamic_cast<core::TweenBase*>(object);
}
}

class Tween::Driver final : public runtime::Function {
public:
    Value call(const Value&, std::span<const Value>) override
    {
        updateAll();
        return Value();
    }
    using Function::call;
};

bool Tween::isReserved(std::string_view name)
{
    // The names by length: a name is compared only with the few reserved
    // names of its own length, and their texts only when the first letters
    // match.
    static constexpr size_t longest = std::ranges::max(reservedNames, {}, &std::string_view::size).size();
    static constexpr auto byLength = [] {
        std::array<std::string_view, std::size(reservedNames)> names {};
        std::ranges::copy(reservedNames, names.begin());
        std::ranges::sort(names, [](std::string_view a, std::string_view b) { return a.size() < b.size() || (a.size() == b.size() && a < b); });
        return names;
    }();
    static constexpr auto firstOfLength = [] {
        std::array<size_t, longest + 2> first {};
        for (size_t length = 0, i = 0; length <= longest + 1; ++length) {
            while (i < byLength.size() && byLength[i].size() < length)
                ++i;
            first[length] = i;
        }
        return first;
    }();
    if (name.empty() || name.size() > longest)
        return false;
    for (size_t i = firstOfLength[name.size()]; i < firstOfLength[name.size() + 1]; ++i) {
        if (byLength[i][0] == name[0] && byLength[i] == name)
            return true;
    }
    return false;
}

void Tween::initClass()
{
    // Set first: the two timelines made next find the engine started and do
    // not look for a parent timeline.
    rootFrame = 0;
    rootTimeline = runtime::make<core::Timeline>(nullptr);
    rootFramesTimeline = runtime::make<core::Timeline>(nullptr);
    rootTimeline->cachedStartTime = runtime::getTimer() * 0.001;
    rootFramesTimeline->cachedStartTime = rootFrame;
    rootTimeline->autoRemoveChildren = true;
    rootFramesTimeline->autoRemoveChildren = true;
    // _shape is never on the display list; the player still sends it
    // ENTER_FRAME. The listener stays for the life of the process, and so
    // does the shape: the frames may hold it.
    runtime::EnterFrame::instance().holdWhileListening(*_shape);
    _shape->addEventListener(runtime::Event::ENTER_FRAME, std::make_shared<Driver>(), false, 0, true);
    if (!overwriteManager) {
        auto manager = std::make_shared<runtime::Object>();
        manager->setProperty("mode", Value(int32_t { 1 }));
        manager->setProperty("enabled", Value(false));
        overwriteManager = std::move(manager);
    }
    // The engine's clocks and tweens belong to the player that started it:
    // the next player starts the engine afresh, on its own clock.
    runtime::ScriptWorld::atEnd([] {
        _shape->removeAllEventListeners();
        masterList->clear();
        for (const core::TimelinePtr& root : { rootTimeline, rootFramesTimeline })
            if (root)
                root->releaseChildren();
        rootTimeline = nullptr;
        rootFramesTimeline = nullptr;
        rootFrame = NaN;
        overwriteManager = nullptr;
        _classInitted = false;
    });
}

void Tween::updateAll(const runtime::EventPtr&)
{
    rootTimeline->renderTime((runtime::getTimer() * 0.001 - rootTimeline->cachedStartTime) * rootTimeline->cachedTimeScale,
                             false, false);
    rootFrame += 1;
    rootFramesTimeline->renderTime((rootFrame - rootFramesTimeline->cachedStartTime) * rootFramesTimeline->cachedTimeScale,
                                   false, false);
    // The sweep has nothing to do when nothing became collectable since the
    // last one: the registry only holds what the engine put there, and only
    // a disabled tween is taken out. A sweep touches every target's list,
    // which for thousands of running tweens costs more than their frame's
    // steps together.
    if (_disablings != _sweptAt && everySixtiethFrame(rootFrame))
        prune();
}

void Tween::prune()
{
    _sweptAt = _disablings;
    // Walks the registry in place: a key snapshot would allocate on every
    // sixtieth frame.
    masterList->removeIf([](const Value&, const Value& entry) {
        auto tweens = entry.as<runtime::Array>();
        if (!tweens)
            return false;
        auto& elements = tweens->elements();
        for (size_t j = elements.size(); j-- > 0;) {
            auto tween = elements[j].as<core::TweenBase>();
            if (tween && tween->gc)
                elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(j));
        }
        return elements.empty();
    });
}

void Tween::construct(const Value& target, double duration, runtime::ObjectPtr vars)
{
    constructAs(self<Tween>(), target, duration, std::move(vars));
}

void Tween::constructAs(TweenPtr me, const Value& target, double duration, runtime::ObjectPtr vars)
{
    plainTween = typeid(*this) == typeid(Tween);
    if (target.isNullish())
        throw runtime::Error("Cannot tween a null object.");
    const MakingSettings settings = adoptSettings(std::move(vars));
    constructFrom(duration, settings, me);

    this->target = target;
    // A tween of a tween: timeScale is then the target's property to tween,
    // not this tween's own time scale.
    if (settings[MakingSettings::timeScale].toBoolean() && target.as<core::TweenBase>())
        cachedTimeScale = 1;
    _ease = defaultEase;

    const Value& overwrite = settings[MakingSettings::overwrite];
    double mode = overwrite.toNumber();
    if (!(mode > -1) || (!SettingsRead(overwriteManager, { "enabled" })[0].toBoolean() && mode > 1))
        _overwrite = SettingsRead(overwriteManager, { "mode" })[0].toInt();
    else
        _overwrite = overwrite.toInt();

    // Read before any code runs that could change the registry.
    const Value* siblings = masterList->find(target);
    bool stoppedAny = false;
    if (!siblings || !siblings->toBoolean()) {
        masterList->set(target, Value(runtime::Array::of({ Value(std::move(me)) })));
    } else if (_overwrite == 1) {
        // Overwrite all: every other live tween of the target stops where it
        // is, leaves its timeline and never calls back.
        runtime::ArrayPtr others = arrayIn(*siblings);
        siblings = nullptr;
        if (others) {
            // Stopping a tween may run a plug-in's code, which may change
            // the list: each element is read afresh, and the tween is held
            // while it stops.
            for (uint32_t i = 0; i < others->length(); ++i) {
                core::TweenBase* other = tweenIn(std::as_const(*others).elements()[i]);
                if (other && !other->gc) {
                    other->self<core::TweenBase>()->setEnabled(false, false);
                    stoppedAny = true;
                }
            }
        }
        // The target's list becomes a new one holding only this tween. When
        // the registry alone holds the old list and no code ran that could
        // have taken it, nothing can tell the old list from the new: it is
        // emptied and reused.
        if (others && !stoppedAny && others.use_count() == 2) {
            auto& elements = others->elements();
            elements.clear();
            elements.emplace_back(std::move(me));
        } else {
            masterList->set(target, Value(runtime::Array::of({ Value(std::move(me)) })));
        }
    } else {
        runtime::checked(arrayIn(*siblings)).push(Value(std::move(me)));
    }

    // A tween stopped above may have run a plug-in's code, which may have
    // changed the settings.
    if (active || (stoppedAny ? setting("immediateRender") : settings[MakingSettings::immediateRender]).toBoolean())
        renderTime(0, false, true);
}

TweenPtr Tween::make(const Value& target, double duration, runtime::ObjectPtr vars)
{
    // Room for the tween and for its first property node, each with its
    // shared reference's counts.
    constexpr size_t room = sizeof(Tween) + sizeof(core::PropertyTween) + 128;
    auto* block = core::TweenBlock::create(room);
    auto tween = std::allocate_shared<Tween>(core::TweenBlock::Allocator<Tween>(block));
    tween->_block = block;
    tween->constructAs(tween, target, duration, std::move(vars));
    return tween;
}

template<typename... Args>
core::PropertyTweenPtr Tween::makeNode(Args&&... args)
{
    if (_block)
        return std::allocate_shared<core::PropertyTween>(core::TweenBlock::Allocator<core::PropertyTween>(_block),
                                                         std::forward<Args>(args)...);
    return std::make_shared<core::PropertyTween>(std::forward<Args>(args)...);
}

TweenPtr Tween::to(const Value& target, double duration, runtime::ObjectPtr vars)
{
    return make(target, duration, std::move(vars));
}

TweenPtr Tween::from(const Value& target, double duration, runtime::ObjectPtr vars)
{
    if (runtime::checked(vars).getProperty("isTweenVars").toBoolean())
        vars = vars->getProperty("vars").asObject();
    runtime::checked(vars).setProperty("runBackwards", Value(true));
    if (!vars->hasProperty("immediateRender"))
        vars->setProperty("immediateRender", Value(true));
    return make(target, duration, std::move(vars));
}

TweenPtr Tween::delayedCall(double delay, const runtime::FunctionPtr& onComplete,
                            const runtime::ArrayPtr& onCompleteParams, bool useFrames)
{
    auto vars = std::make_shared<runtime::Object>();
    vars->reserveProperties(6);
    vars->setProperty("delay", Value(delay));
    vars->setProperty("onComplete", Value(onComplete));
    vars->setProperty("onCompleteParams", Value(onCompleteParams));
    vars->setProperty("immediateRender", Value(false));
    vars->setProperty("useFrames", Value(useFrames));
    vars->setProperty("overwrite", Value(int32_t { 0 }));
    return runtime::make<Tween>(Value(onComplete), 0.0, std::move(vars));
}

void Tween::killTweensOf(const Value& target, bool complete, runtime::ObjectPtr vars)
{
    if (!masterList->has(target))
        return;
    // The Array read here is walked to the end even when a callback replaces
    // or deletes the target's entry.
    auto tweens = masterList->get(target).as<runtime::Array>();
    for (int64_t i = tweens ? int64_t { tweens->length() } - 1 : -1; i >= 0; --i) {
        if (i >= tweens->length())
            continue;
        auto tween = tweens->get(static_cast<size_t>(i)).as<Tween>();
        if (!tween || tween->gc)
            continue;
        if (complete)
            tween->complete(false, false);
        if (vars)
            tween->killVars(vars);
        if (!vars || (!tween->cachedPT1 && tween->initted))
            tween->setEnabled(false, false);
    }
    if (!vars)
        masterList->remove(target);
}

double Tween::easeOut(double t, double, double, double d)
{
    double q = 1 - t / d;
    return 1 - q * q;
}

inline double Tween::ease(double time, double duration)
{
    if (_ease == classEaseOut) [[likely]]
        return easeOut(time, 0, 1, duration);
    return callEase(time, duration);
}

double Tween::callEase(double time, double duration)
{
    return callable(_ease).call(Value::null, { Value(time), Value(int32_t { 0 }), Value(int32_t { 1 }), Value(duration) }).toNumber();
}

// A write can run script code (a tween of a tween's accessor renders that
// tween, whose callbacks may invalidate this one or kill some of its
// properties). A pass holds no node: whatever leaves the list during the
// pass is held until it ends, so the node being written stays alive until
// its successor has been read.
class Tween::WritePass {
public:
    explicit WritePass(Tween& tween) : m_tween(tween) { ++m_tween._writePasses; }
    ~WritePass()
    {
        if (--m_tween._writePasses == 0 && m_tween._holdingDuringWrites) [[unlikely]] {
            m_tween._holdingDuringWrites = false;
            m_tween._leftDuringWrites.clear();
        }
    }
    WritePass(const WritePass&) = delete;
    WritePass& operator=(const WritePass&) = delete;

private:
    Tween& m_tween;
};

inline void Tween::writeProperties()
{
    if (_soleRow) {
        WritePass pass(*this);
        _soleRow->setNumber(*_soleTarget, _soleStart + ratio * _soleChange);
        return;
    }
    writeList();
}

void Tween::writeList()
{
    {
        WritePass pass(*this);
        for (core::PropertyTween* node = cachedPT1.get(); node;) {
            if (!node->isPlugin) {
                node->write(ratio);
                node = node->nextNode.get();
                continue;
            }
            // A plug-in's code may rearrange the list itself.
            auto held = node->self<core::PropertyTween>();
            node->write(ratio);
            node = node->nextNode.get();
            if (held.use_count() == 1)
                holdDuringWrites(std::move(held));
        }
    }
    // A list of one node that writes through its target's row is copied
    // for the next passes, which then read nothing of the node.
    const core::PropertyTween* first = cachedPT1.get();
    if (first && !first->nextNode && !first->isPlugin && first->setter && !_hasPlugins) {
        _soleRow = first->setter;
        _soleTarget = first->target.get();
        _soleStart = first->start;
        _soleChange = first->change;
        stepHint = _soleTarget;
    } else {
        // The next frame's walk fetches the first property's fields ahead.
        stepHint = first ? &first->target : nullptr;
    }
}

void Tween::renderTime(double time, bool suppressEvents, bool force)
{
    // Most renders are of a running tween part way through, past its first
    // frame: its time moved within the duration, and the writes are all
    // that is due (no start, end or update callback, no first render).
    // Those take the short way; the rest, the whole way below.
    if (time > 0 && time < cachedDuration && time != cachedTime && cachedTime != 0 && active && initted && !force
        && !_hasUpdate) [[likely]] {
        cachedTotalTime = cachedTime = time;
        ratio = ease(time, cachedDuration);
        writeProperties();
        return;
    }
    renderFully(time, suppressEvents, force);
}

void Tween::renderFully(double time, bool suppressEvents, bool force)
{
    // The first property node is read at the end; its fields are on their
    // way while the time and the ease are worked out.
    if (const core::PropertyTween* first = cachedPT1.get())
        __builtin_prefetch(&first->start);
    double duration = cachedDuration;
    double prev = cachedTime;
    bool isComplete = false;

    if (time >= duration) {
        cachedTotalTime = cachedTime = duration;
        ratio = 1;
        isComplete = !cachedReversed;
        if (duration == 0) {
            // A zero-length tween fires once when its timeline reaches it,
            // and again only after its time went below 0 and came back.
            if ((time == 0 || _rawPrevTime < 0) && _rawPrevTime != time)
                force = true;
            _rawPrevTime = time;
        }
    } else if (time <= 0) {
        cachedTotalTime = cachedTime = ratio = 0;
        if (time < 0) {
            active = false;
            if (duration == 0) {
                if (_rawPrevTime >= 0) {
                    force = true;
                    isComplete = _rawPrevTime > 0;
                }
                _rawPrevTime = time;
            }
        }
        if (cachedReversed && prev != 0)
            isComplete = true;
    } else {
        cachedTotalTime = cachedTime = time;
        ratio = ease(time, duration);
    }

    if (cachedTime == prev && !force)
        return;

    if (!initted) {
        init();
        // init may have replaced the ease.
        if (!isComplete && cachedTime != 0)
            ratio = ease(cachedTime, duration);
    }
    if (!active && !cachedPaused)
        active = true;
    if (prev == 0 && (cachedTime != 0 || duration == 0) && !suppressEvents)
        callSettingIfSet("onStart", "onStartParams");

    writeProperties();

    if (_hasUpdate && !suppressEvents)
        callSetting("onUpdate", "onUpdateParams");

    if (isComplete && !gc) {
        if (_hasPlugins && cachedPT1)
            pluginEvent("onComplete");
        complete(true, suppressEvents);
    }
}

void Tween::init()
{
    bool easeParams;
    {
        SettingsRead read(vars, { "onInit", "onInitParams", "ease", "easeParams" });
        if (read[0].toBoolean()) {
            applyParams(read[0], read[1]);
            // onInit may have changed the settings.
            SettingsRead again(vars, { "ease", "easeParams" });
            if (again[0].isFunction())
                _ease = again[0].asFunction();
            easeParams = again[1].toBoolean();
        } else {
            if (read[2].isFunction())
                _ease = read[2].asFunction();
            easeParams = read[3].toBoolean();
        }
    }
    if (easeParams) {
        if (!_easeProxy)
            _easeProxy = runtime::method<&Tween::easeProxyFunction>(this)->weakened();
        // When the proxy is already in place (a second init after
        // invalidate, with no ease setting to start from), the ease it
        // wraps stays: wrapping the proxy in itself would recurse forever.
        if (_ease != _easeProxy)
            runtime::checked(vars).setProperty("proxiedEase", Value(_ease));
        _ease = _easeProxy;
    }

    holdDuringWrites(std::move(cachedPT1));
    cachedPT1 = nullptr;
    _soleRow = nullptr;
    _propTweenLookup = nullptr;
    // The settings as they stand now (onInit may have replaced them), held
    // for the walk: a plug-in's onInitTween may replace them again.
    const runtime::ObjectPtr settingsObject = vars;
    runtime::Object& settings = runtime::checked(settingsObject);
    bool hasPriority = false;
    // The names as they stand before the walk (a plug-in may change the
    // settings): their texts copied into one buffer, on the stack when they
    // are few and short.
    const auto properties = settings.dynamicProperties();
    const size_t count = properties.size();
    size_t textSize = 0;
    for (const auto& property : properties)
        textSize += property.first.size();
    // Left uninitialized: only what is copied in is read.
    std::array<char, 256> fixedText;
    std::array<size_t, 8> fixedLengths;
    std::string spilledText;
    std::vector<size_t> spilledLengths;
    char* text = fixedText.data();
    size_t* lengths = fixedLengths.data();
    if (count > fixedLengths.size() || textSize > fixedText.size()) {
        spilledText.resize(textSize);
        text = spilledText.data();
        spilledLengths.resize(count);
        lengths = spilledLengths.data();
    }
    for (size_t i = 0, at = 0; i < count; ++i) {
        const std::string& name = properties[i].first;
        std::copy(name.begin(), name.end(), text + at);
        lengths[i] = name.size();
        at += name.size();
    }
    for (size_t i = 0, at = 0; i < count; at += lengths[i], ++i) {
        const std::string_view p(text + at, lengths[i]);
        if (p.size() >= shortestReserved && isReserved(p) && !(p == "timeScale" && target.as<core::TweenBase>()))
            continue;
        // A plain registry with nothing in it has no plug-in of any name.
        const runtime::Object& pluginClasses = runtime::checked(plugins);
        if ((typeid(pluginClasses) != typeid(runtime::Object) || !pluginClasses.dynamicProperties().empty())
            && pluginClasses.hasProperty(p)) {
            // A plug-in class is a Function that makes a new instance.
            runtime::ObjectPtr plugin = invoke(plugins->getProperty(p), Value::null).asObject();
            Value onInitTween = runtime::getPropertyOf(Value(plugin), "onInitTween");
            if (invoke(onInitTween, Value(plugin), { target, settings.getProperty(p), Value(self<Tween>()) }).toBoolean()) {
                auto& overwriteProps = runtime::checked(plugin->getProperty("overwriteProps").as<runtime::Array>());
                std::string name = overwriteProps.length() == 1 ? overwriteProps.get(0).toString() : "_MULTIPLE_";
                // Plug-ins see the lookup, and its names are no longer the
                // list's: it is made now, from the nodes so far, and kept up
                // from here on.
                runtime::Object& lookup = *propTweenLookup();
                cachedPT1 = makeNode(plugin, "changeFactor", 0, 1, name, true, cachedPT1);
                if (name == "_MULTIPLE_") {
                    for (uint32_t i = overwriteProps.length(); i-- > 0;)
                        lookup.setProperty(overwriteProps.get(i).toString(), Value(cachedPT1));
                } else {
                    lookup.setProperty(name, Value(cachedPT1));
                }
                Value priority = plugin->getProperty("priority");
                if (priority.toBoolean()) {
                    cachedPT1->priority = priority.toInt();
                    hasPriority = true;
                }
                if (plugin->getProperty("onDisable").toBoolean() || plugin->getProperty("onEnable").toBoolean())
                    _notifyPluginsOfEnabled = true;
                _hasPlugins = true;
                continue;
            }
        }
        Value end = plainSetting(settings, p);
        runtime::ObjectPtr object = target.asObject();
        runtime::Object& targetObject = runtime::checked(object);
        // The row the node will write through also reads the start. A row
        // that reads undefined leaves the read to the object, which may
        // answer such a name otherwise (a timeline's child by name).
        const runtime::PropertyTable::Property* row = targetObject.declaredSetter(p);
        Value startValue = row ? row->get(targetObject) : Value();
        if (startValue.isUndefined())
            startValue = targetObject.getProperty(p);
        double start = startValue.toNumber();
        // A number is an end value; any other value (a String holding
        // digits, say) is a change relative to the start.
        double change = end.isNumeric() ? end.toNumber() - start : end.toNumber();
        cachedPT1 = makeNode(std::move(object), row, std::string(p), start, change, std::move(cachedPT1));
        if (_propTweenLookup)
            _propTweenLookup->setProperty(p, Value(cachedPT1));
    }

    if (hasPriority)
        pluginEvent("onInitAllProps");
    SettingsRead after(vars, { "runBackwards", "onUpdate" });
    if (after[0].toBoolean()) {
        for (core::PropertyTween* node = cachedPT1.get(); node; node = node->nextNode.get()) {
            node->start += node->change;
            node->change = -node->change;
        }
    }
    _hasUpdate = !after[1].isNullish();
    if (_overwrittenProps) {
        killVars(_overwrittenProps, true);
        if (!cachedPT1)
            setEnabled(false, false);
    }
    if (_overwrite > 1 && cachedPT1) {
        Value siblings = masterList->get(target);
        auto siblingArray = siblings.as<runtime::Array>();
        if (siblings.toBoolean() && siblingArray && siblingArray->length() > 1) {
            Value manager(overwriteManager);
            Value manage = runtime::getPropertyOf(manager, "manageOverwrites");
            if (invoke(manage, manager, { Value(self<Tween>()), Value(propTweenLookup()), siblings, Value(_overwrite) }).toBoolean()) {
                init();
                return;
            }
        }
    }
    initted = true;
}

double Tween::easeProxy(double t, double b, double c, double d)
{
    Value proxied = setting("proxiedEase");
    Value params = setting("easeParams");
    auto function = proxied.asFunction();
    runtime::Function& callee = callable(function);
    // (t, b, c, d) followed by the parameters, on the stack when they fit,
    // so that a render allocates nothing.
    auto array = params.as<runtime::Array>();
    size_t extra = array ? array->length() : 1;
    std::array<Value, 8> fixed;
    std::vector<Value> spill;
    std::span<Value> args;
    if (4 + extra <= fixed.size()) {
        args = std::span<Value>(fixed.data(), 4 + extra);
    } else {
        spill.resize(4 + extra);
        args = std::span<Value>(spill);
    }
    args[0] = Value(t);
    args[1] = Value(b);
    args[2] = Value(c);
    args[3] = Value(d);
    for (size_t i = 0; i < extra; ++i)
        args[4 + i] = array ? array->get(i) : params;
    return callee.call(Value::null, std::span<const Value>(args.data(), args.size())).toNumber();
}

Value Tween::easeProxyFunction(std::span<const Value> args)
{
    return Value(easeProxy(numberArgument(args, 0), numberArgument(args, 1), numberArgument(args, 2), numberArgument(args, 3)));
}

bool Tween::killVars(runtime::ObjectPtr names, bool permanent)
{
    if (!_overwrittenProps)
        _overwrittenProps = std::make_shared<runtime::Object>();
    bool changed = false;
    for (const std::string& p : runtime::checked(names).propertyNames()) {
        if (propTweenLookup()->hasProperty(p)) {
            auto node = propTweenLookup()->getProperty(p).as<core::PropertyTween>();
            if (node && node->isPlugin && node->name == "_MULTIPLE_") {
                Value plugin(node->target);
                invoke(runtime::getPropertyOf(plugin, "killProps"), plugin, { Value(names) });
                if (runtime::getPropertyOf(runtime::getPropertyOf(plugin, "overwriteProps"), "length").toNumber() == 0)
                    node->name.clear();
                if (!Value(p).looseEquals(runtime::getPropertyOf(plugin, "propName")) || node->name.empty())
                    propTweenLookup()->deleteProperty(p);
            }
            if (node && node->name != "_MULTIPLE_") {
                // A plug-in node can be named by several keys; unlink it
                // only while it is still in the list, so that a second key
                // cannot link stale neighbours back in. Its back link cannot
                // tell: once it is out, the neighbour it names may be gone.
                bool linked = false;
                for (core::PropertyTween* member = cachedPT1.get(); member && !linked; member = member->nextNode.get())
                    linked = member == node.get();
                if (linked) {
                    _soleRow = nullptr;
                    holdDuringWrites(node);
                    if (node->nextNode)
                        node->nextNode->prevNode = node->prevNode;
                    if (node->prevNode)
                        node->prevNode->nextNode = node->nextNode;
                    else if (cachedPT1 == node)
                        cachedPT1 = node->nextNode;
                }
                if (node->isPlugin && node->target->getProperty("onDisable").toBoolean()) {
                    Value plugin(node->target);
                    invoke(plugin.asObject()->getProperty("onDisable"), plugin);
                    if (node->target->getProperty("activeDisable").toBoolean())
                        changed = true;
                }
                propTweenLookup()->deleteProperty(p);
            }
        }
        if (permanent && names != _overwrittenProps)
            runtime::checked(_overwrittenProps).setProperty(p, Value(int32_t { 1 })); // a plug-in may have invalidated this tween
    }
    return changed;
}

bool Tween::setEnabled(bool enabled, bool ignoreTimeline)
{
    if (enabled) {
        Value siblings = masterList->get(target);
        auto tweens = siblings.as<runtime::Array>();
        Value me(self<Tween>());
        if (!tweens)
            masterList->set(target, Value(runtime::Array::of({ me })));
        else if (tweens->indexOf(me) == -1)
            tweens->push(me);
    }
    TweenBase::setEnabled(enabled, ignoreTimeline);
    if (_notifyPluginsOfEnabled && cachedPT1)
        return pluginEvent(enabled ? "onEnable" : "onDisable").toBoolean();
    return false;
}

const runtime::ObjectPtr& Tween::propTweenLookup()
{
    if (!_propTweenLookup) {
        // The list holds the latest node first; the lookup names them in the
        // order they were made.
        std::vector<core::PropertyTween*> nodes;
        for (core::PropertyTween* node = cachedPT1.get(); node; node = node->nextNode.get())
            nodes.push_back(node);
        auto lookup = std::make_shared<runtime::Object>();
        lookup->reserveProperties(nodes.size());
        for (size_t i = nodes.size(); i-- > 0;)
            lookup->setProperty(nodes[i]->name, Value(nodes[i]->self<core::PropertyTween>()));
        _propTweenLookup = std::move(lookup);
    }
    return _propTweenLookup;
}

void Tween::holdDuringWrites(core::PropertyTweenPtr nodes)
{
    if (_writePasses > 0 && nodes) {
        _leftDuringWrites.push_back(std::move(nodes));
        _holdingDuringWrites = true;
    }
}

Value Tween::pluginEvent(const char* type)
{
    return invoke(Value(onPluginEvent), Value::null, { Value(type), Value(self<Tween>()) });
}

void Tween::invalidate()
{
    if (_notifyPluginsOfEnabled && cachedPT1)
        pluginEvent("onDisable");
    holdDuringWrites(std::move(cachedPT1));
    cachedPT1 = nullptr;
    _soleRow = nullptr;
    _overwrittenProps = nullptr;
    _hasUpdate = initted = active = _notifyPluginsOfEnabled = false;
    _propTweenLookup = nullptr;
}

}
