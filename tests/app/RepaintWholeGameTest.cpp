// A whole winning game on the game's own animation file, drawn the way
// the window draws it: a kept frame brought up to date each frame with
// Renderer::renderChanged, over which the native views lie. Every few
// frames the kept frame is set against a whole render of the same frame.

#include "app/GameSessionFixture.h"

#include "support/KeptFrame.h"

#include <gtest/gtest.h>

using autoplay::AutoPlayer;

namespace {

class RepaintWholeGame : public GameSessionFixture {
protected:
    RepaintWholeGame() : GameSessionFixture(TRANDLE_SOURCE_DIR "/assets/trandle.anim.json", 1) { }
};

}

TEST_F(RepaintWholeGame, TheKeptFrameIsAlwaysTheWholeRenderAndMostFramesRepaintLittle)
{
    // The phone's screen at one pixel a point, which keeps the game's
    // six thousand frames quick enough for the sanitizer builds.
    KeptFrame frame(480, 320);
    const long framePixels = 480L * 320;
    constexpr uint64_t compareEvery = 5;
    uint64_t frames = 0, compared = 0, unchanged = 0;
    long repaintedPixels = 0;
    int worst = 0;
    uint64_t worstFrame = 0;
    runtime::Renderer& renderer = session->renderer();
    session->player().setRenderCallback([&](runtime::Stage& stage) {
        auto repainted = frame.update(renderer, stage);
        repaintedPixels += KeptFrame::area(repainted);
        unchanged += repainted.empty() ? 1 : 0;
        if (++frames % compareEvery == 0) {
            int difference = frame.differenceFromWholeRender(renderer, stage);
            if (difference > worst) {
                worst = difference;
                worstFrame = frames;
            }
            ++compared;
        }
    });

    AutoPlayer::Result result = game->play(AutoPlayer::Goal::Win);
    session->player().setRenderCallback({});
    ASSERT_TRUE(result.reachedResult && !result.gameOver) << result.failure;
    EXPECT_GT(compared, 1000u);
    EXPECT_LE(worst, 1) << "frame " << worstFrame << " differs from a whole render";
    // Most of the frame stays as it was: a small part of what drawing
    // every frame whole would paint is repainted, and some frames paint
    // nothing.
    EXPECT_LT(repaintedPixels, static_cast<long>(frames) * framePixels / 5);
    EXPECT_GT(unchanged, 0u);
    std::printf("%llu frames, %llu unchanged, %.1f%% of the pixels repainted\n", static_cast<unsigned long long>(frames),
                static_cast<unsigned long long>(unchanged), 100.0 * repaintedPixels / (static_cast<double>(frames) * framePixels));
}
