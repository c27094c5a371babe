/*
 * Tests the game's library classes on the fixture document: path clips that hand a walking figure
 * to a lane, a shot clip that removes itself, how classes and sounds bind to their symbols, fields
 * set and read by name, the hit-zone game over, the score panel's submit and a method that only
 * logs. Each test starts from GameTestFixture's set-up. Most first call toPlayScreen, then advance
 * frames with the headless driver's step and read the document's state through field and queue.
 */
#include "game/GameTestFixture.h"

#include "runtime/events/MouseEvent.h"
#include "runtime/script/Log.h"
#include "runtime/timeline/ClassRegistry.h"

using namespace runtime;

namespace {

// Gives these tests a suite name of their own; the set-up and helpers all come from
// GameTestFixture.
class LibraryClasses : public GameTestFixture { };

// A path clip of the lane's class, placed and started as wave play does.
MovieClipPtr startPath(zombie& document, int lane, double x, bool start = true)
{
    // The lane number picks the class by name, e.g. lane 3 instantiates "path3".
    auto path = std::dynamic_pointer_cast<MovieClip>(instantiate("path" + std::to_string(lane)));
    EXPECT_TRUE(path);
    document.addChild(path);
    // Only x is checked later: the figure the path hands over keeps the path's x (352.7 in the
    // first test), while its y comes from the lane.
    path->setX(x);
    path->setY(999);
    // With start false the clip is left on frame 1, where the second test shows it rests; the jump
    // to frame 2 is what sets it going.
    if (start)
        path->gotoAndPlay(2);
    return path;
}

}

TEST_F(LibraryClasses, EachPathHandsItsZombieToItsLaneAtFrameEleven)
{
    toPlayScreen();
    const double walkY[] = { 188.2, 249.3, 327.4, 387.9 };
    for (int lane = 1; lane <= 4; ++lane) {
        SCOPED_TRACE("lane " + std::to_string(lane));
        auto path = startPath(*document, lane, 352.7);
        // A clip made between frames first advances in the next but one.
        driver->step(9);
        // Frame 2 plus eight advances: the first of the nine steps does not advance the new clip,
        // so it stands on 10 and nothing is queued yet.
        EXPECT_EQ(path->currentFrame(), 10);
        EXPECT_EQ(queue("obj", lane)->length(), 0u);
        // The tenth step enters frame 11, whose script removes the path and pushes one figure onto
        // the lane's obj queue and the lane number onto its placearr queue.
        driver->step();
        EXPECT_FALSE(path->parent()) << "the path takes itself off the document";
        ASSERT_EQ(queue("obj", lane)->length(), 1u);
        EXPECT_EQ(queue("placearr", lane)->toString(), std::to_string(lane));
        auto figure = queue("obj", lane)->get(0).as<zombie_walk>();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->x(), 352.7);
        EXPECT_EQ(figure->y(), walkY[lane - 1]);
        // Inserted just under its lane's marker on the stage.
        Stage& stage = driver->stage();
        EXPECT_EQ(stage.getChildIndex(*figure) + 1, stage.getChildIndex(*field("y" + std::to_string(lane)).as<DisplayObject>()));
    }
}

TEST_F(LibraryClasses, APathThatNobodyStartsRestsOnItsFirstFrame)
{
    toPlayScreen();
    auto path = startPath(*document, 2, 300, false);
    // After thirty steps without the jump to frame 2, the clip is still on frame 1, still under
    // the document and has queued nothing.
    driver->step(30);
    EXPECT_EQ(path->currentFrame(), 1);
    EXPECT_EQ(path->parent(), document.get());
    EXPECT_EQ(queue("obj", 2)->length(), 0u);
}

TEST_F(LibraryClasses, AShotLeavesItsParentAtFrameFifteen)
{
    toPlayScreen();
    auto shot = create<shoot>();
    document->addChild(shot);
    driver->step(5);
    EXPECT_EQ(shot->currentFrame(), 1) << "rests until started";
    shot->gotoAndPlay(2);
    // The shot was added before these steps, so each step advances it: 2 + 12 = 14. The next step
    // enters frame 15, where it leaves its parent and stops.
    driver->step(12);
    EXPECT_EQ(shot->currentFrame(), 14);
    EXPECT_EQ(shot->parent(), document.get());
    driver->step();
    EXPECT_FALSE(shot->parent());
    EXPECT_FALSE(shot->isPlaying());
}

TEST_F(LibraryClasses, EveryClassIsBoundToItsSymbolAndSoundsTakeTheirData)
{
    for (const char* name : { "zombie", "path1", "path2", "path3", "path4", "shoot", "yel1", "yel2", "yel3", "yel4",
                              "zombie_walk", "bullet" }) {
        // Each name must be both registered for creation and linked to a library symbol; the
        // streamed name shows which one failed.
        EXPECT_TRUE(ClassRegistry::instance().find(name)) << name;
        EXPECT_TRUE(Library::current().findByClass(name)) << name;
    }
    for (const char* name : { "bloodsplat", "zombie1", "gun", "introbg", "hero_dead", "zombiecome", "scream1",
                              "scream2", "scream3", "scream4", "whosh", "plovyzvukzast2" }) {
        // Each sound must come out of instantiate as a Sound whose class name and source id both
        // equal the name it was made from.
        auto sound = std::dynamic_pointer_cast<Sound>(instantiate(name));
        ASSERT_TRUE(sound) << name;
        EXPECT_EQ(sound->className(), name);
        EXPECT_EQ(sound->source().id, name) << "the sound takes its symbol's data";
    }
    auto bullet = std::dynamic_pointer_cast<MovieClip>(instantiate("bullet"));
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->className(), "bullet");
}

TEST_F(LibraryClasses, TheFirstFrameMakesTheNineSoundsAnewOnEachEntry)
{
    // Without toPlayScreen the document is still on frame 1, whose script has already made these
    // sound fields.
    EXPECT_TRUE(field("bloodsplats").as<bloodsplat>());
    EXPECT_TRUE(field("zombiesound").as<zombie1>());
    auto first = document->intro;
    ASSERT_TRUE(first);
    for (const char* name : { "gunsound", "hero_deads", "zombiecomes", "screams1", "screams2", "screams3", "screams4", "whoshs" })
        EXPECT_TRUE(field(name).as<Sound>()) << name;
    // Going to frame 2 and back re-enters frame 1, so its script runs again and replaces intro
    // with a new object, which the pointer comparison detects.
    document->gotoAndPlay(2);
    document->gotoAndPlay(1);
    EXPECT_NE(document->intro, first);
    EXPECT_FALSE(document->isPlaying()) << "frame 1 stops the document";
}

TEST_F(LibraryClasses, FieldsByNameConvertAsScriptAssignmentsDo)
{
    // Storing 7.9 into level truncates it to 7, and a non-empty string stored into gameended reads
    // back as true.
    document->setProperty("level", Value(7.9));
    EXPECT_EQ(field("level").toInt(), 7);
    document->setProperty("gameended", Value("yes"));
    EXPECT_TRUE(field("gameended").toBoolean());
    // obj1 holds an Array, so a plain Object is refused with a TypeError instead of being
    // converted.
    EXPECT_THROW(document->setProperty("obj1", Value(std::make_shared<Object>())), TypeError);
    document->setProperty("someDynamic", Value(3));
    EXPECT_EQ(field("someDynamic").toInt(), 3) << "the class is open";
    EXPECT_TRUE(document->hasProperty("placearr4"));
}

TEST_F(LibraryClasses, AZombieTouchingTheHitZonePlacesTheGameOverAnimationBesideIt)
{
    toPlayScreen();
    // A figure one step before (500.6, 251.9), with the hit zone moved
    // over that point.
    document->walkzombie(Value(496.6), Value(251.9), Value(2), Value(2));
    // One step then moves the figure from 496.6 to 500.6, inside the moved hit zone, and the game
    // ends.
    document->hits->setX(-100);
    driver->step();
    EXPECT_TRUE(field("gameended").toBoolean());
    // finalx and finaly keep the truncated position (500.6 becomes 500, 251.9 becomes 251), and
    // eat is placed 40 to the right, at x 540.
    EXPECT_EQ(field("finalx").toInt(), 500);
    EXPECT_EQ(field("finaly").toInt(), 251);
    EXPECT_EQ(document->eat->x(), 540);
    EXPECT_EQ(document->eat->y(), 251);
    auto figure = queue("obj", 2)->get(0).as<DisplayObject>();
    EXPECT_FALSE(figure->visible());
    EXPECT_FALSE(document->hero_mc->visible());

    // Figures that leave their path now stand still, shown and queued.
    document->walkzombie(Value(200), Value(188.2), Value(1), Value(1));
    auto late = queue("obj", 1)->get(0).as<DisplayObject>();
    // Three steps later the new figure still stands at x 200 and stays visible.
    driver->step(3);
    EXPECT_EQ(late->x(), 200);
    EXPECT_TRUE(late->visible());
}

TEST_F(LibraryClasses, SubmitReadsThePanelsTextAsTheRuntimeConvertsItToInt)
{
    toPlayScreen();
    // After play_again the gamended panel must expose a texts field and a subBtn, which each case
    // below drives.
    document->play_again();
    auto texts = getPropertyOf(Value(document->gamended), "texts").as<TextField>();
    auto submit = getPropertyOf(Value(document->gamended), "subBtn").as<EventDispatcher>();
    ASSERT_TRUE(texts && submit);
    struct Case {
        const char* text;
        int32_t score;
    };
    // Text becomes an int as the runtime converts it: "abc" and "" give 0, "3.9e3" gives 3900,
    // "-12.7" truncates to -12, and 4294967396 wraps by 2^32 to 100.
    for (Case c : { Case { "25000", 25000 }, Case { "abc", 0 }, Case { "3.9e3", 3900 }, Case { "-12.7", -12 },
                    Case { "4294967396", 100 }, Case { "", 0 } }) {
        SCOPED_TRACE(c.text);
        texts->setText(c.text);
        LogCapture log;
        // The count is taken before each click so that each case checks only its own call.
        const uint32_t before = nativeStubCallsOf("GC_commitScore");
        submit->dispatchEvent(std::make_shared<MouseEvent>(MouseEvent::CLICK));
        EXPECT_TRUE(log.contains("提交分数:" + std::to_string(c.score)));
        // A score of 0 is logged but never sent; any other score makes exactly one leaderboard
        // call, whose first read value is the score as uint32.
        if (c.score == 0) {
            EXPECT_EQ(nativeStubCallsOf("GC_commitScore"), before);
        } else {
            ASSERT_EQ(nativeStubCallsOf("GC_commitScore"), before + 1);
            EXPECT_EQ(nativeStubLastCallOf("GC_commitScore")->readValues[0], static_cast<uint32_t>(c.score));
        }
    }
}

TEST_F(LibraryClasses, TheMethodsThatNeverRunKeepTheirTexts)
{
    toPlayScreen();
    LogCapture log;
    auto click = std::make_shared<MouseEvent>(MouseEvent::CLICK);
    // Called directly, moregames must write exactly one log line, its own name.
    document->moregames(*click);
    EXPECT_EQ(log.lines(), std::vector<std::string> { "moregames" });
}
