/*
 * Keeps a clip's playing flag, its symbol and its frame scripts by index. It answers currentFrame
 * and totalFrames for scripts and hands every other property name to Sprite.
 */
#include "runtime/MovieClip.h"

namespace runtime {

// FIXME: the timeline (placements, labels, scenes, frame scripts) is not
// played yet; a clip rests on frame 1.
struct MovieClip::Impl {
    std::map<int, FunctionPtr> scripts;
};

MovieClip::MovieClip() : m_impl(std::make_unique<Impl>()) { }
MovieClip::~MovieClip() = default;

void MovieClip::play() { m_playing = true; }
void MovieClip::stop() { m_playing = false; }
void MovieClip::gotoAndStop(const Value&, const std::string&) { m_playing = false; }
void MovieClip::gotoAndPlay(const Value&, const std::string&) { m_playing = true; }
void MovieClip::nextFrame() { }
void MovieClip::prevFrame() { }
int MovieClip::currentFrame() const { return 1; }
// A clip without a symbol counts one frame.
int MovieClip::totalFrames() const { return m_definition ? m_definition->frameCount : 1; }
std::string MovieClip::currentLabel() const { return {}; }
// A later script for the same index replaces the earlier one.
void MovieClip::addFrameScript(int index, const FunctionPtr& script) { m_impl->scripts[index] = script; }
void MovieClip::setDefinition(SymbolDefinitionPtr definition) { m_definition = std::move(definition); }
void MovieClip::declareChild(const std::string&, std::function<void(const DisplayObjectPtr&)>) { }
void MovieClip::runTimelinePhase(DisplayObjectContainer&) { }

Value MovieClip::getProperty(std::string_view name) const
{
    // Only these two names are answered here; any other name falls through to Sprite.
    if (name == "currentFrame")
        return Value(currentFrame());
    if (name == "totalFrames")
        return Value(totalFrames());
    return Sprite::getProperty(name);
}

}
