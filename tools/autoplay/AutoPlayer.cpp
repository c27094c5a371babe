/*
 * Plays the game by reading the document's fields through the GameDriver and answering with keys
 * and clicks, one frame at a time. The opening steps each press a button, then step frames until a
 * panel's x equals a fixed shown position, so they must run in the order menu, instructions, first
 * wave. run then loops: it checks the result panel first, then the wave panel, then picks a key by
 * the goal and steps a frame. Frame and clock counts in the result are taken from the call's
 * start.
 */
#include "AutoPlayer.h"

#include "runtime/script/Array.h"

#include <chrono>
#include <cmath>

namespace autoplay {

namespace {

constexpr uint32_t keyUp = 38;
constexpr uint32_t keyDown = 40;
constexpr uint32_t keySpace = 32;

// Where the document's panels and menu buttons stand when shown.
constexpr double playButtonShownX = 594.3;
constexpr double instructionsShownX = 397.8;
constexpr double instructionsGoneX = -500;
constexpr double wavePanelShownX = 392.35;
constexpr double resultPanelShownX = 386.2;

}

// A missing field, or one that is not a display object, gives false; the near-exact match means a
// panel still sliding does not count.
bool AutoPlayer::shownAt(std::string_view field, double shownX) const
{
    auto object = m_driver.field(field).as<runtime::DisplayObject>();
    return object && std::abs(object->x() - shownX) < 1e-9;
}

bool AutoPlayer::toMenu(int maxFrames)
{
    return m_driver.stepUntil([&] { return shownAt("play_btn", playButtonShownX); }, maxFrames);
}

bool AutoPlayer::toInstructions(int maxFrames)
{
    if (!m_driver.click(m_driver.field("play_btn").as<runtime::DisplayObject>()))
        return false;
    // The panel's slide-in arms the start button when it completes, in the
    // frame in which the panel reaches its place.
    return m_driver.stepUntil([&] { return shownAt("ins", instructionsShownX); }, maxFrames);
}

bool AutoPlayer::startFirstWave(int maxFrames)
{
    if (!m_driver.click(m_driver.child("ins", "starts")))
        return false;
    return m_driver.stepUntil([&] { return shownAt("ins", instructionsGoneX); }, maxFrames);
}

// Picks, across lanes 1 to 4, the lane holding the figure with the greatest x, skipping lanes
// whose place array has an undefined first entry. Ties keep the lower lane because only a strictly
// greater x replaces it: figures at x 300 in lane 2 and 450 in lane 3 give 3.
int32_t AutoPlayer::urgentLane() const
{
    int32_t best = 0;
    double bestX = -1e300;
    for (int32_t lane = 1; lane <= 4; ++lane) {
        auto figures = m_driver.field("obj" + std::to_string(lane)).as<runtime::Array>();
        auto places = m_driver.field("placearr" + std::to_string(lane)).as<runtime::Array>();
        if (!figures || !places || places->get(0).isUndefined())
            continue;
        for (const runtime::Value& value : figures->elements()) {
            auto figure = value.as<runtime::DisplayObject>();
            if (figure && figure->x() > bestX) {
                bestX = figure->x();
                best = lane;
            }
        }
    }
    return best;
}

uint32_t AutoPlayer::aim()
{
    const int32_t lane = urgentLane();
    if (!lane)
        return 0;
    const int32_t pos = m_driver.field("pos").toInt();
    // With pos 3, lane 1 gives Up, lane 4 gives Down and lane 3 gives Space.
    const uint32_t key = lane < pos ? keyUp : lane > pos ? keyDown : keySpace;
    m_driver.key(key);
    return key;
}

AutoPlayer::Result AutoPlayer::play(Goal goal, uint64_t maxFrames)
{
    return run(goal, maxFrames, Start::PowerOn);
}

AutoPlayer::Result AutoPlayer::playGame(Goal goal, uint64_t maxFrames)
{
    return run(goal, maxFrames, Start::FirstWave);
}

AutoPlayer::Result AutoPlayer::run(Goal goal, uint64_t maxFrames, Start start)
{
    const auto wallStart = std::chrono::steady_clock::now();
    const uint64_t firstFrame = m_driver.frames();
    const double startMs = m_driver.gameMs();
    Result result;
    // Fills the counters as differences from the values taken on entry and returns a copy, so
    // every exit reports the same way.
    auto finish = [&](std::string failure) {
        result.failure = std::move(failure);
        result.frames = m_driver.frames() - firstFrame;
        result.gameMs = m_driver.gameMs() - startMs;
        result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        return result;
    };

    if (!m_driver.document())
        return finish("the document is not the game's");
    if (start == Start::PowerOn) {
        if (!toMenu())
            return finish("the menu's play button never came into view");
        if (!toInstructions())
            return finish("the instruction panel never slid in");
        if (!startFirstWave())
            return finish("the instruction panel never slid out");
    }

    bool missed = false;
    bool continuePressed = false;
    while (m_driver.frames() - firstFrame < maxFrames) {
        if (shownAt("gamended", resultPanelShownX)) {
            result.reachedResult = true;
            // The last level's panel is the result panel itself.
            if (!result.gameOver)
                ++result.wavesCleared;
            auto texts = m_driver.child("gamended", "texts");
            result.finalScore = texts ? texts->getProperty("text").toInt() : 0;
            return finish({});
        }
        // Recorded on the frames before the result panel shows, so that panel does not also count
        // a cleared wave.
        if (m_driver.field("gameended").toBoolean())
            result.gameOver = true;

        if (shownAt("waves", wavePanelShownX)) {
            // The continue button is armed once the slide-in completes,
            // which is the frame the panel reaches its place.
            if (!continuePressed) {
                ++result.wavesCleared;
                // Counts and clicks once per appearance of the panel; the flag clears only when
                // the panel leaves its shown x. The click has already stepped a frame, so the loop
                // restarts without another step.
                continuePressed = true;
                m_driver.click(m_driver.child("waves", "continues"));
                continue;
            }
        } else {
            continuePressed = false;
        }

        if (goal == Goal::Lose) {
            const int32_t pos = m_driver.field("pos").toInt();
            auto places = m_driver.field("placearr" + std::to_string(pos)).as<runtime::Array>();
            // Fires Space only once, when the current lane's place array has an undefined first
            // entry and the id field is non-zero; no other key is pressed.
            if (!missed && places && places->get(0).isUndefined() && m_driver.field("id").toInt() != 0) {
                m_driver.key(keySpace);
                missed = true;
            }
        } else {
            aim();
        }
        m_driver.step();
    }
    return finish("no result panel within " + std::to_string(maxFrames) + " frames");
}

}
