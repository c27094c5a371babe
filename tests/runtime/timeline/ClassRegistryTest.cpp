/*
 * Checks how library symbols become objects. ClassRegistry binds class names to C++ types, and
 * SymbolInstantiator builds each kind of symbol, running a registered class's construct after the
 * instance is placed. Figure records what it saw in construct into the shared seen() list. SetUp
 * clears that list, adds the "flame" and "figure" symbols and registers Figure. Further tests
 * cover classes made in code, non-display classes, lookups, the fallback to plain clips, a
 * self-containing symbol and a throwing constructor.
 */
#include "runtime/TimelineFixture.h"

#include "runtime/display/Bitmap.h"
#include "runtime/timeline/ClassRegistry.h"
#include "runtime/script/Errors.h"
#include "runtime/script/Log.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/timeline/SymbolInstantiator.h"
#include "runtime/display/TextField.h"

#include <gmock/gmock.h>

using namespace runtime;

namespace {

// What a placed class's constructor saw of itself.
struct Seen {
    std::string name;
    double x = 0;
    DisplayObjectContainer* parent = nullptr;
    int index = -1;
    int totalFrames = 0;
    bool hadChild = false;
};

std::vector<Seen>& seen()
{
    // A function-local static shared by every test, which is why SetUp clears it.
    static std::vector<Seen> list;
    return list;
}

// Stands for a timeline symbol class of the animation file.
struct Figure : MovieClip {
    std::shared_ptr<MovieClip> fire;
    void construct()
    {
        // The base construct runs first; the first test shows the symbol's first-frame children
        // already exist here, so declareChild can bind fire.
        MovieClip::construct();
        declareChild("fire", fire);
        Seen s;
        s.name = name();
        s.x = x();
        s.parent = parent();
        // -1 marks a clip constructed without a parent.
        s.index = parent() ? parent()->getChildIndex(*this) : -1;
        s.totalFrames = totalFrames();
        s.hadChild = fire != nullptr;
        seen().push_back(s);
    }
};

// A library class that is not a display object.
struct Tune : Object {
    SymbolDefinitionPtr symbol;
    bool constructed = false;
    // A non-display class is handed its symbol through setDefinition, as the sound test expects.
    void setDefinition(const SymbolDefinitionPtr& s) { symbol = s; }
    void construct() { constructed = true; }
};

// A library clip class without a script constructor of its own.
struct Marker : MovieClip { };

class ClassRegistryTest : public TimelineFixture {
protected:
    void SetUp() override
    {
        TimelineFixture::SetUp();
        seen().clear();
        addSymbol(clipSymbol("flame", 3));
        // The figure symbol has 13 frames and places a flame named "fire", which Figure binds in
        // construct.
        auto figure = clipSymbol("figure", 13, "quorvel_fla.Figure_375");
        figure->editClip().placements.push_back(placement("flame", 1, 13, "fire"));
        addSymbol(figure);
        // Registration goes to the singleton registry, so it outlives the test.
        ClassRegistry::instance().registerClass<Figure>("quorvel_fla.Figure_375");
    }
};

}

TEST_F(ClassRegistryTest, PlacingASymbolConstructsItsClassAfterItIsPlaced)
{
    auto scene = clipSymbol("scene", 2);
    scene->editClip().placements.push_back(placement("box", 1, 2, "under", 1));
    // The figure is placed on frame 2 with x 720, so it exists only after gotoAndStop(2); the
    // expected index 1 puts it between "under" and "over".
    scene->editClip().placements.push_back(placement("figure", 2, 2, "hero_mc", 4, 720));
    scene->editClip().placements.push_back(placement("box", 1, 2, "over", 9));
    auto root = std::make_shared<MovieClip>();
    root->setDefinition(scene);
    stage->addChild(root);
    root->gotoAndStop(2);

    auto hero = std::dynamic_pointer_cast<Figure>(root->getChildByName("hero_mc"));
    ASSERT_NE(hero, nullptr);
    // Exactly one construct ran, for the placed figure.
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].name, "hero_mc");
    EXPECT_EQ(seen()[0].x, 720);
    // construct already sees the name, position and parent from placement, so it runs after the
    // instance is added.
    EXPECT_EQ(seen()[0].parent, root.get());
    EXPECT_EQ(seen()[0].index, 1);
    EXPECT_EQ(seen()[0].totalFrames, 13);
    EXPECT_TRUE(seen()[0].hadChild) << "the symbol's first frame stands before the constructor runs";
    EXPECT_EQ(hero->fire, hero->getChildByName("fire"));
    // A position set by placing does not count as set by script.
    EXPECT_FALSE(hero->transformSetByScript());
}

TEST_F(ClassRegistryTest, ClassesMadeInCodeGetTheirSymbolsTimeline)
{
    addSymbol(clipSymbol("yel", 6, "Marker"));
    ClassRegistry::instance().registerClass<Marker>("Marker");

    // create, make and instantiate by the "::" spelling must all yield a Figure on the figure
    // symbol's timeline.
    auto created = create<Figure>();
    auto made = make<Figure>();
    auto named = std::dynamic_pointer_cast<Figure>(instantiate("quorvel_fla::Figure_375"));
    auto marker = make<Marker>();
    for (const auto& clip : { created, made, named }) {
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->totalFrames(), 13);
        EXPECT_NE(clip->fire, nullptr);
    }
    // Marker, with no construct of its own, still takes its symbol's 6 frames.
    EXPECT_EQ(marker->totalFrames(), 6);
    // Only Figure fills seen, so the Marker adds no entry.
    ASSERT_EQ(seen().size(), 3u);
    EXPECT_TRUE(seen()[1].hadChild) << "make<T> takes the symbol in MovieClip::construct";
}

TEST_F(ClassRegistryTest, NonDisplayClassesReceiveTheirSymbol)
{
    auto sound = std::make_shared<SymbolDefinition>();
    sound->id = "gun";
    sound->kind = SymbolDefinition::Kind::Sound;
    // The sound's class name is the one bound to Tune just below.
    sound->className = "gun";
    sound->setSoundPath("gun.wav");
    addSymbol(sound);
    ClassRegistry::instance().registerClass<Tune>("gun");

    auto byName = std::dynamic_pointer_cast<Tune>(instantiate("gun"));
    auto inCode = create<Tune>();
    for (const auto& tune : { byName, inCode }) {
        ASSERT_NE(tune, nullptr);
        // Both paths call construct and pass the symbol, from which the sound path is read back.
        EXPECT_TRUE(tune->constructed);
        ASSERT_NE(tune->symbol, nullptr);
        EXPECT_EQ(tune->symbol->soundPath(), "gun.wav");
    }
    // The instantiator builds display objects only, so a sound gives null.
    EXPECT_EQ(SymbolInstantiator::instantiate(sound), nullptr) << "a sound is no display object";
}

TEST_F(ClassRegistryTest, LookupsBothWaysAndUnknownNames)
{
    auto& registry = ClassRegistry::instance();
    ASSERT_NE(registry.find("quorvel_fla.Figure_375"), nullptr);
    // The "::" and "." spellings of a qualified name find the same entry, and the type maps back
    // to its name and symbol.
    EXPECT_EQ(registry.find("quorvel_fla::Figure_375"), registry.find("quorvel_fla.Figure_375"));
    EXPECT_EQ(registry.find(typeid(Figure))->name, "quorvel_fla.Figure_375");
    EXPECT_EQ(registry.symbolFor(typeid(Figure))->id, "figure");
    // The unqualified name alone matches nothing.
    EXPECT_EQ(registry.find("Figure_375"), nullptr);
    EXPECT_EQ(registry.symbolFor(typeid(Marker)), nullptr);

    try {
        instantiate("bullet");
        FAIL() << "an unknown class must raise";
    } catch (const ReferenceError& error) {
        // An unknown class name raises a ReferenceError with this ID.
        EXPECT_EQ(error.errorID(), 1065);
    }
}

TEST_F(ClassRegistryTest, UnboundOrMissingClassesFallBackToPlainClips)
{
    auto orphan = clipSymbol("orphan", 4, "nobody_registered_this");
    addSymbol(orphan);
    // An unregistered class name raises nothing; the symbol still builds.
    auto object = SymbolInstantiator::instantiate(orphan);
    auto clip = std::dynamic_pointer_cast<MovieClip>(object);
    ASSERT_NE(clip, nullptr);
    // The exact type is MovieClip itself, not a subclass.
    EXPECT_EQ(typeid(*clip), typeid(MovieClip));
    EXPECT_EQ(clip->totalFrames(), 4);
}

TEST_F(ClassRegistryTest, InstantiatorBuildsEveryKindOfSymbol)
{
    auto text = std::make_shared<SymbolDefinition>();
    text->id = "points";
    text->kind = SymbolDefinition::Kind::Text;
    text->editText().initialText = "0";
    text->editText().textFormat.size = 20;
    text->editText().textBox = { 2, 3, 120, 30 };
    addSymbol(text);

    auto button = std::make_shared<SymbolDefinition>();
    button->id = "play";
    button->kind = SymbolDefinition::Kind::Button;
    button->editButton().upState = { placement("box", 1, 1, "", 1, 5) };
    button->editButton().downState = { placement("box", 1, 1, "", 1), placement("points", 1, 1, "label", 2) };
    button->editButton().hitState = { placement("box", 1, 1) };
    addSymbol(button);

    auto bitmap = std::make_shared<SymbolDefinition>();
    bitmap->id = "pic";
    bitmap->kind = SymbolDefinition::Kind::Bitmap;
    bitmap->editBitmap().width = 4;
    bitmap->editBitmap().height = 2;
    addSymbol(bitmap);

    auto shape = std::dynamic_pointer_cast<Shape>(SymbolInstantiator::instantiate(Library::current().find("box")));
    ASSERT_NE(shape, nullptr);
    // "box" comes from the fixture; the Shape's graphics must equal the symbol's.
    EXPECT_EQ(shape->graphics(), Library::current().find("box")->graphics());

    auto field = std::dynamic_pointer_cast<TextField>(SymbolInstantiator::instantiate(text));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(field->format().size, 20);
    // The text box's size becomes the field's width and height.
    EXPECT_EQ(field->width(), 120);
    EXPECT_EQ(field->height(), 30);

    auto simple = std::dynamic_pointer_cast<SimpleButton>(SymbolInstantiator::instantiate(button));
    ASSERT_NE(simple, nullptr);
    auto up = std::dynamic_pointer_cast<DisplayObjectContainer>(simple->upState());
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->numChildren(), 1);
    // Each state is a container of its placements, with each placement's position applied.
    EXPECT_EQ(up->getChildAt(0)->x(), 5);
    auto down = std::dynamic_pointer_cast<DisplayObjectContainer>(simple->downState());
    ASSERT_NE(down, nullptr);
    ASSERT_EQ(down->numChildren(), 2);
    EXPECT_EQ(down->getChildAt(1)->x(), 2) << "the text box's origin moves the field";
    EXPECT_EQ(down->getChildAt(1)->y(), 3);
    // A state with no placements is null, while the hit state, with one, is built.
    EXPECT_EQ(simple->overState(), nullptr);
    EXPECT_NE(simple->hitTestState(), nullptr);

    auto picture = std::dynamic_pointer_cast<Bitmap>(SymbolInstantiator::instantiate(bitmap));
    ASSERT_NE(picture, nullptr);
    // The bitmap's local bounds take the symbol's width.
    EXPECT_EQ(picture->localBounds().width, 4);
}

TEST_F(ClassRegistryTest, ASymbolContainingItselfIsReportedNotRecursed)
{
    auto loop = clipSymbol("loop", 2);
    loop->editClip().placements.push_back(placement("loop", 1, 2, "again"));
    loop->editClip().placements.push_back(placement("box", 1, 2, "box"));
    addSymbol(loop);

    // The nested copy is reported and left out; the rest of the frame stands.
    LogCapture capture;
    // Building must not recurse endlessly: the nested copy is dropped with a logged error.
    auto clip = std::dynamic_pointer_cast<MovieClip>(SymbolInstantiator::instantiate(loop));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(capture.contains("Error: The symbol \"loop\" contains itself on its first frame."));
    EXPECT_EQ(clip->getChildByName("again"), nullptr);
    EXPECT_NE(clip->getChildByName("box"), nullptr);
}

TEST_F(ClassRegistryTest, AConstructorErrorIsReportedAndTheInstanceStays)
{
    struct Broken : MovieClip {
        // Throws from construct to check that placing survives a failing constructor.
        void construct() { throw Error("constructor fails"); }
    };
    ClassRegistry::instance().registerClass<Broken>("Broken");
    addSymbol(clipSymbol("broken", 1, "Broken"));
    auto holder = clipSymbol("holder", 1);
    holder->editClip().placements.push_back(placement("broken", 1, 1, "b"));

    LogCapture capture;
    auto clip = std::make_shared<MovieClip>();
    // setDefinition alone builds the holder's first frame, since the log is checked right after it
    // with no frame change.
    clip->setDefinition(holder);
    EXPECT_TRUE(capture.contains("Error: constructor fails"));
    // The error is logged, and the broken instance stays placed under its name.
    EXPECT_NE(clip->getChildByName("b"), nullptr);
}
