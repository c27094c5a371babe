#include "runtime/timeline/MovieClip.h"

#include "runtime/timeline/ClassRegistry.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/timeline/Library.h"
#include "runtime/timeline/SymbolInstantiator.h"
#include "runtime/script/ScriptTrap.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace runtime {

namespace {

// The clips whose entered frame still waits for its script, in the order
// they entered it (so parents before children). Raw pointers: a clip
// leaves the queue in its destructor. Never destroyed, so that clips held
// by other static objects can still leave it at exit.
std::vector<MovieClip*>& pendingQueue()
{
    static auto* queue = new std::vector<MovieClip*>;
    return *queue;
}

// Counts finished timeline phases. A clip remembers the count it was made
// at, so that it first advances in the phase after the frame it was made in.
uint64_t& phaseCount()
{
    static uint64_t count = 0;
    return count;
}

MovieClip::FrameSoundHook& frameSoundHook()
{
    static MovieClip::FrameSoundHook hook;
    return hook;
}

const std::string sceneOneName = "Scene 1";

bool covers(const Placement& placement, int frame)
{
    return frame >= placement.firstFrame && frame <= placement.lastFrame;
}

bool covers(const Scene& scene, int frame)
{
    return frame >= scene.firstFrame && frame < scene.firstFrame + scene.frameCount;
}

// The placement's transform at a frame: the latest key at or before it,
// interpolated towards the next key when the key starts a motion.
std::pair<Matrix, double> transformAt(const Placement& placement, int frame)
{
    if (placement.keys.empty())
        return { Matrix {}, 1.0 };
    size_t k = 0;
    for (size_t i = 1; i < placement.keys.size() && placement.keys[i].frame <= frame; ++i)
        k = i;
    const PlacementKey& key = placement.keys[k];
    if (!key.motion || k + 1 >= placement.keys.size() || frame <= key.frame)
        return { key.matrix, key.alpha };
    const PlacementKey& next = placement.keys[k + 1];
    double span = next.frame - key.frame;
    if (span <= 0)
        return { key.matrix, key.alpha };
    double t = std::min(1.0, (frame - key.frame) / span);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    Matrix m { mix(key.matrix.a, next.matrix.a), mix(key.matrix.b, next.matrix.b),
               mix(key.matrix.c, next.matrix.c), mix(key.matrix.d, next.matrix.d),
               mix(key.matrix.tx, next.matrix.tx), mix(key.matrix.ty, next.matrix.ty) };
    return { m, mix(key.alpha, next.alpha) };
}

}

// One placement's instance while the playhead is inside its span.
struct LiveInstance {
    DisplayObjectPtr object;
    const SymbolDefinition* symbol = nullptr;
    // Script code took the object off this clip: the timeline leaves it
    // alone for the rest of the span.
    bool removedByScript = false;
};

struct MovieClip::Impl {
    std::map<int, FunctionPtr> scripts; // by 0-based frame index
    std::vector<LiveInstance> live;     // by placement index
    // The depth of each child the timeline placed and still manages.
    std::unordered_map<const DisplayObject*, int> depthOf;
    std::vector<std::pair<std::string, std::function<void(const DisplayObjectPtr&)>>> declared;
    int frame = 1;              // 1-based, over all scenes
    int pendingFrame = 0;       // the entered frame whose script waits; 0 for none
    // A new clip's frame 1 (its sounds and script) has not been entered yet.
    bool firstFramePending = false;
    bool queued = false;
    int editing = 0;            // the timeline itself is changing the children
    uint64_t madeInPhase = 0;
};

MovieClip::MovieClip() : m_impl(std::make_unique<Impl>())
{
    m_impl->madeInPhase = phaseCount();
    m_impl->firstFramePending = true;
    queuePending(1);
}

MovieClip::~MovieClip()
{
    if (m_impl->queued) {
        auto& queue = pendingQueue();
        queue.erase(std::remove(queue.begin(), queue.end(), this), queue.end());
    }
}

void MovieClip::construct()
{
    if (m_definition)
        return;
    if (auto symbol = ClassRegistry::instance().symbolFor(typeid(*this)))
        setDefinition(std::move(symbol));
}

void MovieClip::setFrameSoundHook(FrameSoundHook hook) { frameSoundHook() = std::move(hook); }

void MovieClip::play() { m_playing = true; }
void MovieClip::stop() { m_playing = false; }
void MovieClip::gotoAndStop(const Value& frame, const std::string& scene) { gotoFrame(resolveFrame(frame, scene), false); }
void MovieClip::gotoAndPlay(const Value& frame, const std::string& scene) { gotoFrame(resolveFrame(frame, scene), true); }

void MovieClip::nextFrame()
{
    if (m_impl->frame < totalFrames())
        gotoFrame(m_impl->frame + 1, false);
    else
        stop();
}

void MovieClip::prevFrame()
{
    if (m_impl->frame > 1)
        gotoFrame(m_impl->frame - 1, false);
    else
        stop();
}

namespace {

Scene wholeTimeline(const SymbolDefinition* definition)
{
    return { sceneOneName, 1, definition ? std::max(1, definition->clip().frameCount) : 1 };
}

Scene sceneAt(const SymbolDefinition* definition, int frame)
{
    if (definition) {
        for (auto& scene : definition->clip().scenes) {
            if (covers(scene, frame))
                return scene;
        }
    }
    return wholeTimeline(definition);
}

std::optional<Scene> sceneNamed(const SymbolDefinition* definition, const std::string& name)
{
    if (!definition || definition->clip().scenes.empty()) {
        if (name == sceneOneName)
            return wholeTimeline(definition);
        return std::nullopt;
    }
    for (auto& scene : definition->clip().scenes) {
        if (scene.name == name)
            return scene;
    }
    return std::nullopt;
}

}

int MovieClip::resolveFrame(const Value& frame, const std::string& sceneName) const
{
    const SymbolDefinition* definition = m_definition.get();
    Scene scene;
    if (!sceneName.empty()) {
        auto named = sceneNamed(definition, sceneName);
        if (!named)
            throw ArgumentError(2108, "Scene " + sceneName + " was not found.");
        scene = *named;
    } else {
        scene = sceneAt(definition, m_impl->frame);
    }

    double number = 0;
    if (frame.isString()) {
        const std::string& label = frame.string();
        if (definition) {
            auto found = definition->clip().labels.find(label);
            bool inScene = found != definition->clip().labels.end()
                && (sceneName.empty() || covers(scene, found->second));
            if (inScene)
                return std::clamp(found->second, 1, totalFrames());
        }
        // A text that is no label but reads as a number is a frame number.
        number = label.empty() ? NAN : stringToNumber(label);
        if (std::isnan(number))
            throw ArgumentError(2109, "Frame label " + label + " not found in scene " + scene.name + ".");
    } else {
        number = frame.toNumber();
    }
    int inScene = std::clamp(numberToInt(number), 1, std::max(1, scene.frameCount));
    return scene.firstFrame + inScene - 1;
}

int MovieClip::currentFrame() const
{
    return m_impl->frame - sceneAt(m_definition.get(), m_impl->frame).firstFrame + 1;
}

int MovieClip::totalFrames() const { return m_definition ? std::max(1, m_definition->clip().frameCount) : 1; }

std::string MovieClip::currentLabel() const
{
    if (!m_definition)
        return {};
    Scene scene = sceneAt(m_definition.get(), m_impl->frame);
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (auto& [label, frame] : m_definition->clip().labels) {
        if (frame >= scene.firstFrame && frame <= m_impl->frame && frame >= bestFrame) {
            best = &label;
            bestFrame = frame;
        }
    }
    return best ? *best : std::string();
}

std::string MovieClip::currentSceneName() const { return sceneAt(m_definition.get(), m_impl->frame).name; }

void MovieClip::addFrameScript(int index, const FunctionPtr& script)
{
    if (index < 0)
        return;
    if (!script) {
        m_impl->scripts.erase(index);
        return;
    }
    // A clip's own method held strongly by the clip would keep the clip
    // alive for ever.
    if (script->receiver().get() == static_cast<const Object*>(this))
        m_impl->scripts[index] = script->weakened();
    else
        m_impl->scripts[index] = script;
}

void MovieClip::setDefinition(SymbolDefinitionPtr definition)
{
    // Take down what an earlier timeline placed.
    ++m_impl->editing;
    for (auto& live : m_impl->live) {
        if (live.object && !live.removedByScript && live.object->parent() == this)
            removeChild(live.object);
    }
    --m_impl->editing;
    m_impl->live.clear();
    m_impl->depthOf.clear();

    m_definition = std::move(definition);
    m_impl->frame = 1;
    if (m_definition)
        m_impl->live.resize(m_definition->clip().placements.size());
    updateChildren(0, 1);
    updateDeclaredChildren();
}

void MovieClip::declareChild(const std::string& instanceName, std::function<void(const DisplayObjectPtr&)> setter)
{
    if (!setter)
        return;
    setter(timelineChild(instanceName));
    m_impl->declared.emplace_back(instanceName, std::move(setter));
}

DisplayObjectPtr MovieClip::timelineChild(std::string_view instanceName) const
{
    if (!m_definition || instanceName.empty())
        return nullptr;
    for (size_t i = 0; i < m_impl->live.size(); ++i) {
        const LiveInstance& live = m_impl->live[i];
        if (live.object && m_definition->clip().placements[i].instanceName == instanceName)
            return live.object;
    }
    return nullptr;
}

void MovieClip::updateDeclaredChildren()
{
    for (auto& [name, setter] : m_impl->declared)
        setter(timelineChild(name));
}

void MovieClip::gotoFrame(int frame, bool play)
{
    // Keep this clip alive while its children and scripts run.
    auto protector = weak_from_this().lock();
    m_playing = play;
    if (frame == m_impl->frame)
        return;
    m_impl->pendingFrame = 0;
    m_impl->firstFramePending = false;
    if (moveTo(frame))
        runFrameScript(frame);
}

void MovieClip::advance()
{
    int total = totalFrames();
    if (total <= 1)
        return;
    int next = m_impl->frame >= total ? 1 : m_impl->frame + 1;
    if (moveTo(next))
        queuePending(next);
}

bool MovieClip::moveTo(int frame)
{
    int from = m_impl->frame;
    m_impl->frame = frame;
    updateChildren(from, frame);
    if (m_impl->frame != frame)
        return false;
    updateDeclaredChildren();
    startSounds(frame);
    return true;
}

void MovieClip::updateChildren(int from, int to)
{
    if (!m_definition)
        return;
    const auto& placements = m_definition->clip().placements;
    std::vector<std::pair<SymbolInstantiator::Instance, size_t>> placed;

    ++m_impl->editing;
    try {
        for (size_t i = 0; i < placements.size(); ++i) {
            const Placement& placement = placements[i];
            LiveInstance& live = m_impl->live[i];
            bool staysOn = covers(placement, to);
            if (live.object) {
                if (staysOn && covers(placement, from)) {
                    if (!live.removedByScript && !live.object->transformSetByScript() && placement.keys.size() > 1) {
                        auto [matrix, alpha] = transformAt(placement, to);
                        live.object->setTimelineTransform(SymbolInstantiator::placedMatrix(live.symbol, matrix), alpha);
                    }
                    continue;
                }
                LiveInstance leaving = std::move(live);
                live = {};
                m_impl->depthOf.erase(leaving.object.get());
                if (!leaving.removedByScript && leaving.object->parent() == this)
                    removeChild(leaving.object);
            }
            if (!staysOn)
                continue;

            SymbolDefinitionPtr symbol = Library::current().find(placement.symbol);
            if (!symbol)
                continue;
            SymbolInstantiator::Instance instance;
            if (!runTrapped([&] { instance = SymbolInstantiator::allocate(symbol); }) || !instance.object)
                continue;
            DisplayObjectPtr object = instance.object;
            if (!placement.instanceName.empty())
                object->setName(placement.instanceName);
            auto [matrix, alpha] = transformAt(placement, to);
            object->setTimelineTransform(SymbolInstantiator::placedMatrix(symbol.get(), matrix), alpha);

            // Timeline children keep depth order among themselves; each
            // goes just above the deepest timeline child below its depth.
            int index = 0;
            const auto& children = this->children();
            for (size_t c = 0; c < children.size(); ++c) {
                auto depth = m_impl->depthOf.find(children[c].get());
                if (depth == m_impl->depthOf.end())
                    continue;
                if (depth->second > placement.depth)
                    break;
                index = static_cast<int>(c) + 1;
            }
            m_impl->live[i] = { object, symbol.get(), false };
            m_impl->depthOf[object.get()] = placement.depth;
            addChildAt(object, index);
            placed.emplace_back(std::move(instance), i);
        }
    } catch (...) {
        --m_impl->editing;
        throw;
    }
    --m_impl->editing;

    // Constructors run once every instance of the frame stands, in depth
    // order of placement; each in its own trap. A constructor that moves
    // this clip's playhead ends the work for the old target.
    for (auto& [instance, i] : placed) {
        if (m_impl->frame != to)
            break;
        runTrapped([&] { instance.construct(); });
    }
}

void MovieClip::childAdded(const DisplayObjectPtr& child)
{
    Sprite::childAdded(child);
    if (m_impl->editing)
        return;
    // Script code that puts a timeline instance back hands it back to the
    // timeline.
    for (size_t i = 0; i < m_impl->live.size(); ++i) {
        LiveInstance& live = m_impl->live[i];
        if (live.object == child && live.removedByScript) {
            live.removedByScript = false;
            m_impl->depthOf[child.get()] = m_definition->clip().placements[i].depth;
        }
    }
}

void MovieClip::childRemoved(const DisplayObjectPtr& child)
{
    Sprite::childRemoved(child);
    if (m_impl->editing)
        return;
    for (auto& live : m_impl->live) {
        if (live.object == child) {
            live.removedByScript = true;
            m_impl->depthOf.erase(child.get());
        }
    }
}

void MovieClip::startSounds(int frame)
{
    if (!m_definition || m_definition->clip().frameSounds.empty() || !frameSoundHook())
        return;
    auto [begin, end] = m_definition->clip().frameSounds.equal_range(frame);
    for (auto it = begin; it != end; ++it)
        frameSoundHook()(*this, it->second);
}

void MovieClip::runFrameScript(int frame)
{
    auto found = m_impl->scripts.find(frame - 1);
    if (found == m_impl->scripts.end())
        return;
    // Keep the clip and the script alive while the script runs, even if it
    // removes the clip or replaces its own registration.
    auto protector = weak_from_this().lock();
    FunctionPtr script = found->second;
    runTrapped([&] { script->call(protector ? Value(protector) : Value(Value::null)); });
}

void MovieClip::queuePending(int frame)
{
    m_impl->pendingFrame = frame;
    if (!m_impl->queued) {
        m_impl->queued = true;
        pendingQueue().push_back(this);
    }
}

void MovieClip::runPendingScript()
{
    int frame = m_impl->pendingFrame;
    if (!frame)
        return;
    m_impl->pendingFrame = 0;
    if (frame != m_impl->frame)
        return;
    if (m_impl->firstFramePending) {
        m_impl->firstFramePending = false;
        startSounds(frame);
    }
    runFrameScript(frame);
}

void MovieClip::runPendingScripts()
{
    auto& queue = pendingQueue();
    std::vector<MovieClipPtr> batch;
    // Scripts may make new clips; their first frame's scripts run in the
    // same phase, before they first advance. A script that makes a new clip
    // of its own kind each time would never let the phase end, so after a
    // few rounds the rest waits for the next phase.
    constexpr int maxRounds = 64;
    for (int round = 0; round < maxRounds && !queue.empty(); ++round) {
        batch.clear();
        batch.reserve(queue.size());
        for (MovieClip* clip : queue) {
            clip->m_impl->queued = false;
            if (auto strong = clip->weak_from_this().lock())
                batch.push_back(std::static_pointer_cast<MovieClip>(std::move(strong)));
        }
        queue.clear();
        for (auto& clip : batch)
            clip->runPendingScript();
    }
}

void MovieClip::runTimelinePhase(DisplayObjectContainer& stage)
{
    // The clips that were playing before the phase, parents before
    // children. Clips made in this frame, or whose first frame's script has
    // not run yet, wait for the next one.
    uint64_t phase = phaseCount();
    std::vector<MovieClipPtr> playing;
    auto collect = [&](auto& self, const DisplayObjectContainer& container) -> void {
        for (auto& child : container.children()) {
            auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
            if (!asContainer)
                continue;
            if (auto* clip = dynamic_cast<MovieClip*>(asContainer);
                clip && clip->m_playing && clip->m_impl->madeInPhase < phase && !clip->m_impl->firstFramePending)
                playing.push_back(std::static_pointer_cast<MovieClip>(child));
            self(self, *asContainer);
        }
    };
    collect(collect, stage);

    for (auto& clip : playing) {
        // A clip that an earlier advance took off the list stays put.
        if (stage.contains(clip.get()))
            clip->advance();
    }
    playing.clear();

    runPendingScripts();
    ++phaseCount();
}

const PropertyTable& MovieClip::propertyTable()
{
    using M = MovieClip;
    static const PropertyTable table = PropertyTable::of<M>(Sprite::propertyTable(), {
        { "currentFrame", [](const M& m) { return Value(m.currentFrame()); } },
        { "totalFrames", [](const M& m) { return Value(m.totalFrames()); } },
        { "currentLabel", [](const M& m) {
             std::string label = m.currentLabel();
             return label.empty() ? Value(Value::null) : Value(label);
         } },
        { "isPlaying", [](const M& m) { return Value(m.m_playing); } },
    });
    return table;
}

Value MovieClip::getProperty(std::string_view name) const
{
    Value value = Sprite::getProperty(name);
    if (value.isUndefined()) {
        // Instances on the timeline are reachable by their names.
        if (auto child = timelineChild(name))
            return Value(child);
    }
    return value;
}

bool MovieClip::hasProperty(std::string_view name) const
{
    return Sprite::hasProperty(name) || timelineChild(name) != nullptr;
}

}
