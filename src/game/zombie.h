#pragma once

#include "game/bloodsplat.h"
#include "game/gun.h"
#include "game/hero_dead.h"
#include "game/introbg.h"
#include "game/path1.h"
#include "game/path2.h"
#include "game/path3.h"
#include "game/path4.h"
#include "game/scream1.h"
#include "game/scream2.h"
#include "game/scream3.h"
#include "game/scream4.h"
#include "game/shoot.h"
#include "game/whosh.h"
#include "game/yel1.h"
#include "game/yel2.h"
#include "game/yel3.h"
#include "game/yel4.h"
#include "game/zombie1.h"
#include "game/zombie_walk.h"
#include "game/zombiecome.h"

#include "runtime/display/ContextMenu.h"
#include "runtime/display/ContextMenuItem.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/script/Array.h"
#include "runtime/timeline/MovieClip.h"

#include <cstdint>
#include <limits>
#include <memory>

// The document class: the main timeline and the whole state of the game.
// It holds the screens' timeline instances, the sounds, the level and lane
// tables, the lanes' queues of walking zombies, the score and the timers,
// and every game method: start-up and the screen flow, wave play, game
// over and the result panel.
//
// Every field is also reachable by its name (the property table), the
// per-lane ones by a composed name ("obj" + n).
class zombie : public runtime::MovieClip {
public:
    std::string className() const override { return "zombie"; }

    // The timeline instances, filled while they are on the current frame.
    runtime::TextFieldPtr loader_txt;
    runtime::MovieClipPtr hero_mc;
    std::shared_ptr<runtime::SimpleButton> logo_btn1;
    runtime::MovieClipPtr ins;
    runtime::TextFieldPtr wave_txt;
    runtime::MovieClipPtr hits;
    runtime::MovieClipPtr waves;
    runtime::MovieClipPtr gamended;
    runtime::MovieClipPtr logos;
    runtime::MovieClipPtr mute_btn;
    runtime::MovieClipPtr gameover;
    std::shared_ptr<yel1> round1;
    std::shared_ptr<yel2> round2;
    runtime::MovieClipPtr person1;
    runtime::MovieClipPtr eat;
    std::shared_ptr<yel3> round3;
    runtime::MovieClipPtr person2;
    std::shared_ptr<runtime::SimpleButton> more_btn;
    std::shared_ptr<runtime::SimpleButton> highBtn;
    std::shared_ptr<yel4> round4;
    runtime::MovieClipPtr person3;
    std::shared_ptr<runtime::SimpleButton> play_btn;
    runtime::TextFieldPtr points_txt;
    runtime::MovieClipPtr person4;
    std::shared_ptr<runtime::SimpleButton> logo_btn2;

    double percent = std::numeric_limits<double>::quiet_NaN();
    uint32_t percentPoint = 0;
    bool voiceVar = false;
    double total_bytes = std::numeric_limits<double>::quiet_NaN();
    runtime::SoundPtr zvukzast;
    std::shared_ptr<gun> gunsound;
    std::shared_ptr<introbg> intro;
    std::shared_ptr<hero_dead> hero_deads;
    std::shared_ptr<zombiecome> zombiecomes;
    std::shared_ptr<scream1> screams1;
    std::shared_ptr<scream2> screams2;
    std::shared_ptr<scream3> screams3;
    std::shared_ptr<scream4> screams4;
    std::shared_ptr<whosh> whoshs;

    void construct();

    // Every field by its name, for script access.
    const runtime::PropertyTable& properties() const override { return propertyTable(); }
    static const runtime::PropertyTable& propertyTable();

    // The methods, in the class's order.
    void visitSite(runtime::Event& e);
    void showProgress(runtime::Event& e);
    void sarartgaems();
    void showall();
    void moregames(runtime::MouseEvent& e);
    void clicktostart();
    void gamestart(runtime::MouseEvent& e);
    void clicktostarts();
    void listenKey(runtime::KeyboardEvent& e);
    void mutefusncall(runtime::MouseEvent& e);
    void muteFunction();
    void startgame();
    void findkeycode(runtime::KeyboardEvent& e);
    void run();
    // x and y are taken as Numbers; lane picks the marker and the queues,
    // entry is what joins the lane's placearr queue.
    void walkzombie(const runtime::Value& x, const runtime::Value& y, const runtime::Value& lane, const runtime::Value& entry);
    void walkandkill(runtime::Event& e);
    void remove();
    void gameends();
    void play_again();
    void playmore(runtime::MouseEvent& e);
    void nextlevel();
    void gonext();
    void frame4();
    void frame5();
    void frame6();

private:
    void highFun(runtime::MouseEvent& e);
    void subFun(runtime::MouseEvent& e);

    // The sound is on while the toggle shows its first frame.
    bool soundOn() const;
    // The per-lane members by lane number (1 to 4); null for any other.
    runtime::ArrayPtr* placearr(int32_t lane);
    runtime::ArrayPtr* obj(int32_t lane);
    runtime::MovieClipPtr laneMarker(int32_t lane) const;
    runtime::MovieClipPtr person(int32_t lane) const;
    runtime::SoundPtr screams(int32_t lane) const;
    // The hero to the position of lane pos.
    void placeHero();
    // A Tween of x over half a second that completes into onComplete.
    void slide(const runtime::MovieClipPtr& panel, double x, const runtime::FunctionPtr& onComplete);

    int32_t values = 0;
    int32_t position = 0;
    int32_t zombies_count = 0;
    int32_t pos = 1;
    int32_t xval = 0;
    int32_t yval = 0;
    std::shared_ptr<zombie_walk> zombiewalk;
    std::shared_ptr<shoot> shoots;
    std::shared_ptr<bloodsplat> bloodsplats;
    std::shared_ptr<zombie1> zombiesound;
    std::shared_ptr<path1> Path1;
    std::shared_ptr<path2> Path2;
    std::shared_ptr<path3> Path3;
    runtime::ContextMenuPtr my_menu;
    runtime::ContextMenuItemPtr context_menu;
    std::shared_ptr<path4> Path4;
    std::shared_ptr<yel1> y1;
    std::shared_ptr<yel2> y2;
    std::shared_ptr<yel3> y3;
    std::shared_ptr<yel4> y4;
    int32_t id = 0;
    int32_t level = 1;
    int32_t finalx = 1;
    int32_t finaly = 1;
    int32_t wave = 1;
    int32_t points = 0;
    runtime::ArrayPtr angles;
    int32_t checks = 0;
    runtime::ArrayPtr places;
    runtime::ArrayPtr calc;
    runtime::ArrayPtr point;
    runtime::ArrayPtr levelplace;
    runtime::ArrayPtr time_durations;
    int32_t random_val = 0;
    runtime::ArrayPtr xpos;
    runtime::ArrayPtr ypos;
    runtime::ArrayPtr placeprop;
    runtime::ArrayPtr placearr1;
    runtime::ArrayPtr placearr2;
    runtime::ArrayPtr placearr3;
    runtime::ArrayPtr placearr4;
    bool gameended = false;
    runtime::ArrayPtr obj1;
    int32_t supbul = 0;
    runtime::ArrayPtr obj2;
    runtime::ArrayPtr obj3;
    runtime::ArrayPtr obj4;
    int32_t indexs = 0;
};
