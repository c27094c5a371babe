#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/artwork/SymbolDefinition.h"

#include <functional>
#include <map>

namespace runtime {

// A sprite with a timeline: a playhead over the frames of its symbol,
// labels, scenes and frame scripts. The timeline places, moves and removes
// the symbol's instances as the playhead moves; children that script code
// adds are never touched by it.
//
// A new clip stands on frame 1 with frame 1's script pending. In each
// timeline phase the clips on the display list that were playing before the
// phase advance one frame, and the scripts of the frames they entered run
// at the end of the phase. A goto moves the playhead at once and runs the
// target frame's script before it returns.
class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    std::string className() const override { return "flash.display::MovieClip"; }

    // The script constructor. A clip of a class bound to a library symbol
    // that has no timeline yet (made with make<T>) takes its symbol's
    // timeline here; subclasses call it first from their own construct.
    void construct();

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    // frame: a frame number (from 1) or a label; scene: a scene name.
    // ArgumentError 2109 for a missing label, 2108 for a missing scene.
    void gotoAndStop(const Value& frame, const std::string& scene = {});
    void gotoAndPlay(const Value& frame, const std::string& scene = {});
    void nextFrame();
    void prevFrame();

    // The playhead, from 1, within the current scene.
    int currentFrame() const;
    // Frames of all scenes.
    int totalFrames() const;
    // The latest label at or before the playhead in the current scene.
    std::string currentLabel() const;
    std::string currentSceneName() const;

    // Pairs of 0-based frame index and function; a null function removes
    // the frame's script.
    void addFrameScript(int index, const FunctionPtr& script);
    template<typename... Rest>
    void addFrameScript(int index, const FunctionPtr& script, Rest&&... rest)
    {
        addFrameScript(index, script);
        addFrameScript(std::forward<Rest>(rest)...);
    }

    // The symbol whose timeline this clip plays; null for a clip with one
    // empty frame.
    const SymbolDefinitionPtr& definition() const { return m_definition; }
    // Takes the symbol's timeline and places its first frame's instances
    // (constructing them). The playhead stays on frame 1.
    void setDefinition(SymbolDefinitionPtr definition);

    // A field that the timeline fills with the child of that instance name
    // while the child is on the current frame, and clears when it leaves.
    // The setter is called at once with the current child (or null).
    void declareChild(const std::string& instanceName, std::function<void(const DisplayObjectPtr&)> setter);
    template<typename T>
    void declareChild(const std::string& instanceName, std::shared_ptr<T>& field)
    {
        declareChild(instanceName, [&field](const DisplayObjectPtr& child) { field = std::dynamic_pointer_cast<T>(child); });
    }
    // The timeline's instance of that name on the current frame, or null.
    DisplayObjectPtr timelineChild(std::string_view instanceName) const;

    // The player's timeline phase over the display list below the stage:
    // playing clips advance one frame, parents before children, then the
    // pending frame scripts run.
    static void runTimelinePhase(DisplayObjectContainer& stage);

    // Starts a frame's sounds; set by whoever plays sounds. Called with the
    // clip and the sound symbol's id when the playhead enters a frame that
    // has sounds.
    using FrameSoundHook = std::function<void(MovieClip& clip, const std::string& soundId)>;
    static void setFrameSoundHook(FrameSoundHook hook);

    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable();
    // Besides the declared and dynamic properties, the instances on the
    // timeline answer to their names.
    Value getProperty(std::string_view name) const override;
    bool hasProperty(std::string_view name) const override;

protected:
    void childAdded(const DisplayObjectPtr& child) override;
    void childRemoved(const DisplayObjectPtr& child) override;

private:
    struct Impl;

    // Frame numbers here count over all scenes.
    void gotoFrame(int frame, bool play);
    int resolveFrame(const Value& frame, const std::string& scene) const;
    void advance();
    // Moves the playhead and brings the children, the declared fields and
    // the frame's sounds up to date. False when a constructor run on the
    // way moved the playhead elsewhere.
    bool moveTo(int frame);
    void updateChildren(int from, int to);
    void updateDeclaredChildren();
    void startSounds(int frame);
    void runFrameScript(int frame);
    void runPendingScript();
    void queuePending(int frame);
    static void runPendingScripts();

    std::unique_ptr<Impl> m_impl;
    SymbolDefinitionPtr m_definition;
    bool m_playing = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}
