#pragma once

#include "runtime/player/Clock.h"
#include "runtime/player/InputRouter.h"
#include "runtime/player/PointerInput.h"
#include "runtime/display/Stage.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace runtime {

struct PlayerOptions {
    double stageWidth = 800;
    double stageHeight = 480;
    double frameRate = 30;
    // The window runs on the real clock, tests and tools on the virtual one.
    Clock::Mode clock = Clock::Mode::Real;
};

// Plays a document on a stage: owns the stage, constructs the document on
// it and runs the frame loop. Each frame, in this order:
//   1. due timers (runDueTimers),
//   2. queued status events and main-thread tasks (MainThreadQueue::drain),
//   3. input queued since the last frame, in arrival order: pointer events
//      at screen points are first offered to the pointer hook and reach the
//      stage (mapped to stage coordinates, through the InputRouter) only
//      when it does not take them; keys reach the stage's focus when the
//      key filter lets them; focus changes go to the NativeApplication,
//   4. ENTER_FRAME to every listener (EnterFrame::dispatch),
//   5. timelines advance and their frame scripts run
//      (MovieClip::runTimelinePhase),
//   6. render: the render callback, which the application sets to draw the
//      stage and its overlay (runtime::Renderer) and show the frame; the
//      headless driver sets none, and draws only when a picture is asked
//      for.
// A frame lasts 1000 / stage frameRate ms, following the rate as scripts
// change it. All of it runs on the script thread.
class Player {
public:
    using RenderCallback = std::function<void(Stage&)>;

    // Starts the clock afresh in the options' mode.
    explicit Player(const PlayerOptions& options = {});
    // Tears down what the player drove: the timers and the queued
    // main-thread tasks are dropped, and every object on its stage loses
    // its listeners. Script code freely ties objects into cycles through
    // listeners (a document listening on its own child's clicks with its
    // own method: child, listener, document, child), which a collector
    // would free and reference counting does not; cutting them here frees
    // everything the player made once nothing else holds it.
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    const StagePtr& stage() const { return m_stage; }
    const DisplayObjectPtr& document() const { return m_document; }
    // The progress of reading the played file, as script code sees it
    // through loaderInfo; whoever loads the file records it here.
    const LoaderInfoPtr& loaderInfo() const { return m_stage->loaderInfo(); }
    InputRouter& input() { return m_input; }
    void setRenderCallback(RenderCallback render) { m_render = std::move(render); }

    // The device screen the stage is shown on: its size in points and how
    // many pixels of the surface the stage is drawn on make a point. Pointer
    // events at screen points are mapped to the stage through the stage's
    // fitting to that surface (Renderer::stageTransform). Until it is set the
    // screen is the stage's own size, one pixel a point.
    void setScreen(double width, double height, double pixelsPerPoint);
    // A position in screen points on the stage.
    Point screenToStage(double x, double y) const;

    // The hooks a layer over the stage (native views) uses to take input
    // before the stage; empty for none. See PointerInput.h.
    void setPointerHook(PointerHook hook) { m_pointerHook = std::move(hook); }
    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    // Adds the document as the stage's first child, then runs its script
    // constructor (which may read its stage) in an error trap. A document
    // without a name is named "root1", as the main timeline is.
    void setDocument(DisplayObjectPtr document, const std::function<void()>& construct);

    // One iteration of the loop, at the clock's current time.
    void runFrame();
    // For the window: runs a frame when one is due on the clock and returns
    // the milliseconds until the next is due. A player that fell behind by
    // more than a frame skips the missed frames instead of running a burst.
    double tick();

    double framePeriodMs() const { return 1000.0 / m_stage->frameRate(); }
    uint64_t frameCount() const { return m_frameCount; }

    // Input for the next frame's input phase. Queued rather than delivered
    // at once, so listeners never run in the middle of another phase.
    void postKeyDown(uint32_t keyCode);
    void postKeyUp(uint32_t keyCode);
    void postMouseDown(double stageX, double stageY);
    void postMouseUp(double stageX, double stageY);
    void postMouseMove(double stageX, double stageY);
    // Pointer input at screen points, as a screen reports it: the pointer
    // hook sees it first. (The postMouse calls above, at stage
    // coordinates, go to the stage directly.)
    void postPointer(const PointerInput& input);
    // The window gaining or losing the focus, for the application's
    // ACTIVATE and DEACTIVATE.
    void postActive(bool active);

private:
    struct InputEvent {
        enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Pointer, Activate, Deactivate };
        Kind kind;
        uint32_t keyCode = 0;
        double x = 0;
        double y = 0;
        PointerInput pointer {};
    };
    void deliverInput();
    void deliverPointer(const PointerInput& input);
    bool offerToHook(const PointerInput& input);

    StagePtr m_stage;
    DisplayObjectPtr m_document;
    InputRouter m_input;
    RenderCallback m_render;
    PointerHook m_pointerHook;
    KeyFilter m_keyFilter;
    bool m_pointerCaptured = false;
    double m_screenWidth = 0;
    double m_screenHeight = 0;
    double m_pixelsPerPoint = 1;
    std::deque<InputEvent> m_pendingInput;
    uint64_t m_frameCount = 0;
    double m_nextFrameMs = 0;
};

}
