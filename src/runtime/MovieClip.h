#pragma once

#include "runtime/Sprite.h"
#include "runtime/SymbolDefinition.h"

#include <functional>
#include <map>

namespace runtime {

// A sprite with a timeline: a playhead over the frames of its symbol,
// labels, scenes and frame scripts.
class MovieClip : public Sprite {
public:
    MovieClip();
    ~MovieClip() override;

    std::string className() const override { return "flash.display::MovieClip"; }

    void play();
    void stop();
    bool isPlaying() const { return m_playing; }
    // frame: a frame number (from 1) or a label; scene: a scene name.
    void gotoAndStop(const Value& frame, const std::string& scene = {});
    void gotoAndPlay(const Value& frame, const std::string& scene = {});
    void nextFrame();
    void prevFrame();

    // The playhead, from 1, within the current scene.
    int currentFrame() const;
    int totalFrames() const;
    std::string currentLabel() const;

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
    void setDefinition(SymbolDefinitionPtr definition);

    // A field that the timeline fills with the child of that instance name
    // while the child is on the current frame, and clears when it leaves.
    void declareChild(const std::string& instanceName, std::function<void(const DisplayObjectPtr&)> setter);
    template<typename T>
    void declareChild(const std::string& instanceName, std::shared_ptr<T>& field)
    {
        declareChild(instanceName, [&field](const DisplayObjectPtr& child) { field = std::dynamic_pointer_cast<T>(child); });
    }

    // The player's timeline phase over the display list below the stage:
    // playing clips advance one frame, parents before children, then the
    // pending frame scripts run.
    static void runTimelinePhase(DisplayObjectContainer& stage);

    Value getProperty(std::string_view name) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    SymbolDefinitionPtr m_definition;
    bool m_playing = true;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}
