#pragma once

#include "GameDriver.h"

#include <string>

namespace autoplay {

// Plays one whole game through key presses and clicks, from the intro
// through the menu to the result panel. To win, it reads the lanes' queues
// each frame and, one key a frame, moves to the lane whose walking zombie
// stands nearest the hero and fires only into lanes that hold one, so it
// never misses; it presses each wave panel's continue button. To lose, it
// fires into an empty lane at the first chance, which locks the keys until
// a zombie reaches the hero.
class AutoPlayer {
public:
    enum class Goal { Win, Lose };

    struct Result {
        bool reachedResult = false;  // the result panel came up
        bool gameOver = false;       // a zombie reached the hero
        int wavesCleared = 0;
        int32_t finalScore = 0;      // what the result panel shows
        uint64_t frames = 0;
        double gameMs = 0;           // on the virtual clock
        double wallMs = 0;
        std::string failure;         // why the run stopped short, if it did
    };

    explicit AutoPlayer(GameDriver& driver) : m_driver(driver) { }

    // Plays from the current point (a freshly started session) to the
    // result panel, or until maxFrames have run.
    Result play(Goal goal, uint64_t maxFrames = 100000);
    // The same from a running first wave (after startFirstWave), as for
    // the games after the first of a run.
    Result playGame(Goal goal, uint64_t maxFrames = 100000);

    // The steps of a game, for tests that play part of one.
    // Steps until the menu's buttons are in view; false on timeout.
    bool toMenu(int maxFrames = 3000);
    // Presses play and waits for the instruction panel to arm its button.
    bool toInstructions(int maxFrames = 300);
    // Presses the instruction panel's start button and waits for the first
    // wave to begin.
    bool startFirstWave(int maxFrames = 300);

    // One frame's move towards clearing the wave: the key a perfect player
    // presses now (Up or Down towards the lane whose zombie stands nearest
    // the hero, Space once there), queued for the next frame; 0 when no
    // lane holds a walking zombie and nothing is pressed.
    uint32_t aim();

    // The lane to fire into next (1 to 4), or 0 when no lane holds a
    // walking zombie.
    int32_t urgentLane() const;

private:
    enum class Start { PowerOn, FirstWave };
    Result run(Goal goal, uint64_t maxFrames, Start start);
    // Whether the document's field holds an object that stands at its
    // shown x.
    bool shownAt(std::string_view field, double shownX) const;

    GameDriver& m_driver;
};

}
