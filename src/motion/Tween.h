#pragma once

#include "motion/core/PropertyTween.h"
#include "motion/core/Timeline.h"
#include "motion/core/TweenBlock.h"
#include "motion/core/TweenBase.h"
#include "runtime/script/Array.h"
#include "runtime/script/Dictionary.h"
#include "runtime/events/Event.h"
#include "runtime/script/Function.h"
#include "runtime/display/Shape.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace motion {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// Moves named numeric properties of one target object from their current
// values to end values over a duration, through an ease, calling back at
// its start, at each update and at its end. The class also holds what is
// global to the engine: the two root timelines and the per-frame driver
// that advances them, the registry of tweens by target with its overwrite
// rule, the default ease, the names of settings that are not properties,
// and the hooks through which plug-ins and an overwrite manager take part.
//
// Settings are an untyped runtime::Object read by name; a setting counts
// as given when it is truthy. Typical use:
//
//     auto vars = std::make_shared<runtime::Object>();
//     vars->setProperty("x", 400);
//     vars->setProperty("onComplete", runtime::closure([] { ... }));
//     motion::Tween::to(panel, 0.5, vars);
class Tween : public core::TweenBase {
public:
    static constexpr double version = 11.698;

    // Every field has its own initializer: a constructor of our own keeps
    // a new tween from being zeroed as a whole first.
    Tween() { }

    // Class-level state. It lives until the process ends and is never
    // destroyed, so no tween, target or callback is torn down at exit
    // against runtime services that are already gone.
    static runtime::ObjectPtr& plugins;
    static std::shared_ptr<runtime::Dictionary>& fastEaseLookup;
    static runtime::FunctionPtr& onPluginEvent;
    static runtime::FunctionPtr& killDelayedCallsTo;
    static runtime::FunctionPtr& defaultEase;
    static runtime::ObjectPtr& overwriteManager;
    static double rootFrame;
    static core::TimelinePtr& rootTimeline;
    static core::TimelinePtr& rootFramesTimeline;
    static std::shared_ptr<runtime::Dictionary>& masterList;

    std::string className() const override { return "motion::Tween"; }

    // The script constructor. Throws runtime::Error "Cannot tween a null
    // object." for a null or undefined target, before anything is
    // registered.
    void construct(const runtime::Value& target, double duration, runtime::ObjectPtr vars);

    static TweenPtr to(const runtime::Value& target, double duration, runtime::ObjectPtr vars);
    // From the given values to the current ones; writes runBackwards (and
    // immediateRender when absent) into the caller's settings object.
    static TweenPtr from(const runtime::Value& target, double duration, runtime::ObjectPtr vars);
    static TweenPtr delayedCall(double delay, const runtime::FunctionPtr& onComplete,
                                const runtime::ArrayPtr& onCompleteParams = nullptr, bool useFrames = false);
    static void killTweensOf(const runtime::Value& target, bool complete = false, runtime::ObjectPtr vars = nullptr);
    // Starts the engine: the root timelines and the per-frame driver. Runs
    // once, from the first TweenBase construction.
    static void initClass();

    void renderTime(double time, bool suppressEvents = false, bool force = false) override;
    void invalidate() override;
    bool setEnabled(bool enabled, bool ignoreTimeline = false) override;
    // Removes the properties named by the keys of `vars` from this tween;
    // true when a plug-in with activeDisable was disabled.
    virtual bool killVars(runtime::ObjectPtr vars, bool permanent = true);

    // The property nodes by the names they tween (a plug-in's node under
    // each name it overwrites). Made when first asked for: until then it is
    // the list's nodes by their names, the earliest first.
    const runtime::ObjectPtr& propTweenLookup();

    // What a frame's step reads comes first, right after the base's part
    // of it: the write pass's count, which fits in the base's last bytes,
    // the ratio, the single node's copied write and the ease. The list
    // itself comes after them.
private:
    int _writePasses = 0;
    // Whether _leftDuringWrites holds anything, so that a pass that held
    // nothing ends without reading the list.
    bool _holdingDuringWrites = false;

public:
    double ratio = 0;

private:
    // While the list is a single node that writes a declared property of
    // its target through the target's row (no plug-in), that node's write,
    // copied here: a step then reads nothing of the node. Set by a write
    // pass over the list; cleared by whatever changes the list.
    const runtime::PropertyTable::Property* _soleRow = nullptr;
    runtime::Object* _soleTarget = nullptr;
    double _soleStart = 0;
    double _soleChange = 0;

protected:
    runtime::FunctionPtr _ease;

public:
    core::PropertyTweenPtr cachedPT1;
    runtime::Value target;

private:
    std::vector<core::PropertyTweenPtr> _leftDuringWrites;

protected:
    int _overwrite = 0;
    runtime::ObjectPtr _overwrittenProps;
    bool _hasPlugins = false;
    bool _notifyPluginsOfEnabled = false;

    // Whether a setting of this name configures the tween rather than
    // naming a property to tween.
    static bool isReserved(std::string_view name);

    // Builds the property list at the first render that changes the time.
    virtual void init();
    virtual double easeProxy(double t, double b, double c, double d);

    // The per-frame driver; the event is not used.
    static void updateAll(const runtime::EventPtr& event = nullptr);
    static double easeOut(double t, double b, double c, double d);

private:
    static std::shared_ptr<runtime::Shape>& _shape;
    // The ENTER_FRAME listener: a Function that calls updateAll directly.
    class Driver;

    // easeProxy as a Function value, holding this tween weakly.
    runtime::Value easeProxyFunction(std::span<const runtime::Value> args);
    runtime::FunctionPtr _easeProxy;
    // The block this tween was made in, if any; it outlives the tween's
    // use of it.
    core::TweenBlock* _block = nullptr;

    double ease(double time, double duration);
    // Every render but a running tween's step, which renderTime takes
    // itself.
    void renderFully(double time, bool suppressEvents, bool force);
    // Writes every property at the current ratio: the single node's copied
    // write, or the list.
    void writeProperties();
    void writeList();
    class WritePass;
    // The ease through its Function's argument list.
    double callEase(double time, double duration);
    // Keeps the property list (or one node of it) alive to the end of the
    // write pass under way, if any: the pass walks the list without holding
    // its nodes.
    void holdDuringWrites(core::PropertyTweenPtr nodes);
    // A tween made in a block with room for its first property node.
    static TweenPtr make(const runtime::Value& target, double duration, runtime::ObjectPtr vars);
    // The script constructor's work, for a tween whose reference the caller
    // hands over (the timeline's list and the registry keep it).
    void constructAs(TweenPtr me, const runtime::Value& target, double duration, runtime::ObjectPtr vars);
    // A property node, in this tween's block when it has room left.
    template<typename... Args>
    core::PropertyTweenPtr makeNode(Args&&... args);
    // Null while the lookup would hold just the list's nodes by name.
    runtime::ObjectPtr _propTweenLookup;
    // Calls onPluginEvent with the event's name and this tween.
    runtime::Value pluginEvent(const char* type);
    // Sweeps the registry of tweens by target.
    static void prune();
    // The count of disablings at the last sweep.
    static inline uint64_t _sweptAt = 0;
};

}
