// The document's wave-play methods at the edges of their inputs: values
// that the game itself never produces but that script access to the
// fields can, handled as the runtime's conversions would; and the walk.

#include "game/GameTestFixture.h"

#include "runtime/events/KeyboardEvent.h"
#include "runtime/player/Timers.h"
#include "runtime/script/Log.h"

#include <algorithm>
#include <climits>

using namespace runtime;

namespace {

class Document : public GameTestFixture {
protected:
    void SetUp() override
    {
        GameTestFixture::SetUp();
        toPlayScreen();
    }

    void press(uint32_t keyCode)
    {
        auto event = std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, true, true);
        event->setKeyCode(keyCode);
        document->findkeycode(*event);
    }
};

}

TEST_F(Document, ASpawnTickNeedsACountBelowTheLevelsEntry)
{
    struct Case {
        int32_t level;
        int32_t count;
        bool spawns;
    };
    // Level 11 has no entry in the table: nothing is below its NaN.
    for (Case c : { Case { 1, 0, true }, Case { 1, 20, false }, Case { 10, 29, true }, Case { 0, 0, false },
                    Case { 11, 0, false } }) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", count " + std::to_string(c.count));
        document->setProperty("level", Value(c.level));
        document->setProperty("zombies_count", Value(c.count));
        const int children = document->numChildren();
        LogCapture log;
        document->run();
        EXPECT_EQ(field("zombies_count").toInt(), c.spawns ? c.count + 1 : c.count);
        EXPECT_EQ(document->numChildren(), c.spawns ? children + 1 : children) << "a new path clip";
        EXPECT_EQ(log.lines().size(), c.spawns ? 2u : 0u) << "\"rans\" and \"places\"";
    }
}

TEST_F(Document, AFigureJoinsOnlyTheLaneThatItsLaneValueNames)
{
    struct Case {
        Value lane;
        int32_t joins;
    };
    // The marker and the queues are "y", "obj" and "placearr" followed by
    // the lane value's text.
    for (const Case& c : { Case { Value(2.0), 2 }, Case { Value("3"), 3 }, Case { Value(2.5), 0 }, Case { Value(0), 0 },
                           Case { Value(5), 0 }, Case { Value("04"), 0 } }) {
        SCOPED_TRACE(c.lane.toString());
        std::vector<uint32_t> before;
        for (int lane = 1; lane <= 4; ++lane)
            before.push_back(queue("obj", lane)->length());
        if (c.joins == 0) {
            EXPECT_ANY_THROW(document->walkzombie(Value(300), Value(200), c.lane, c.lane));
        } else {
            document->walkzombie(Value(300), Value(200), c.lane, c.lane);
        }
        for (int lane = 1; lane <= 4; ++lane)
            EXPECT_EQ(queue("obj", lane)->length(), before[static_cast<size_t>(lane - 1)] + (lane == c.joins ? 1 : 0)) << lane;
    }
}

TEST_F(Document, IntFieldsWrapAsTheRuntimeStoresThem)
{
    // A hit past the largest int.
    document->walkzombie(Value(300), Value(188.2), Value(1), Value(1));
    document->setProperty("points", Value(INT_MAX - 50));
    document->setProperty("checks", Value(INT_MAX));
    press(32);
    EXPECT_EQ(field("points").toInt(), INT_MIN + 49);
    EXPECT_EQ(checked(document->points_txt).text(), std::to_string(INT_MIN + 49));
    EXPECT_EQ(field("checks").toInt(), INT_MIN);

    // The next wave's number.
    document->setProperty("wave", Value(INT_MAX));
    document->gonext();
    EXPECT_EQ(field("wave").toInt(), INT_MIN);
    EXPECT_EQ(checked(document->wave_txt).text(), std::to_string(INT_MIN));

    // The game-over animation beside a zombie at the largest int: the sum
    // is a Number.
    document->setProperty("finalx", Value(INT_MAX));
    document->gameends();
    EXPECT_EQ(document->eat->x(), 2147483687.0);
}

TEST_F(Document, AFigureStepsByItsLevelAndTwoInTheHitZoneAtOnceEndTheGameOnce)
{
    struct Case {
        int32_t level;
        double step;
    };
    for (Case c : { Case { 1, 4 }, Case { 6, 4 }, Case { 7, 5 }, Case { 9, 5 }, Case { 10, 6 }, Case { 0, 0 }, Case { 11, 0 } }) {
        document->setProperty("level", Value(c.level));
        document->walkzombie(Value(100), Value(188.2), Value(1), Value(1));
        auto figure = field("zombiewalk").as<DisplayObject>();
        driver->step();
        EXPECT_EQ(figure->x(), 100 + c.step) << "level " << c.level;
    }

    // Two figures that touch the hit zone in the same frame: the first one's
    // handler stops the other before its turn.
    document->setProperty("level", Value(1));
    document->walkzombie(Value(496.6), Value(251.9), Value(2), Value(2));
    document->walkzombie(Value(496.6), Value(327.4), Value(3), Value(3));
    document->hits->setX(-100);
    LogCapture log;
    driver->step();
    EXPECT_EQ(std::count(log.lines().begin(), log.lines().end(), "取消键盘显示2"), 1);
    EXPECT_EQ(timerCount(), 1u) << "one timeout to the result panel";
    EXPECT_EQ(field("finaly").toInt(), 251);
}
