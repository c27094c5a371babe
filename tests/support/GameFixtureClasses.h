#pragma once

#include "game/GameSettings.h"
#include "game/zombie.h"

#include "runtime/events/MouseEvent.h"
#include "runtime/media/Navigation.h"
#include "runtime/media/URLRequest.h"
#include "runtime/script/Function.h"
#include "runtime/timeline/ClassRegistry.h"

// Short stand-ins for the animation file's intro, sponsor splash and menu
// symbols, bound to the game's test animation file
// (tests/game/fixture/game.anim.json). They move the document on as the
// real symbols do, at frames 10, 20 and 5 instead of 260, 588 and 17.
namespace fixture {

class Intro : public runtime::MovieClip {
public:
    void construct()
    {
        MovieClip::construct();
        addFrameScript(0, runtime::method<&Intro::frame1>(this), 9, runtime::method<&Intro::frame10>(this));
    }

private:
    void frame1() { runtime::checked(runtime::coerce<zombie>(root())->intro).play(); }
    void frame10()
    {
        stop();
        runtime::checked(runtime::coerce<MovieClip>(root())).gotoAndStop("demo");
    }
};

class Splash : public runtime::MovieClip {
public:
    void construct()
    {
        MovieClip::construct();
        addFrameScript(1, runtime::method<&Splash::frame2>(this), 19, runtime::method<&Splash::frame20>(this));
    }

private:
    void frame2()
    {
        auto area = runtime::getPropertyOf(runtime::Value(self<MovieClip>()), "bigkvad").as<runtime::EventDispatcher>();
        runtime::checked(area).addEventListener(runtime::MouseEvent::CLICK, runtime::method<&Splash::goplovmore2>(this));
    }
    void goplovmore2(runtime::MouseEvent&)
    {
        runtime::navigateToURL(std::make_shared<runtime::URLRequest>(GameSettings::current().portal()));
    }
    void frame20()
    {
        stop();
        runtime::checked(runtime::coerce<MovieClip>(root())).gotoAndStop("story");
    }
};

class Menu : public runtime::MovieClip {
public:
    void construct()
    {
        MovieClip::construct();
        addFrameScript(4, runtime::method<&Menu::frame5>(this));
    }

private:
    void frame5()
    {
        stop();
        runtime::checked(runtime::coerce<zombie>(root())).showall();
    }
};

// Stands on the document's "refresh" frame alone, so each entry into that
// frame makes a new one.
class RefreshProbe : public runtime::MovieClip {
public:
    static int& made()
    {
        static int count = 0;
        return count;
    }
    void construct()
    {
        MovieClip::construct();
        ++made();
    }
};

inline void registerClasses()
{
    auto& registry = runtime::ClassRegistry::instance();
    registry.registerClass<Intro>("fixture.Intro");
    registry.registerClass<Splash>("fixture.Splash");
    registry.registerClass<Menu>("fixture.Menu");
    registry.registerClass<RefreshProbe>("fixture.RefreshProbe");
}

}
