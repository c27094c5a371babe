/*
 * Smoke checks across the runtime: a bound-method listener on ENTER_FRAME, delivered by the
 * EnterFrame singleton to a shape that was never added to a stage, and the way Values print as
 * text and parse hexadecimal strings.
 */
#include "runtime/script/Array.h"
#include "runtime/display/EnterFrame.h"
#include "runtime/script/Log.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

#include <gtest/gtest.h>

using namespace runtime;

namespace {
struct Counter : Shape {
    int frames = 0;
    void onFrame(Event&) { ++frames; }
};
}

TEST(CoreSmoke, BoundMethodIsOneListenerAndEnterFrameReachesOffListObjects)
{
    auto counter = std::make_shared<Counter>();
    // Two method closures of one object and member count as one listener, so the second add leaves
    // a single listener and a dispatch counts one frame. The fresh closure passed to
    // removeEventListener also matches it.
    counter->addEventListener(Event::ENTER_FRAME, method<&Counter::onFrame>(counter));
    counter->addEventListener(Event::ENTER_FRAME, method<&Counter::onFrame>(counter));
    EnterFrame::instance().dispatch();
    EXPECT_EQ(counter->frames, 1);
    counter->removeEventListener(Event::ENTER_FRAME, method<&Counter::onFrame>(counter));
    EnterFrame::instance().dispatch();
    EXPECT_EQ(counter->frames, 1);
}

TEST(CoreSmoke, ValuesPrintAsTheRuntimeDoes)
{
    // Whole numbers print without a decimal point, and 1e21 switches to exponent form.
    EXPECT_EQ(Value(25000.0).toString(), "25000");
    EXPECT_EQ(Value(392.35).toString(), "392.35");
    EXPECT_EQ(Value(-0.318).toString(), "-0.318");
    EXPECT_EQ(Value(1e21).toString(), "1e+21");
    EXPECT_EQ(Value("0x1A").toNumber(), 26);
}
