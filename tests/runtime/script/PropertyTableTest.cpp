/*
 * Checks the name tables through which each class serves its declared properties. Reads, writes
 * and hasProperty must agree with a list of expected names, and writes must run the declared
 * setter and convert the value. A subclass chains its own table onto its base's, and
 * declaredSetter returns a row only for writable declared names. everyClass builds one case per
 * class: a factory plus the expected names, composed from shared base lists by plus. Undeclared
 * names fall through to dynamic properties.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/StatusEvent.h"
#include "runtime/script/Array.h"
#include "runtime/script/Dictionary.h"
#include "runtime/timeline/MovieClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace runtime;

namespace {

// Names every display object is expected to declare; the container and sprite lists extend it.
const std::vector<std::string> displayObjectNames = { "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                                                      "name", "parent", "stage", "root", "loaderInfo", "width", "height" };

// Takes the base list by value, so each call returns a fresh list and the shared lists stay
// unchanged.
std::vector<std::string> plus(std::vector<std::string> names, std::initializer_list<std::string> more)
{
    names.insert(names.end(), more);
    return names;
}

struct ClassCase {
    const char* className;
    // A factory, so each class case gets a fresh instance.
    std::function<ObjectPtr()> make;
    std::vector<std::string> names;
};

// Sprite's list extends the container list, which extends the display object list; LoaderInfo and
// the events stand on lists of their own.
std::vector<ClassCase> everyClass()
{
    auto container = plus(displayObjectNames, { "numChildren" });
    auto sprite = plus(container, { "buttonMode" });
    std::vector<std::string> event = { "type", "bubbles", "cancelable", "eventPhase", "target", "currentTarget" };
    return {
        { "Shape", [] { return std::make_shared<Shape>(); }, displayObjectNames },
        { "Bitmap", [] { return std::make_shared<Bitmap>(); }, displayObjectNames },
        { "SimpleButton", [] { return std::make_shared<SimpleButton>(); }, displayObjectNames },
        { "TextField", [] { return std::make_shared<TextField>(); }, plus(displayObjectNames, { "text" }) },
        { "Sprite", [] { return std::make_shared<Sprite>(); }, sprite },
        { "MovieClip", [] { return std::make_shared<MovieClip>(); },
          plus(sprite, { "currentFrame", "totalFrames", "currentLabel", "isPlaying" }) },
        { "Stage", [] { return std::make_shared<Stage>(); },
          plus(container, { "displayState", "scaleMode", "align", "frameRate", "stageWidth", "stageHeight" }) },
        { "LoaderInfo", [] { return std::make_shared<LoaderInfo>(); }, { "bytesLoaded", "bytesTotal" } },
        { "Event", [] { return std::make_shared<Event>(Event::ENTER_FRAME); }, event },
        { "MouseEvent", [] { return std::make_shared<MouseEvent>(MouseEvent::CLICK); },
          plus(event, { "localX", "localY", "stageX", "stageY" }) },
        { "KeyboardEvent", [] { return std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN); }, plus(event, { "keyCode", "charCode" }) },
        { "StatusEvent", [] { return std::make_shared<StatusEvent>(StatusEvent::STATUS); }, plus(event, { "code", "level" }) },
    };
}

}

// Every name a class serves by getProperty is one hasProperty answers, and
// the class declares exactly the names listed here.
TEST(PropertyTable, HasPropertyAnswersEveryNameGetPropertyServes)
{
    for (const ClassCase& c : everyClass()) {
        SCOPED_TRACE(c.className);
        ObjectPtr object = c.make();
        for (const std::string& name : c.names) {
            EXPECT_TRUE(object->hasProperty(name)) << name;
            EXPECT_FALSE(object->getProperty(name).isUndefined()) << name;
        }
        // names() lists every declared name, the class's own and those of its bases.
        std::vector<std::string> declared = object->properties().names();
        EXPECT_EQ(std::set<std::string>(declared.begin(), declared.end()), std::set<std::string>(c.names.begin(), c.names.end()));
        // Comparing as sets hides duplicates, so the counts must match too.
        EXPECT_EQ(declared.size(), c.names.size()) << "a name is declared twice";

        // A name of a declared name's length, with its first, middle and
        // last letters, is still another name.
        for (const std::string& name : c.names) {
            // i runs over the inner positions except size / 2: for "alpha" that is 1 and 3, for
            // "name" only 1, and names under three letters get no variant.
            for (size_t i = 1; i + 1 < name.size(); ++i) {
                if (i == name.size() / 2)
                    continue;
                std::string other = name;
                other[i] = '_';
                EXPECT_FALSE(object->hasProperty(other)) << other;
                EXPECT_TRUE(object->getProperty(other).isUndefined()) << other;
            }
        }
        EXPECT_FALSE(object->hasProperty("noSuchName"));
        EXPECT_TRUE(object->getProperty("noSuchName").isUndefined());
        // An undeclared name that is written becomes a dynamic property and reads back.
        object->setProperty("noSuchName", Value(7));
        EXPECT_TRUE(object->hasProperty("noSuchName"));
        EXPECT_EQ(object->getProperty("noSuchName").toInt(), 7);
    }
}

TEST(PropertyTable, WritesGoThroughTheDeclaredSetter)
{
    auto clip = std::make_shared<MovieClip>();
    // Declared setters convert: the text "12.5" becomes the number 12.5 and the int 1 becomes
    // true.
    clip->setProperty("x", Value("12.5"));
    clip->setProperty("buttonMode", Value(1));
    clip->setProperty("rotation", Value(270));
    EXPECT_DOUBLE_EQ(clip->x(), 12.5);
    EXPECT_TRUE(clip->buttonMode());
    // The rotation setter normalizes the angle, so 270 reads back as -90.
    EXPECT_DOUBLE_EQ(clip->getProperty("rotation").toNumber(), -90);
    // No write created a dynamic property, so each one went through its declared row.
    EXPECT_EQ(clip->dynamicPropertyCount(), 0u);

    // A read-only name keeps serving its own value.
    clip->setProperty("numChildren", Value(5));
    // Writing the read-only name raises nothing here, and the read still gives the child count, 0.
    EXPECT_EQ(clip->getProperty("numChildren").toInt(), 0);
}

namespace {

// A class of a higher layer, like a game's document, with fields of its
// own reached by name.
class Scoreboard : public MovieClip {
public:
    // Returns the chained table, which the tests below show setProperty, getProperty and
    // hasProperty use for this class.
    const PropertyTable& properties() const override { return propertyTable(); }
    static const PropertyTable& propertyTable()
    {
        // The function-local static builds the table once; of<Scoreboard> lists these rows ahead
        // of MovieClip's table, which serves every name not listed here.
        static const PropertyTable table = PropertyTable::of<Scoreboard>(MovieClip::propertyTable(), {
            { "score", [](const Scoreboard& s) { return Value(s.score); }, [](Scoreboard& s, const Value& v) { s.score = v.toInt(); } },
            { "hero", [](const Scoreboard& s) { return s.hero ? Value(s.hero) : Value(Value::null); },
                      [](Scoreboard& s, const Value& v) { s.hero = coerce<MovieClip>(v.asObject()); } },
        });
        return table;
    }

    int32_t score = 0;
    MovieClipPtr hero;
};

}

TEST(PropertyTable, ASubclassAddsRowsAndFallsBackOnItsBases)
{
    auto board = std::make_shared<Scoreboard>();
    board->setProperty("score", Value(40));
    EXPECT_EQ(board->score, 40);
    EXPECT_EQ(board->getProperty("score").toInt(), 40);
    EXPECT_TRUE(board->getProperty("hero").isNull());
    EXPECT_THROW(board->setProperty("hero", Value(std::make_shared<Sprite>())), TypeError);

    // A base's declared name still writes the base field through the subclass table.
    board->setProperty("alpha", Value(0.5));
    EXPECT_DOUBLE_EQ(board->alpha(), 0.5);
    EXPECT_TRUE(board->hasProperty("currentFrame"));
    board->setProperty("lives", Value(3));
    EXPECT_EQ(board->getProperty("lives").toInt(), 3);
    // Only "lives" became dynamic; score and alpha went to their rows.
    EXPECT_EQ(board->dynamicPropertyCount(), 1u);

    std::vector<std::string> names = board->properties().names();
    // The subclass's own rows come first, and the inherited names such as "x" follow.
    EXPECT_EQ(names.front(), "score");
    EXPECT_NE(std::find(names.begin(), names.end(), "x"), names.end());
    // The added row belongs to Scoreboard's table only.
    EXPECT_FALSE(std::make_shared<MovieClip>()->hasProperty("score"));
}

TEST(PropertyTable, DeclaredSetterIsTheRowThatSetPropertyWritesThrough)
{
    struct Case {
        const char* what;
        ObjectPtr object;
        std::string_view name;
        bool declared;
    };
    auto array = Array::of({ Value(1) });
    // declaredSetter returns null for read-only, dynamic, array element, array length and
    // dictionary names. It returns a row only for a writable row of a class table, including a
    // base's row seen through a subclass.
    const Case cases[] = {
        { "declared, writable", std::make_shared<Shape>(), "x", true },
        { "a base's row in a subclass", std::make_shared<Scoreboard>(), "alpha", true },
        { "the subclass's own row", std::make_shared<Scoreboard>(), "score", true },
        { "read-only", std::make_shared<Shape>(), "parent", false },
        { "dynamic", std::make_shared<Object>(), "x", false },
        { "an Array's element", array, "0", false },
        { "an Array's length", array, "length", false },
        { "a Dictionary's entry", std::make_shared<Dictionary>(), "x", false },
    };
    for (const Case& c : cases) {
        const PropertyTable::Property* setter = c.object->declaredSetter(c.name);
        ASSERT_EQ(setter != nullptr, c.declared) << c.what;
        if (!setter)
            continue;
        // The returned row carries the name it was looked up by.
        EXPECT_EQ(setter->name, c.name) << c.what;
        // The row writes what setProperty would, and reads it back.
        setter->set(*c.object, Value("1"));
        EXPECT_EQ(c.object->getProperty(c.name).toNumber(), 1) << c.what;
        EXPECT_EQ(setter->get(*c.object).toNumber(), 1) << c.what;
        // A number written as a number (by the row's own number setter, or
        // through a Value for a row without one) ends as it does as a Value.
        for (double number : { -0.75, 1e300 }) {
            setter->setNumber(*c.object, number);
            Value direct = setter->get(*c.object);
            // Writing 3 first makes the Value write change the field, so a value left over from
            // setNumber cannot pass the compare.
            setter->set(*c.object, Value(int32_t { 3 }));
            setter->set(*c.object, Value(number));
            EXPECT_TRUE(direct.strictEquals(setter->get(*c.object))) << c.what << " " << number;
        }
        // Neither write path may fall back to a dynamic property.
        EXPECT_EQ(c.object->dynamicPropertyCount(), 0u) << c.what;
    }
}
