#pragma once

#include "game/zombie.h"

#include "runtime/player/HeadlessDriver.h"

#include <cstdint>
#include <memory>

namespace autoplay {

// Plays a game session's player frame by frame on the virtual clock
// through the headless driver, and presses keys and display objects the
// way a player would: input is queued and reaches the scripts in the next
// frame's input phase. It reads the document's fields by name.
class GameDriver {
public:
    explicit GameDriver(runtime::Player& player);

    runtime::Player& player() { return m_player; }
    runtime::HeadlessDriver& headless() { return m_headless; }
    // The document; null when the session's document is not the game's.
    const std::shared_ptr<zombie>& document() const { return m_document; }

    // Runs n frames, each after moving the clock on by one frame period.
    void step(int frames = 1);
    // Runs every frame that falls due in the next ms milliseconds.
    void advance(double ms);
    // Steps until done() holds, at most maxFrames; whether it came to hold.
    template<typename Done>
    bool stepUntil(Done&& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            step();
        }
        return done();
    }

    // A key pressed and let go; both reach the scripts in the next frame.
    void key(uint32_t keyCode);
    // A press and release at the centre of the object's box on the stage,
    // then one frame to deliver them. False when there is no such object
    // or it is not on the stage.
    bool click(const runtime::DisplayObjectPtr& object);

    // A field of the document by name (the per-lane ones by composed name).
    runtime::Value field(std::string_view name) const;
    // A named child of a field's object, as script code reaches it
    // (`waves.continues`); null when either is missing.
    runtime::DisplayObjectPtr child(std::string_view fieldName, std::string_view childName) const;

    // Milliseconds on the virtual clock since the driver was made.
    double gameMs() const;
    // Frames the player has run since the driver was made.
    uint64_t frames() const;

private:
    runtime::Player& m_player;
    runtime::HeadlessDriver m_headless;
    std::shared_ptr<zombie> m_document;
    double m_startMs = 0;
    uint64_t m_firstFrame = 0;
};

}
