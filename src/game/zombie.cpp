/*
 * Runs the game as the document class: loading counter, menu, instructions, the lane-based play
 * loop and the wave and result panels. propertyTable exposes every field to script code, and
 * construct binds children and sets up the stage, sounds, tables and four lane markers. startgame
 * and gonext start an interval that calls run to spawn in a random lane. walkzombie files each
 * walking figure in its lane's placearr and obj lists, which findkeycode empties from the front
 * and walkandkill watches for a figure reaching hits. A cleared level leads to remove and
 * nextlevel; a loss leads to gameends and then play_again, which resets the shared state.
 */
#include "game/zombie.h"

#include "game/GameSettings.h"
#include "game/MyInterface.h"

#include "motion/Tween.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/media/Navigation.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/media/URLRequest.h"
#include "runtime/player/Timers.h"
#include "runtime/script/Function.h"
#include "runtime/script/Log.h"
#include "runtime/script/Math.h"
#include "runtime/timeline/ClassRegistry.h"

#include <array>

using runtime::Value;

namespace {

// A named child of a display object as script code reaches it
// (`ins.starts`): the null-reference error when the parent is null or the
// child is missing or of another kind.
template<typename T = runtime::DisplayObject>
std::shared_ptr<T> childOf(const runtime::ObjectPtr& parent, std::string_view name)
{
    // The property is looked up by name and cast to T; a null parent, a missing child or one of
    // another type all give null, which becomes the null-reference error instead of a crash on
    // use.
    auto child = runtime::getPropertyOf(Value(parent), name).as<T>();
    if (!child)
        runtime::throwNullReference();
    return child;
}

// The Number at an index of a table.
double entry(const runtime::ArrayPtr& table, int32_t index)
{
    // A negative index never reaches the table and reads as an empty value's Number, the same
    // result a missing entry gives. calc, for example, has entries 0 to 10, so level 11 reads past
    // it.
    if (index < 0)
        return runtime::Value().toNumber();
    return runtime::checked(table).get(static_cast<size_t>(index)).toNumber();
}

// An int field plus an amount as the runtime stores the sum back into
// the field: wrapped to 32 bits.
int32_t plus(int32_t field, int32_t amount)
{
    // The sum is done in double and converted back, so 2147483647 plus 1 comes out as -2147483648
    // rather than overflowing a C++ int.
    return runtime::numberToInt(static_cast<double>(field) + amount);
}

// The lane that a lane value names: the per-lane members are reached by
// the prefix followed by the value's text ("y" + lane), so only the texts
// "1" to "4" name one; any other value names none (0).
int32_t laneNamed(const Value& lane)
{
    // The lane is compared by its text, so 3 and "3" both give lane 3, while 3.5 ("3.5") or 13
    // give 0.
    const std::string text = lane.toString();
    return text.size() == 1 && text[0] >= '1' && text[0] <= '4' ? text[0] - '0' : 0;
}

// A field converted to and from a script value.
template<typename T>
Value toValue(const T& field)
{
    return Value(field);
}

template<typename T>
void assign(T& field, const Value& value)
{
    // Numeric and boolean fields take the runtime's conversion of the value; every other field is
    // a shared pointer and goes to the last branch.
    if constexpr (std::is_same_v<T, double>)
        field = value.toNumber();
    else if constexpr (std::is_same_v<T, int32_t>)
        field = value.toInt();
    else if constexpr (std::is_same_v<T, uint32_t>)
        field = value.toUint();
    else if constexpr (std::is_same_v<T, bool>)
        field = value.toBoolean();
    else {
        using Target = typename T::element_type;
        // Null or undefined clears the pointer instead of failing the cast.
        if (value.isNullish()) {
            field = nullptr;
            return;
        }
        auto converted = value.as<Target>();
        // A non-null value of the wrong class raises a type-coercion error naming the value's text
        // and the field's class, and leaves the field unchanged.
        if (!converted)
            runtime::throwTypeCoercion(value.toString(), runtime::classNameOf(typeid(Target)));
        field = converted;
    }
}

}

// The table is built once, on first call, as a function-local static. It extends MovieClip's table
// so inherited properties stay reachable, and each entry pairs a getter and a setter lambda for
// one field, with the setter converting through assign.
const runtime::PropertyTable& zombie::propertyTable()
{
    // Every field in declaration order; script code reaches them by name,
    // the per-lane ones by a composed name.
#define ZOMBIE_FIELD(member)                                                                 \
    {                                                                                        \
        #member, [](const zombie& z) { return toValue(z.member); },                          \
            [](zombie& z, const Value& v) { assign(z.member, v); }                           \
    }
    static const runtime::PropertyTable table = runtime::PropertyTable::of<zombie>(MovieClip::propertyTable(), {
        ZOMBIE_FIELD(loader_txt), ZOMBIE_FIELD(hero_mc), ZOMBIE_FIELD(logo_btn1), ZOMBIE_FIELD(ins),
        ZOMBIE_FIELD(wave_txt), ZOMBIE_FIELD(hits), ZOMBIE_FIELD(waves), ZOMBIE_FIELD(gamended),
        ZOMBIE_FIELD(logos), ZOMBIE_FIELD(mute_btn), ZOMBIE_FIELD(gameover), ZOMBIE_FIELD(round1),
        ZOMBIE_FIELD(round2), ZOMBIE_FIELD(person1), ZOMBIE_FIELD(eat), ZOMBIE_FIELD(round3),
        ZOMBIE_FIELD(person2), ZOMBIE_FIELD(more_btn), ZOMBIE_FIELD(highBtn), ZOMBIE_FIELD(round4),
        ZOMBIE_FIELD(person3), ZOMBIE_FIELD(play_btn), ZOMBIE_FIELD(points_txt), ZOMBIE_FIELD(person4),
        ZOMBIE_FIELD(logo_btn2), ZOMBIE_FIELD(percent), ZOMBIE_FIELD(percentPoint), ZOMBIE_FIELD(voiceVar),
        ZOMBIE_FIELD(total_bytes), ZOMBIE_FIELD(zvukzast), ZOMBIE_FIELD(gunsound), ZOMBIE_FIELD(intro),
        ZOMBIE_FIELD(hero_deads), ZOMBIE_FIELD(zombiecomes), ZOMBIE_FIELD(screams1), ZOMBIE_FIELD(screams2),
        ZOMBIE_FIELD(screams3), ZOMBIE_FIELD(screams4), ZOMBIE_FIELD(whoshs), ZOMBIE_FIELD(values),
        ZOMBIE_FIELD(position), ZOMBIE_FIELD(zombies_count), ZOMBIE_FIELD(pos), ZOMBIE_FIELD(xval),
        ZOMBIE_FIELD(yval), ZOMBIE_FIELD(zombiewalk), ZOMBIE_FIELD(shoots), ZOMBIE_FIELD(bloodsplats),
        ZOMBIE_FIELD(zombiesound), ZOMBIE_FIELD(Path1), ZOMBIE_FIELD(Path2), ZOMBIE_FIELD(Path3),
        ZOMBIE_FIELD(my_menu), ZOMBIE_FIELD(context_menu), ZOMBIE_FIELD(Path4), ZOMBIE_FIELD(y1),
        ZOMBIE_FIELD(y2), ZOMBIE_FIELD(y3), ZOMBIE_FIELD(y4), ZOMBIE_FIELD(id), ZOMBIE_FIELD(level),
        ZOMBIE_FIELD(finalx), ZOMBIE_FIELD(finaly), ZOMBIE_FIELD(wave), ZOMBIE_FIELD(points),
        ZOMBIE_FIELD(angles), ZOMBIE_FIELD(checks), ZOMBIE_FIELD(places), ZOMBIE_FIELD(calc),
        ZOMBIE_FIELD(point), ZOMBIE_FIELD(levelplace), ZOMBIE_FIELD(time_durations),
        ZOMBIE_FIELD(random_val), ZOMBIE_FIELD(xpos), ZOMBIE_FIELD(ypos), ZOMBIE_FIELD(placeprop),
        ZOMBIE_FIELD(placearr1), ZOMBIE_FIELD(placearr2), ZOMBIE_FIELD(placearr3), ZOMBIE_FIELD(placearr4),
        ZOMBIE_FIELD(gameended), ZOMBIE_FIELD(obj1), ZOMBIE_FIELD(supbul), ZOMBIE_FIELD(obj2),
        ZOMBIE_FIELD(obj3), ZOMBIE_FIELD(obj4), ZOMBIE_FIELD(indexs),
    });
#undef ZOMBIE_FIELD
    return table;
}

// Runs the base setup first, then binds each named timeline child to the field of the same name,
// so later code reaches the children through those fields.
void zombie::construct()
{
    MovieClip::construct();
    declareChild("loader_txt", loader_txt);
    declareChild("hero_mc", hero_mc);
    declareChild("logo_btn1", logo_btn1);
    declareChild("ins", ins);
    declareChild("wave_txt", wave_txt);
    declareChild("hits", hits);
    declareChild("waves", waves);
    declareChild("gamended", gamended);
    declareChild("logos", logos);
    declareChild("mute_btn", mute_btn);
    declareChild("gameover", gameover);
    declareChild("round1", round1);
    declareChild("round2", round2);
    declareChild("person1", person1);
    declareChild("eat", eat);
    declareChild("round3", round3);
    declareChild("person2", person2);
    declareChild("more_btn", more_btn);
    declareChild("highBtn", highBtn);
    declareChild("round4", round4);
    declareChild("person3", person3);
    declareChild("play_btn", play_btn);
    declareChild("points_txt", points_txt);
    declareChild("person4", person4);
    declareChild("logo_btn2", logo_btn2);

    // The stage is set to full screen, stretched with EXACT_FIT and aligned top-left; stage() is
    // checked here, so construct expects the document to be on a stage already.
    runtime::Stage& theStage = runtime::checked(stage());
    theStage.setDisplayState(runtime::StageDisplayState::FULL_SCREEN);
    theStage.setScaleMode(runtime::StageScaleMode::EXACT_FIT);
    theStage.setAlign(runtime::StageAlign::TOP_LEFT);

    // MyInterface is handed the stage and an ad position here; the rest of the game only calls its
    // keyboard, score and more-games methods.
    MyInterface::instance()->myStage(theStage.self<runtime::Stage>());
    MyInterface::instance()->setAdPos(MyInterface::CT);

    bloodsplats = runtime::make<bloodsplat>();
    zombiesound = runtime::make<zombie1>();

    my_menu = runtime::make<runtime::ContextMenu>();
    context_menu = runtime::make<runtime::ContextMenuItem>("Plimworks");

    // Tables indexed by level or by lane keep a placeholder at index 0, so level 1 and lane 1 both
    // read index 1.
    angles = runtime::Array::of({ 0, 10, 20, 30, 40, 50, 60, 70, 80, 90 });
    // places is the lane pool that run draws from; its index 0 is never drawn.
    places = runtime::Array::of({ 0, 1, 2, 3, 4 });
    // Per level, calc is the spawn count, point the running points total that ends the level, and
    // time_durations the spawn interval in ms. For example, 20 kills at 100 each take level 1 from
    // 0 to 2000, and level 6's 30 kills go from 10000 to 13000.
    calc = runtime::Array::of({ 0, 20, 20, 20, 20, 20, 30, 30, 30, 30, 30 });
    point = runtime::Array::of({ 0, 2000, 4000, 6000, 8000, 10000, 13000, 16000, 19000, 22000, 25000 });
    levelplace = runtime::Array::of({ 0, 352.7, 408.3, 463.8, 500.8 });
    time_durations = runtime::Array::of({ 0, 900, 850, 800, 800, 750, 700, 650, 600, 400, 400 });
    // Hero position per lane, read by placeHero.
    xpos = runtime::Array::of({ 0, 720, 708.8, 696, 680 });
    ypos = runtime::Array::of({ 0, 185.6, 251.2, 331, 384 });
    placeprop = runtime::Array::of({ 0, "one", "two", "three", "four" });
    // One pair of lists per lane: placearrN holds the value walkzombie was given and objN the
    // figure. Both are pushed together, so index 0 of each refers to the lane's oldest figure.
    placearr1 = std::make_shared<runtime::Array>();
    placearr2 = std::make_shared<runtime::Array>();
    placearr3 = std::make_shared<runtime::Array>();
    placearr4 = std::make_shared<runtime::Array>();
    obj1 = std::make_shared<runtime::Array>();
    obj2 = std::make_shared<runtime::Array>();
    obj3 = std::make_shared<runtime::Array>();
    obj4 = std::make_shared<runtime::Array>();

    // Scripts for the document's first three frames: frame4 runs at index 0, frame5 at 1 and
    // frame6 at 2.
    addFrameScript(0, runtime::method<&zombie::frame4>(this), 1, runtime::method<&zombie::frame5>(this), 2,
                   runtime::method<&zombie::frame6>(this));

    my_menu->hideBuiltInItems();

    // Each lane's marker is made, put on the stage out of sight and its
    // index noted before the next lane's is made.
    auto addMarker = [this](const runtime::DisplayObjectPtr& marker) {
        runtime::checked(stage()).addChild(marker);
        marker->setX(-500);
        indexs = runtime::checked(stage()).getChildIndex(*marker);
    };
    addMarker(y1 = runtime::create<yel1>());
    addMarker(y2 = runtime::create<yel2>());
    addMarker(y3 = runtime::create<yel3>());
    addMarker(y4 = runtime::create<yel4>());
}

// Opens the portal page in a new window through the "_blank" target.
void zombie::visitSite(runtime::Event&)
{
    runtime::navigateToURL(std::make_shared<runtime::URLRequest>(GameSettings::current().portal()), "_blank");
}

void zombie::showProgress(runtime::Event&)
{
    auto info = runtime::checked(root()).loaderInfo();
    // percent is the loaded share as a whole number; for example, 30000 of 120000 bytes gives 25.
    // total_bytes is the divisor, so it must hold the full size before this listener runs.
    percent = runtime::Math::round(runtime::checked(info).bytesLoaded() / total_bytes * 100);
    // percentPoint climbs by at most 1 per frame toward percent, so the counter counts up even
    // when loading jumps: a jump straight to 100 still shows 100 frames of counting.
    if (percentPoint < percent)
        ++percentPoint;
    runtime::trace("percents=" + Value(percentPoint).toString());
    runtime::checked(loader_txt).setText(Value(percentPoint).toString() + "%");
    // Completion needs the displayed counter, not just the load, to reach 100. voiceVar makes the
    // handover happen once: the listener is removed and sarartgaems runs 500 ms later.
    if (percent >= 100 && percentPoint > 99 && !voiceVar) {
        voiceVar = true;
        removeEventListener(runtime::Event::ENTER_FRAME, runtime::method<&zombie::showProgress>(this));
        runtime::trace("LOADING COMPLETE");
        runtime::setTimeout(runtime::method<&zombie::sarartgaems>(this), 500);
    }
}

void zombie::sarartgaems()
{
    gotoAndPlay("gamelogo");
}

void zombie::showall()
{
    // The listener captures a weak pointer, so play_btn does not keep the document alive, and a
    // press does nothing once the document is gone.
    std::weak_ptr<zombie> document = self<zombie>();
    auto playgame = runtime::closure([document] {
        if (auto self = document.lock())
            self->gotoAndStop("gamepage");
    });
    // The three buttons are moved into view by x before being wired: play acts on MOUSE_DOWN and
    // goes to "gamepage", while the other two act on CLICK.
    runtime::checked(play_btn).setX(594.3);
    runtime::checked(more_btn).setX(649.9);
    runtime::checked(highBtn).setX(666.1);
    play_btn->addEventListener(runtime::MouseEvent::MOUSE_DOWN, playgame);
    more_btn->addEventListener(runtime::MouseEvent::CLICK, runtime::method<&zombie::playmore>(this));
    highBtn->addEventListener(runtime::MouseEvent::CLICK, runtime::method<&zombie::highFun>(this));
}

void zombie::highFun(runtime::MouseEvent&)
{
    runtime::trace("排行榜");
    MyInterface::instance()->highScore();
}

void zombie::moregames(runtime::MouseEvent&)
{
    runtime::trace("moregames");
}

void zombie::clicktostart()
{
    // Called when the ins slide-in from frame5 completes, so the start button answers only once
    // the panel is in place.
    childOf(ins, "starts")->addEventListener(runtime::MouseEvent::MOUSE_DOWN, runtime::method<&zombie::gamestart>(this));
}

void zombie::gamestart(runtime::MouseEvent&)
{
    runtime::trace("显示键盘0");
    MyInterface::instance()->showKeyBord();
    // ins slides off to x -500, and startgame runs only when that tween completes. The listener is
    // removed at once so more presses during the slide cannot start a second game.
    slide(ins, -500, runtime::method<&zombie::clicktostarts>(this));
    childOf(ins, "starts")->removeEventListener(runtime::MouseEvent::MOUSE_DOWN, runtime::method<&zombie::gamestart>(this));
}

void zombie::clicktostarts()
{
    startgame();
}

void zombie::listenKey(runtime::KeyboardEvent& e)
{
    // Key codes 77 and 109 toggle sound; this listener is on the stage from frame5 onward,
    // alongside findkeycode during play.
    if (e.keyCode() == 77 || e.keyCode() == 109)
        muteFunction();
}

void zombie::mutefusncall(runtime::MouseEvent&)
{
    muteFunction();
}

void zombie::muteFunction()
{
    // mute_btn's frame is the sound flag that soundOn reads. Muting also stops every sound already
    // playing, while unmuting restarts nothing and only affects later plays.
    if (runtime::checked(mute_btn).currentFrame() == 1) {
        mute_btn->gotoAndStop(2);
        runtime::SoundMixer::stopAll();
    } else {
        mute_btn->gotoAndStop(1);
    }
}

void zombie::startgame()
{
    // The wave panel's moregames button is hooked to playmore at each game start.
    childOf(waves, "moregames")->addEventListener(runtime::MouseEvent::CLICK, runtime::method<&zombie::playmore>(this));
    // The spawn interval uses the level's duration (900 ms at level 1), and its id is kept so
    // remove can clear it.
    id = static_cast<int32_t>(runtime::setInterval(runtime::method<&zombie::run>(this), entry(time_durations, level)));
    // Lane and shooting keys work only from here until remove, or until the empty-lane shot below
    // removes this listener.
    runtime::checked(stage()).addEventListener(runtime::KeyboardEvent::KEY_DOWN, runtime::method<&zombie::findkeycode>(this));
}

void zombie::findkeycode(runtime::KeyboardEvent& e)
{
    // pos is the hero's lane, clamped to 1..4: code 38 moves it toward lane 1 and 40 toward lane
    // 4. placeHero runs even when the clamp left pos unchanged.
    switch (e.keyCode()) {
    case 38:
        if (pos > 1)
            --pos;
        placeHero();
        break;
    case 40:
        if (pos < 4)
            ++pos;
        placeHero();
        break;
    case 32: {
        // supbul records the lane fired into, which is the hero's current lane.
        supbul = pos;
        if (soundOn())
            runtime::checked(gunsound).play();
        // Both the hero and its fire child replay from frame 2 on every shot.
        childOf<runtime::MovieClip>(hero_mc, "fire")->gotoAndPlay(2);
        hero_mc->gotoAndPlay(2);
        runtime::ArrayPtr* lanePlaces = placearr(pos);
        runtime::ArrayPtr* laneFigures = obj(pos);
        // These lookups return null only for a lane outside 1..4, which the clamping above keeps
        // pos out of.
        if (!lanePlaces || !laneFigures)
            runtime::throwNullReference();
        // Emptiness is judged by placearr; the parallel obj list is tested separately below, and
        // when only obj is empty the shot does nothing.
        if (runtime::checked(*lanePlaces).get(0).isUndefined()) {
            // A shot into an empty lane: the lane's person screams and the
            // keys stay locked for the rest of the game.
            runtime::checked(person(supbul)).gotoAndPlay(40);
            if (soundOn())
                runtime::checked(screams(supbul)).play();
            hero_mc->gotoAndStop(14);
            runtime::checked(stage()).removeEventListener(runtime::KeyboardEvent::KEY_DOWN,
                                                          runtime::method<&zombie::findkeycode>(this));
            break;
        }
        Value first = runtime::checked(*laneFigures).get(0);
        if (first.isUndefined())
            break;
        auto figure = first.as<runtime::DisplayObject>();
        if (!figure)
            runtime::throwNullReference();
        // checks counts hits. The shoot effect is drawn mirrored at 0.3 scale, 30 px above the
        // figure, and takes itself off at its frame 15.
        checks = plus(checks, 1);
        shoots = runtime::create<shoot>();
        addChild(shoots);
        shoots->setScaleX(-0.3);
        shoots->setScaleY(0.3);
        shoots->gotoAndPlay(2);
        shoots->setX(figure->x());
        shoots->setY(figure->y() - 30);
        runtime::Stage& theStage = runtime::checked(stage());
        // The figure leaves the stage and loses its walker only if it is still on the stage;
        // either way it is dropped from both lane lists below.
        if (theStage.contains(figure.get())) {
            theStage.removeChild(figure);
            figure->removeEventListener(runtime::Event::ENTER_FRAME, runtime::method<&zombie::walkandkill>(this));
        }
        points = plus(points, 100);
        runtime::checked(points_txt).setText(Value(points).toString());
        (*laneFigures)->splice(0, 1);
        (*lanePlaces)->splice(0, 1);
        // Points move in steps of 100 and the targets are multiples of 100, so the equality is met
        // exactly; for example, the 20th hit of level 1 gives 2000. remove stops spawning and
        // walking, and nextlevel follows 500 ms later.
        if (points == entry(point, level)) {
            remove();
            runtime::setTimeout(runtime::method<&zombie::nextlevel>(this), 500);
        }
        if (soundOn())
            runtime::checked(bloodsplats).play(2, 0);
        break;
    }
    default:
        break;
    }
}

void zombie::run()
{
    // Only a count below the level's entry spawns (a level without an
    // entry has NaN there, and nothing is below NaN).
    if (!(zombies_count < entry(calc, level)))
        return;
    // Every third spawn (counts 3, 6, 9 and so on) plays the zombie-coming sound when sound is on.
    ++zombies_count;
    if (zombies_count % 3 == 0 && soundOn())
        runtime::checked(zombiecomes).play();
    // r is a second, independent lane in 1..4: random*4 lies in [0, 4), so its int part is 0 to 3.
    // From level 4 it picks the path's x from levelplace.
    const int32_t r = runtime::numberToInt(runtime::Math::random() * 4) + 1;
    runtime::Array& pool = runtime::checked(places);
    // The draw skips index 0. With pool [0, 3, 1] the length is 3, random*2 truncates to 0 or 1,
    // and i is 1 or 2. The drawn lane is spliced out, and once only the placeholder is left the
    // pool is refilled, so each block of four spawns uses each lane once.
    const int32_t i = runtime::numberToInt(runtime::Math::random() * (pool.length() - 1.0)) + 1;
    runtime::trace("rans", i);
    random_val = pool.get(static_cast<size_t>(i)).toInt();
    runtime::trace("places", places);
    pool.splice(i, 1);
    if (pool.length() == 1)
        pool.push({ 1, 2, 3, 4 });

    // The lane's path clip; the clip hands its zombie over at its frame 11.
    struct Start {
        double x;
        double y;
    };
    // Start point of each lane's path, with index 0 unused; lane 3 starts at (244.3, 422.0).
    static constexpr std::array<Start, 5> starts { { { 0, 0 }, { 352.7, 284.3 }, { 302.7, 344.8 }, { 244.3, 422.0 }, { 185.4, 486.7 } } };
    runtime::MovieClipPtr path;
    switch (random_val) {
    case 1:
        path = Path1 = runtime::create<path1>();
        break;
    case 2:
        path = Path2 = runtime::create<path2>();
        break;
    case 3:
        path = Path3 = runtime::create<path3>();
        break;
    case 4:
        path = Path4 = runtime::create<path4>();
        break;
    default:
        // A lane outside 1 to 4 has no path class.
        runtime::throwNullReference();
    }
    addChild(path);
    // The negative x scale mirrors the path clip, which plays from frame 2.
    path->setScaleX(-0.318);
    path->setScaleY(0.318);
    path->gotoAndPlay(2);
    path->setX(starts[static_cast<size_t>(random_val)].x);
    path->setY(starts[static_cast<size_t>(random_val)].y);
    // From level 4 the start x is replaced: lane 2 with r of 4 starts at x 500.8, y 344.8.
    if (level >= 4)
        path->setX(entry(levelplace, r));
}

// Takes a figure's position, its lane and a value to file for it; the lane is matched by its text
// through laneNamed.
void zombie::walkzombie(const Value& x, const Value& y, const Value& lane, const Value& entryValue)
{
    zombiewalk = runtime::create<zombie_walk>();
    const int32_t n = laneNamed(lane);
    runtime::MovieClipPtr marker = laneMarker(n);
    runtime::Stage& theStage = runtime::checked(stage());
    // The figure is inserted at its lane marker's index, just beneath the marker, so it draws
    // above the figures and markers of lower-numbered lanes.
    theStage.addChildAt(zombiewalk, theStage.getChildIndex(runtime::checked(marker)));
    zombiewalk->setScaleX(0.36);
    zombiewalk->setScaleY(0.36);
    zombiewalk->setX(x.toNumber());
    zombiewalk->setY(y.toNumber());
    // Both lane lists get the new entry at the back, keeping them parallel for findkeycode, which
    // takes from the front.
    runtime::checked(runtime::checked(placearr(n))).push(entryValue);
    runtime::checked(runtime::checked(obj(n))).push(Value(zombiewalk));
    // Once the game has ended, new figures are still placed and filed but never walk; vary is a
    // random number in [5, 11).
    if (!gameended) {
        zombiewalk->setProperty("vary", runtime::Math::random() * 6 + 5);
        zombiewalk->addEventListener(runtime::Event::ENTER_FRAME, runtime::method<&zombie::walkandkill>(this));
    }
}

void zombie::walkandkill(runtime::Event& e)
{
    // The moving figure is the event's current target, so one handler serves every figure.
    auto figure = std::dynamic_pointer_cast<runtime::DisplayObject>(e.currentTarget());
    if (!figure)
        runtime::throwNullReference();
    // Pixels per frame by level: 4 for levels 1 to 6, 5 for 7 to 9 and 6 for 10; any other level
    // leaves the figure still.
    double step = 0;
    if (level >= 1 && level <= 6)
        step = 4;
    else if (level >= 7 && level <= 9)
        step = 5;
    else if (level == 10)
        step = 6;
    figure->setX(figure->x() + step);
    // Touching hits loses the game. gameended is set before gameends, so figures filed afterwards
    // stay still, and the figure's int-truncated position is where eat plays.
    if (figure->hitTestObject(runtime::checked(hits))) {
        gameended = true;
        finalx = runtime::numberToInt(figure->x());
        finaly = runtime::numberToInt(figure->y());
        gameends();
        figure->removeEventListener(runtime::Event::ENTER_FRAME, runtime::method<&zombie::walkandkill>(this));
        figure->setVisible(false);
        // remove stops all spawning and walking but leaves the figures on stage until play_again
        // clears them.
        remove();
    }
}

void zombie::remove()
{
    // Clearing the interval and zeroing zombies_count lets the next setInterval count the level's
    // spawns from 0.
    runtime::clearInterval(static_cast<uint32_t>(id));
    zombies_count = 0;
    runtime::checked(stage()).removeEventListener(runtime::KeyboardEvent::KEY_DOWN, runtime::method<&zombie::findkeycode>(this));
    auto walker = runtime::method<&zombie::walkandkill>(this);
    // Walkers are removed from every figure in all four lane lists; the figures stay where they
    // are.
    for (int32_t lane = 1; lane <= 4; ++lane) {
        runtime::ArrayPtr figures = *obj(lane);
        for (const Value& figure : runtime::checked(figures).elements())
            runtime::checked(figure.as<runtime::EventDispatcher>()).removeEventListener(runtime::Event::ENTER_FRAME, walker);
    }
}

void zombie::gameends()
{
    runtime::trace("取消键盘显示2");
    MyInterface::instance()->showKeyBord();
    MyInterface::instance()->hidKeyBord();
    runtime::checked(hero_mc).setVisible(false);
    // The bite animation is placed 40 px right of where the zombie touched hits and starts from
    // frame 2; the results come up 5000 ms later.
    runtime::checked(eat).setX(finalx + 40.0);
    eat->setY(finaly);
    if (soundOn())
        runtime::checked(hero_deads).play();
    eat->gotoAndPlay(2);
    runtime::setTimeout(runtime::method<&zombie::play_again>(this), 5000);
}

void zombie::subFun(runtime::MouseEvent&)
{
    // The submitted score is read back from the text in gamended.texts and converted to int, not
    // taken from points.
    const int32_t score = Value(childOf<runtime::TextField>(gamended, "texts")->text()).toInt();
    runtime::trace("提交分数:" + Value(score).toString());
    MyInterface::instance()->submitScore(score);
}

void zombie::play_again()
{
    std::weak_ptr<zombie> document = self<zombie>();
    // Like showall's listener, newgame holds the document weakly; it moves the panel back off
    // screen before going to "refresh".
    auto playnew = runtime::closure([document] {
        auto self = document.lock();
        if (!self)
            return;
        runtime::checked(self->gamended).setX(-386.2);
        self->gotoAndStop("refresh");
    });
    // The results panel is shown at x 386.2 with the final points, and its three buttons get their
    // listeners on each call.
    runtime::checked(gamended).setX(386.2);
    childOf<runtime::TextField>(gamended, "texts")->setText(Value(points).toString());
    childOf(gamended, "newgame")->addEventListener(runtime::MouseEvent::MOUSE_DOWN, playnew);
    childOf(gamended, "moregames")->addEventListener(runtime::MouseEvent::CLICK, runtime::method<&zombie::playmore>(this));
    childOf(gamended, "subBtn")->addEventListener(runtime::MouseEvent::CLICK, runtime::method<&zombie::subFun>(this));

    // The game state returns to its starting values: level, wave and pos 1, points 0 and gameended
    // false, so the next startgame begins at level 1.
    values = 0;
    position = 0;
    zombies_count = 0;
    pos = 1;
    xval = 0;
    yval = 0;
    gameended = false;
    level = 1;
    finalx = 1;
    finaly = 1;
    wave = 1;
    points = 0;

    // splice(0) empties each list.
    for (int32_t lane = 1; lane <= 4; ++lane)
        runtime::checked(*placearr(lane)).splice(0);
    runtime::Stage& theStage = runtime::checked(stage());
    for (int32_t lane = 1; lane <= 4; ++lane) {
        // A copy of the list: removing a figure from the stage runs no
        // script, but the list is walked from a stable snapshot anyway.
        const std::vector<Value> figures = runtime::checked(*obj(lane)).elements();
        for (const Value& value : figures) {
            auto figure = value.as<runtime::DisplayObject>();
            // Shot figures are already out of the lists; the remaining ones, including the hidden
            // one that reached hits, are removed from the stage if still on it.
            if (figure && theStage.contains(figure.get()))
                theStage.removeChild(figure);
        }
    }
    // The obj lists are cleared only after the stage pass above, which reads them.
    for (int32_t lane = 1; lane <= 4; ++lane)
        runtime::checked(*obj(lane)).splice(0);
}

void zombie::playmore(runtime::MouseEvent&)
{
    runtime::trace("更多游戏");
    MyInterface::instance()->moreGame();
}

void zombie::nextlevel()
{
    // Levels 1 to 9 show the wave panel between levels; after level 10 the game ends on the
    // results panel through play_again.
    if (level <= 9) {
        std::weak_ptr<zombie> document = self<zombie>();
        auto presscon = runtime::closure([document] {
            auto self = document.lock();
            if (!self)
                return;
            // continuegame takes itself off the button, so it reaches its
            // own Function object through a weak cell.
            auto cell = std::make_shared<std::weak_ptr<runtime::Function>>();
            auto continuegame = runtime::closure([document, cell] {
                auto self = document.lock();
                auto me = cell->lock();
                if (!self || !me)
                    return;
                auto continues = childOf(self->waves, "continues");
                // buttonMode is switched off and the listener removed before sliding, so a second
                // press cannot trigger another gonext.
                runtime::setPropertyOf(Value(continues), "buttonMode", false);
                continues->removeEventListener(runtime::MouseEvent::MOUSE_DOWN, me);
                // Once the panel has slid out to -392.35, the next level starts in gonext.
                self->slide(self->waves, -392.35, runtime::method<&zombie::gonext>(self));
                runtime::trace("显示键盘");
                MyInterface::instance()->showKeyBord();
            });
            *cell = continuegame;
            auto continues = childOf(self->waves, "continues");
            runtime::setPropertyOf(Value(continues), "buttonMode", true);
            continues->addEventListener(runtime::MouseEvent::MOUSE_DOWN, continuegame);
        });
        // The panel shows the wave just cleared, and gamended.texts also gets the current points.
        childOf<runtime::TextField>(waves, "wave_txt")->setText(Value(wave).toString());
        childOf<runtime::TextField>(gamended, "texts")->setText(Value(points).toString());
        // The panel slides in to x 392.35; only when that tween ends does the continue button
        // become live.
        slide(waves, 392.35, presscon);
    } else {
        play_again();
    }
    runtime::trace("取消键盘显示");
    // The keyboard is hidden in both branches.
    MyInterface::instance()->hidKeyBord();
}

void zombie::gonext()
{
    // wave and level advance together; at level 2 spawns come every 850 ms.
    wave = plus(wave, 1);
    level = plus(level, 1);
    runtime::checked(wave_txt).setText(Value(wave).toString());
    gameended = false;
    // The panel is placed at -394.7 directly, just past the tween's end point.
    runtime::checked(waves).setX(-394.7);
    id = static_cast<int32_t>(runtime::setInterval(runtime::method<&zombie::run>(this), entry(time_durations, level)));
    runtime::checked(stage()).addEventListener(runtime::KeyboardEvent::KEY_DOWN, runtime::method<&zombie::findkeycode>(this));
}

void zombie::frame4()
{
    // The root timeline stops on its first frame, and the game's sound objects are created here.
    stop();
    // The frame rate sets walkandkill's pace: 4 px per frame at 30 frames per second is 120 px per
    // second.
    runtime::checked(stage()).setFrameRate(30);
    gunsound = runtime::make<gun>();
    intro = runtime::make<introbg>();
    hero_deads = runtime::make<hero_dead>();
    zombiecomes = runtime::make<zombiecome>();
    screams1 = runtime::make<scream1>();
    screams2 = runtime::make<scream2>();
    screams3 = runtime::make<scream3>();
    screams4 = runtime::make<scream4>();
    whoshs = runtime::make<whosh>();
}

void zombie::frame5()
{
    // The instructions panel slides in to x 397.8 and clicktostart wires its button when the slide
    // finishes; the mute button starts on frame 1, which means sound on.
    slide(ins, 397.8, runtime::method<&zombie::clicktostart>(this));
    runtime::checked(mute_btn).gotoAndStop(1);
    mute_btn->setButtonMode(true);
    mute_btn->addEventListener(runtime::MouseEvent::CLICK, runtime::method<&zombie::mutefusncall>(this));
    runtime::checked(stage()).addEventListener(runtime::KeyboardEvent::KEY_DOWN, runtime::method<&zombie::listenKey>(this));
}

void zombie::frame6()
{
    gotoAndStop("gamepage");
}

bool zombie::soundOn() const
{
    // Sound is on while mute_btn shows frame 1; each sound this class plays checks this first.
    return runtime::checked(mute_btn).currentFrame() == 1;
}

// Returns the address of the lane's field, so callers can use the list through it; any lane
// outside 1..4 gives nullptr.
runtime::ArrayPtr* zombie::placearr(int32_t lane)
{
    switch (lane) {
    case 1:
        return &placearr1;
    case 2:
        return &placearr2;
    case 3:
        return &placearr3;
    case 4:
        return &placearr4;
    default:
        return nullptr;
    }
}

// Uses the same lane mapping for the figure lists, again nullptr outside 1..4.
runtime::ArrayPtr* zombie::obj(int32_t lane)
{
    switch (lane) {
    case 1:
        return &obj1;
    case 2:
        return &obj2;
    case 3:
        return &obj3;
    case 4:
        return &obj4;
    default:
        return nullptr;
    }
}

// The marker, person and scream lookups share this mapping and return null outside 1..4.
runtime::MovieClipPtr zombie::laneMarker(int32_t lane) const
{
    switch (lane) {
    case 1:
        return y1;
    case 2:
        return y2;
    case 3:
        return y3;
    case 4:
        return y4;
    default:
        return nullptr;
    }
}

runtime::MovieClipPtr zombie::person(int32_t lane) const
{
    switch (lane) {
    case 1:
        return person1;
    case 2:
        return person2;
    case 3:
        return person3;
    case 4:
        return person4;
    default:
        return nullptr;
    }
}

runtime::SoundPtr zombie::screams(int32_t lane) const
{
    switch (lane) {
    case 1:
        return screams1;
    case 2:
        return screams2;
    case 3:
        return screams3;
    case 4:
        return screams4;
    default:
        return nullptr;
    }
}

void zombie::placeHero()
{
    // The hero is placed from xpos and ypos by pos; lane 3 puts it at (696, 331).
    runtime::checked(hero_mc).setX(entry(xpos, pos));
    hero_mc->setY(entry(ypos, pos));
}

void zombie::slide(const runtime::MovieClipPtr& panel, double x, const runtime::FunctionPtr& onComplete)
{
    // Tweens the panel's x to the target over a duration of 0.5 and calls onComplete when the
    // tween finishes.
    auto vars = std::make_shared<runtime::Object>();
    vars->setProperty("x", x);
    vars->setProperty("onComplete", Value(onComplete));
    motion::Tween::to(Value(panel), 0.5, vars);
}
