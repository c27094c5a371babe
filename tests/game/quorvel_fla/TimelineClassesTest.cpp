// The forty timeline classes on the game's own animation file: each class
// is bound to a symbol long enough for its scripts, and entering each frame
// shows a script exactly where the class has one, doing what it should.

#include "game/quorvel_fla/Symbol854rfc4re3wzce_375.h"
#include "game/quorvel_fla/TimelineClasses.h"
#include "game/quorvel_fla/_12365656Symbol2_291.h"
#include "game/quorvel_fla/_543fr4ed_24.h"
#include "game/quorvel_fla/plozastmainzastcopy3_49.h"

#include "runtime/anim/AnimationLoader.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/script/Log.h"
#include "runtime/timeline/ClassRegistry.h"
#include "runtime/player/DocumentFile.h"
#include "runtime/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace runtime;

namespace {

// The game's own animation file, unlike the fixture file the other game tests load.
const std::string gameFile = TRANDLE_SOURCE_DIR "/assets/trandle.anim.json";

// What a frame's script does, as far as a clip off the display list shows.
enum class Script {
    Stop,       // stops on its frame
    Loop,       // plays on from frame 1
    Rest,       // back to frame 1, stopped
    Empty,      // nothing: the clip plays on
    Listen,     // arms the splash's click area
    StopReach,  // stops, then reaches the document (not there off the list)
    Reach,      // reaches the document or the parent at once
};

struct ClassScripts {
    std::string name;
    // The frames that carry a script, mapped to its kind. The highest key is the frame count the
    // class's symbol must reach.
    std::map<int, Script> frames;
};

// A prefix shared by many of the class names below, written once so each entry only appends its
// own ending.
const std::string p = "_6357467467585798579579579571352463576485794346754859574635675e";

// Names are given without the "quorvel_fla." package, which the tests prepend. A frame that is not
// listed counts as Script::Empty.
const std::vector<ClassScripts> classes = {
    {"Symbol2154rfc4re3wzce_385", {{1, Script::Stop}}},
    {"Symbol854rfc4re3wzce_375", {{1, Script::Stop}, {13, Script::Rest}}},
    {"_12365656463574574686594346754859574635675eSymbol20_32", {{56, Script::Stop}}},
    {"_12365656567135246357648579WR6YE757457468243654785687Sprite49_268", {{10, Script::Stop}}},
    {"_12365656567135246357648579WR6YE757457468Symbol7_262", {{1, Script::Empty}, {99, Script::Reach}, {131, Script::Stop}}},
    {"_123656565672345547446767856568Symbol6_6", {{25, Script::Stop}}},
    {"_12365656Symbol2_291", {{1, Script::Empty}, {14, Script::Stop}}},
    {"_123Symbol8_290", {{13, Script::Stop}}},
    {"_43awrewaewfresrenameall_444", {{1, Script::Stop}, {2, Script::Stop}}},
    {"_45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437", {{11, Script::Stop}}},
    {"_45768758986059454653e5ytwrtyitui65364572468573468768509U56364758946903657568794678767908_436", {{6, Script::Stop}}},
    {"_457687589860596356473568579684652365446Symbol8dsr_387", {{8, Script::Stop}}},
    {"_543fr4ed_24", {{1, Script::Stop}}},
    {"_5r43wfr4dvf_413", {{1, Script::Stop}, {67, Script::Stop}}},
    {p + "3433357356746463457468w4682463424764578353574268649357243654785687Sprite54454rfc4re3wzce_338", {{8, Script::Stop}}},
    {p + "3433357356746463457468w4682463424764578353574268649357243654785687Sprite9054rfc4re3wzce_339", {{9, Script::Stop}}},
    {p + "3433357356746463457468w468454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_337", {{11, Script::Stop}}},
    {p + "3433357356746463457468w468Symbol1254rfc4re3wzce_326", {{39, Script::Loop}, {86, Script::Stop}}},
    {p + "3433357356746463457468w468Symbol2054rfc4re3wzce_336", {{46, Script::Stop}}},
    {p + "3433357356746463457468w468rturyuryu54rfc4re3wzce_334", {{79, Script::Stop}}},
    {p + "34333573567465654754rfc4re3wzce_365", {{76, Script::Stop}}},
    {p + "3433357356746Symbol2054rfc4re3wzce_367", {{56, Script::Stop}}},
    {p + "3433357356746Symbol454rfc4re3wzce_354", {{21, Script::Loop}, {76, Script::Stop}}},
    {p + "454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_353", {{11, Script::Stop}}},
    {p + "4676876954rfc4re3wzce_350", {{105, Script::Stop}}},
    {p + "557454545472464335q356352463424764578353574268649357243654785687Sprite53754rfc4re3wzce_325", {{11, Script::Stop}}},
    {p + "557454545472464335q356352463424764578353574268649357243654785687Sprite54454rfc4re3wzce_324", {{8, Script::Stop}}},
    {p + "557454545472464335q35635454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_323", {{11, Script::Stop}}},
    {p + "557454545472464335q35635467756754rfc4re3wzce_321", {{26, Script::Stop}}},
    {p + "557454545472464335q35635Symbol2054rfc4re3wzce_322", {{56, Script::Stop}}},
    {p + "Symbol2054rfc4re3wzce_352", {{56, Script::Stop}}},
    {p + "Symbol2254rfc4re3wzce_342", {{29, Script::Loop}, {84, Script::Stop}}},
    {p + "rqerqer54rfc4re3wzce_313", {{38, Script::Loop}, {96, Script::Stop}}},
    {"_635746746758579857957957957135246357648579WR6YE757457468243654785687Sprite4954rfc4re3wzce_456", {{1, Script::Stop}}},
    {"_65656567234Symbol3_300", {{17, Script::StopReach}}},
    {"bglogozastcopy_48", {{315, Script::Stop}}},
    {"plozastmainzastcopy3_49", {{2, Script::Listen}, {588, Script::StopReach}, {750, Script::Reach}}},
    {"treskstextzastcopy3_57", {{31, Script::Stop}}},
    {"r5wes_14", {{13, Script::Stop}}},
    {"rerewcd3w_70", {{1, Script::Reach}, {260, Script::StopReach}}},
};

// A declared child field of a timeline class.
template<typename C>
struct Field {
    using Class = C;
    std::string name;
    // A pointer to the class member, compared with the child found by name; the Class alias lets
    // fieldOf cast the instance to the right type.
    std::shared_ptr<MovieClip> C::*member;
};

class TimelineClasses : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file is loaded and installed with a virtual clock, then the timeline classes are
        // registered, so instantiate can create each class by name. The file is kept so tests can
        // query its symbols.
        runtime::anim::LoadResult loaded = runtime::anim::AnimationLoader::load(gameFile);
        ASSERT_TRUE(loaded) << loaded.message();
        file = loaded.value();
        runtime::DocumentFile::install(file, runtime::Clock::Mode::Virtual);
        quorvel_fla::TimelineClasses::registerAll();
    }

    runtime::anim::AnimationFile file;
};

}

TEST_F(TimelineClasses, EveryClassIsBoundToASymbolLongEnoughForItsScripts)
{
    // The table must list exactly forty classes, so an added or dropped entry shows up here.
    ASSERT_EQ(classes.size(), 40u);
    for (const ClassScripts& c : classes) {
        std::string qualified = "quorvel_fla." + c.name;
        auto symbol = file.symbolForClass(qualified);
        ASSERT_TRUE(symbol) << qualified << " has no symbol";
        // rbegin gives the highest scripted frame, e.g. 750 for plozastmainzastcopy3_49, which the
        // symbol's frame count must reach.
        EXPECT_GE(symbol->clip().frameCount, c.frames.rbegin()->first) << qualified;
        // The registry knows the class by the same qualified name the file links to its symbol.
        EXPECT_TRUE(ClassRegistry::instance().find(qualified)) << qualified << " is not registered";
    }
}

// Enters every frame of every class's clip with gotoAndPlay and looks at
// what the frame's script did: nothing where the class has no script.
TEST_F(TimelineClasses, EachFrameRunsTheScriptOfItsClassAndNoOther)
{
    for (const ClassScripts& c : classes) {
        std::string qualified = "quorvel_fla." + c.name;
        auto clip = std::dynamic_pointer_cast<MovieClip>(instantiate(qualified));
        ASSERT_TRUE(clip) << qualified;
        // The class name reported by the instance, once normalized, must match the name it was
        // made from.
        EXPECT_EQ(ClassRegistry::normalize(clip->className()), qualified);
        ASSERT_GE(clip->totalFrames(), 2) << qualified << ": a goto enters frame 1 only from another frame";
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            // A goto to the frame the clip stands on enters nothing.
            if (clip->currentFrame() == frame) {
                LogCapture elsewhere;
                // frame % total + 1 picks a different frame, e.g. with 13 frames it moves from 13
                // to 1. Its own capture keeps that goto's log lines out of the tested frame's
                // result.
                clip->gotoAndStop(Value(frame % clip->totalFrames() + 1));
            }
            // A fresh capture for each frame: any line written while entering this frame counts as
            // the script failing.
            LogCapture log;
            clip->gotoAndPlay(Value(frame));
            auto found = c.frames.find(frame);
            // A frame the table does not list must behave as Empty: the clip stays on that frame,
            // keeps playing and logs nothing.
            Script script = found == c.frames.end() ? Script::Empty : found->second;
            bool failed = !log.lines().empty();
            SCOPED_TRACE(qualified + " frame " + std::to_string(frame));
            switch (script) {
            case Script::Empty:
                EXPECT_EQ(clip->currentFrame(), frame);
                EXPECT_TRUE(clip->isPlaying());
                EXPECT_FALSE(failed);
                break;
            case Script::Stop:
                EXPECT_EQ(clip->currentFrame(), frame);
                EXPECT_FALSE(clip->isPlaying());
                EXPECT_FALSE(failed);
                break;
            // Loop and Rest are recognised by landing on frame 1; a log line is not checked for
            // them.
            case Script::Loop:
                EXPECT_EQ(clip->currentFrame(), 1);
                EXPECT_TRUE(clip->isPlaying());
                break;
            case Script::Rest:
                EXPECT_EQ(clip->currentFrame(), 1);
                EXPECT_FALSE(clip->isPlaying());
                break;
            case Script::Listen: {
                // The splash's script on frame 2 must leave a click listener on its bigkvad child.
                auto area = clip->timelineChild("bigkvad");
                ASSERT_TRUE(area);
                EXPECT_TRUE(area->hasEventListener(MouseEvent::CLICK));
                EXPECT_FALSE(failed);
                break;
            }
            case Script::StopReach:
                // The stop takes effect before the reach fails, so the clip is stopped and the log
                // has a line.
                EXPECT_FALSE(clip->isPlaying());
                EXPECT_TRUE(failed) << "the script reaches for the document, which a clip off the list has not";
                break;
            case Script::Reach:
                EXPECT_TRUE(failed) << "the script reaches beyond its clip";
                break;
            }
            clip->play();
        }
    }
}

TEST_F(TimelineClasses, TheChildFieldsHoldTheirTimelineChildren)
{
    // Instantiates the class by name, looks up the child by its timeline name and checks that the
    // member named in Field holds that same object. A failed cast is reported and ends the check
    // early.
    auto fieldOf = [](const std::string& className, auto field) {
        using Class = typename decltype(field)::Class;
        auto clip = std::dynamic_pointer_cast<Class>(instantiate("quorvel_fla." + className));
        EXPECT_TRUE(clip) << className;
        if (!clip)
            return;
        auto child = clip->timelineChild(field.name);
        EXPECT_TRUE(child) << className << "." << field.name;
        // Testing child first keeps two null pointers from passing as equal.
        EXPECT_TRUE(child && (*clip).*field.member == child) << className << "." << field.name;
    };
    fieldOf("Symbol854rfc4re3wzce_375", Field<quorvel_fla::Symbol854rfc4re3wzce_375>{"fire", &quorvel_fla::Symbol854rfc4re3wzce_375::fire});
    fieldOf("_12365656Symbol2_291", Field<quorvel_fla::_12365656Symbol2_291>{"title", &quorvel_fla::_12365656Symbol2_291::title});
    fieldOf("_543fr4ed_24", Field<quorvel_fla::_543fr4ed_24>{"title", &quorvel_fla::_543fr4ed_24::title});
    fieldOf("plozastmainzastcopy3_49", Field<quorvel_fla::plozastmainzastcopy3_49>{"bigkvad", &quorvel_fla::plozastmainzastcopy3_49::bigkvad});
}

// Every timeline class shows up on the screens: its symbol is placed on
// some timeline reached from the document.
TEST_F(TimelineClasses, EveryClassIsPlacedOnATimelineOfTheGame)
{
    std::set<std::string> reached;
    // A depth-first walk from the document symbol through the symbols placed on every clip
    // timeline and in every button state. A symbol already in reached is skipped, so shared
    // placements are visited only once.
    std::vector<std::string> pending = {file.documentSymbol};
    while (!pending.empty()) {
        std::string id = pending.back();
        pending.pop_back();
        if (!reached.insert(id).second)
            continue;
        auto symbol = file.symbol(id);
        ASSERT_TRUE(symbol) << id;
        // Both clip placements and a button's up, over and down states lead to further symbols.
        for (const auto* list : {&symbol->clip().placements, &symbol->button().upState, &symbol->button().overState, &symbol->button().downState})
            for (const auto& placement : *list)
                pending.push_back(placement.symbol);
    }
    for (const ClassScripts& c : classes) {
        auto symbol = file.symbolForClass("quorvel_fla." + c.name);
        ASSERT_TRUE(symbol);
        // Each class's symbol id must be among those the walk reached.
        EXPECT_TRUE(reached.count(symbol->id)) << c.name << " is placed nowhere";
    }
}
