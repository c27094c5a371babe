// The screens before play: the intro with the whoosh that brings in the
// title, the sponsor splash with its click area, and the menu.
//
// Registration points: the title, the tagline and other captions are
// centred on theirs; the intro, the splash and the menu symbol fill the
// stage from (0, 0). Nothing to read or press lies in the banner's area.

#include "Art.h"
#include "Outline.h"

#include <cmath>

namespace make_anim {

namespace {

// The intro: the whoosh at frame 99 of its animation, and the document
// moves on at frame 260.
constexpr int introFrames = 260;
// The title layer below runs from whooshFrame to this last frame, so the nested 14-frame
// titleFlying clip starts on whoosh frame 99, lands on 108 (its frame 10) and settles on 112 (its
// frame 14), all within the 131 frames.
constexpr int whooshFrames = 131;
// The wind streak is keyed around this frame. It appears at 95 from x 700, crosses x 0 at 101 and
// leaves at x -500 on 107, so the gust passes just as the title appears at 99.
constexpr int whooshFrame = 99;
// The splash stops at 588 (about 20 seconds); its timeline runs to 750.
constexpr int splashFrames = 750;
// At 30 frames per second, 588 frames is 19.6 seconds. The load bar's fill tween ends on this
// frame, so the bar is full exactly when the splash stops.
constexpr int splashStop = 588;
// The menu symbol calls for the buttons at its last frame.
constexpr int menuFrames = 17;

// Builds one titleText from a face over a shadow, then wraps it two ways: titleFlying for the
// whoosh and titleStill for the menu. Both wrappers name their instance "title", so the same
// instance name exists in either clip.
void addTitle(AnimationFile& file)
{
    file.add("titleShadow", centredText("Trandle", 84, "#000000", true, 460));
    file.add("titleFace", centredText("Trandle", 84, "#c8f07a", true, 460));
    Clip title(1);
    // The shadow is offset 4 right and 5 down at 70% opacity, so it reads as a drop shadow behind
    // the unshifted face.
    title.layer("shadow").place("titleShadow").at(1, {.x = 4, .y = 5, .alpha = 0.7});
    title.layer("face").place("titleFace");
    file.add("titleText", title);

    // The title flying in: it lands on frame 10 and settles by 14.
    Clip flying(14);
    flying.bind(fla("_12365656Symbol2_291"));
    // The title starts 500 to the right, stretched wide and flat and invisible. It tweens to an
    // overshoot just left of its place (squashed narrow and tall) on frame 10, then to the plain
    // transform on 14.
    flying.layer("title").place("titleText").named("title")
        .at(1, {.x = 500, .scaleX = 1.8, .scaleY = 0.6, .alpha = 0}, Tween::Motion)
        .at(10, {.x = -10, .scaleX = 0.95, .scaleY = 1.08}, Tween::Motion)
        .at(14, {});
    file.add("titleFlying", flying);

    // The title at rest; its second frame is the same, never reached.
    Clip still(2);
    still.bind(fla("_543fr4ed_24"));
    still.layer("title").place("titleText").named("title");
    file.add("titleStill", still);
}

// Adds only shapes; the clips that use them come later. The hill is drawn in stage coordinates.
// The grave, cross and hand stand on y 0 and rise above it, so scaling them in y from a small
// value makes them grow up out of the ground at their placement point.
void addIntroPieces(AnimationFile& file)
{
    Shape hill;
    hill.fill(Outline().moveTo(0, 330).curveTo(200, 290, 600, 280, 800, 320).lineTo(800, 480).lineTo(0, 480).close(),
        linear(0, 290, 0, 480, {{0, "#15201a"}, {1, "#0a100c"}}));
    file.add("introHill", hill);

    Shape grave;
    grave.fill(Outline().moveTo(-20, 0).lineTo(-20, -40).curveTo(-20, -64, 20, -64, 20, -40).lineTo(20, 0).close(), colour::stone);
    grave.fill(rect(-10, -40, 20, 3), colour::stoneDark);
    grave.fill(rect(-10, -32, 20, 3), colour::stoneDark);
    file.add("introGrave", grave);
    Shape cross;
    cross.fill(rect(-4, -60, 8, 60), colour::stoneDark);
    cross.fill(rect(-18, -48, 36, 8), colour::stoneDark);
    file.add("introCross", cross);

    Shape hand;
    // The wrist sits at y 0 and the fingertips reach about 58 up. The earth ellipse at the base
    // centres the mound on the same point the hand rises from.
    hand.fill(polygon({-8, 0, -7, -34, -12, -46, -9, -48, -4, -40, -5, -56, -1, -56, 0, -42, 2, -58, 6, -57, 5, -42,
                       9, -54, 12, -52, 9, -38, 14, -44, 16, -41, 8, -28, 8, 0}), colour::zombieSkin);
    hand.fill(ellipse(0, 0, 20, 5), colour::earth);
    file.add("zombieHand", hand);

    Shape bat;
    bat.fill(polygon({0, -4, 6, -10, 12, -6, 22, -14, 30, -4, 20, -2, 12, 2, 4, 4, 0, 8, -4, 4, -12, 2, -20, -2,
                      -30, -4, -22, -14, -12, -6, -6, -10}), "#05060c");
    file.add("bat", bat);

    Shape streak;
    // There are six bars. Each is shifted 37 right and 22 down, 20 shorter and 0.08 fainter than
    // the last: bar 0 is 260 wide at 0.7 opacity, bar 5 is 160 wide at 0.3.
    for (int i = 0; i < 6; ++i)
        streak.fill(rect(-200 + i * 37, -60 + i * 22, 260 - i * 20, 3), solid(colour::white, 0.7 - i * 0.08));
    file.add("windStreak", streak);

    file.add("tagline", centredText("Four lanes. One hero. Until dawn.", 24, colour::paper, false, 560));
}

void addIntroClip(AnimationFile& file)
{
    // Each keyframe list pairs a frame with a transform. The moon climbs from y 330, invisible, to
    // y 118 over all 105 frames.
    addOneShot(file, "moonRise", "_6357467467585798579579579571352463576485794346754859574635675e4676876954rfc4re3wzce_350",
        105, "moon", {{1, {.x = 690, .y = 330, .alpha = 0}}, {105, {.x = 690, .y = 118}}});
    // The grave pops up: from 5% height to 110% by frame 6, then back to full height on 8.
    addOneShot(file, "introGraveLeft",
        "_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w4682463424764578353574268649357243654785687Sprite54454rfc4re3wzce_338",
        8, "introGrave", {{1, {.scaleY = 0.05}}, {6, {.scaleY = 1.1}}, {8, {}}});
    addOneShot(file, "introCrossRight",
        "_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w4682463424764578353574268649357243654785687Sprite9054rfc4re3wzce_339",
        9, "introCross", {{1, {.scaleY = 0.05, .rotation = -10}}, {7, {.scaleY = 1.1, .rotation = 6}}, {9, {.rotation = 4}}});
    addOneShot(file, "introHandLeft",
        "_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_337",
        11, "zombieHand", {{1, {.scaleY = 0.1}}, {11, {.rotation = -8}}});
    addOneShot(file, "introHandRight",
        "_6357467467585798579579579571352463576485794346754859574635675e454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_353",
        11, "zombieHand", {{1, {.scaleX = -1, .scaleY = 0.1}}, {11, {.scaleX = -1, .rotation = 10}}});
    // The bats cross from x -60 to 880 over 46 frames. Flattening them to 0.6 height on frames 12
    // and 36 gives a wing-beat between full-height keys.
    addOneShot(file, "introBats",
        "_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468Symbol2054rfc4re3wzce_336",
        46, "bat", {{1, {.x = -60, .y = 240}}, {12, {.x = 150, .y = 200, .scaleY = 0.6}}, {24, {.x = 380, .y = 230}},
                    {36, {.x = 620, .y = 190, .scaleY = 0.6}}, {46, {.x = 880, .y = 150}}});
    // The intro places this at frame 150, so the tagline finishes rising 20 px and fading in by
    // intro frame 189 and holds to the end.
    addOneShot(file, "introTagline",
        "_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468rturyuryu54rfc4re3wzce_334",
        79, "tagline", {{1, {.y = 20, .alpha = 0}}, {40, {}}, {79, {}}});

    // The whoosh: a gust of wind sweeps in and drops the title.
    Clip whoosh(whooshFrames);
    whoosh.bind(fla("_12365656567135246357648579WR6YE757457468Symbol7_262"));
    whoosh.layer("streak").place("windStreak").during(whooshFrame - 4, whooshFrame + 8)
        .at(whooshFrame - 4, {.x = 700, .alpha = 0.2}, Tween::Motion)
        .at(whooshFrame + 2, {.x = 0}, Tween::Motion)
        .at(whooshFrame + 8, {.x = -500, .alpha = 0});
    whoosh.layer("title").place("titleFlying").during(whooshFrame, whooshFrames);
    file.add("whoosh", whoosh);

    // Each timed layer's first keyframe sits on the first frame of its during() range, so each
    // piece appears already in its place.
    Clip intro(introFrames);
    intro.bind(fla("rerewcd3w_70"));
    intro.layer("sky").place("nightSky");
    intro.layer("moon").place("moonRise");
    intro.layer("skyline").place("skyline").at(1, {.y = 318});
    intro.layer("hill").place("introHill");
    // This span is 46 frames, the length of the introBats clip, so the bats make a single pass.
    intro.layer("bats").place("introBats").during(30, 75);
    intro.layer("graveLeft").place("introGraveLeft").during(20, introFrames).at(20, {.x = 150, .y = 392});
    intro.layer("graveRight").place("introCrossRight").during(28, introFrames).at(28, {.x = 640, .y = 396});
    intro.layer("handLeft").place("introHandLeft").during(50, introFrames).at(50, {.x = 250, .y = 430});
    intro.layer("handRight").place("introHandRight").during(70, introFrames).at(70, {.x = 540, .y = 440});
    // The whoosh starts on intro frame 1, so intro frame numbers match its own. The streak passes
    // at 95 and the title drops at 99, long before the intro ends at 260.
    intro.layer("whoosh").place("whoosh").at(1, {.x = 400, .y = 170});
    intro.layer("tagline").place("introTagline").during(150, introFrames).at(150, {.x = 400, .y = 262});
    file.add("intro", intro);
}

void addSplashClip(AnimationFile& file)
{
    Shape back;
    // The gradient is centred at (400, 240) with radius 460, so the light purple centre darkens
    // toward the corners.
    back.fill(rect(0, 0, stageWidth, stageHeight), radial(400, 240, 460, {{0, "#4a2a6a"}, {1, "#120820"}}));
    file.add("splashBack", back);

    Shape emblem;
    emblem.fill(circle(0, 0, 92), radial(0, 0, 92, {{0, "#ffd84a"}, {0.8, "#e09a10"}, {1, "#a05a00"}}));
    emblem.fill(circle(0, 0, 74), "#2a1440");
    // The glyph's hole is not cut out. It is a second path filled in the inner disc's colour, so
    // it must be filled after the glyph.
    emblem.fill(Outline().moveTo(-26, 46).lineTo(-26, -46).lineTo(8, -46).curveTo(44, -46, 44, 6, 8, 6)
        .lineTo(-8, 6).lineTo(-8, 46).close(), "#ffd84a");
    emblem.fill(Outline().moveTo(-8, -30).lineTo(6, -30).curveTo(24, -30, 24, -10, 6, -10).lineTo(-8, -10).close(), "#2a1440");
    file.add("sponsorEmblem", emblem);
    file.add("sponsorName", centredText("PLIMWORKS GAMES", 30, "#ffd84a", true, 420));
    Clip logo(1);
    logo.layer("emblem").place("sponsorEmblem");
    logo.layer("name").place("sponsorName").at(1, {.y = 122});
    file.add("sponsorLogo", logo);
    // The logo starts tiny, turned half around and invisible. It overshoots to 108% on frame 40,
    // settles on 55, then swells slowly to 103% and back by 315.
    addOneShot(file, "sponsorLogoIn", "bglogozastcopy_48", 315, "sponsorLogo",
        {{1, {.scaleX = 0.05, .scaleY = 0.05, .rotation = -180, .alpha = 0}}, {40, {.scaleX = 1.08, .scaleY = 1.08}},
         {55, {}}, {180, {.scaleX = 1.03, .scaleY = 1.03}}, {315, {}}});

    file.add("presentsText", centredText("presents", 22, colour::paper, false, 300));
    addOneShot(file, "presentsIn", "treskstextzastcopy3_57", 31, "presentsText",
        {{1, {.x = -80, .alpha = 0}}, {31, {}}});

    Shape sparkle;
    for (int i = 0; i < 8; ++i) {
        // The loop converts degrees to radians for eight stars spaced 45 degrees apart on a radius
        // of 110. For example, i = 2 gives 90 degrees and puts a star at (0, 110).
        double angle = i * 45 * 3.14159265358979 / 180;
        sparkle.fill(star(110 * std::cos(angle), 110 * std::sin(angle), 4, 10, 3), "#fff6c0");
    }
    file.add("sparkleRing", sparkle);
    addOneShot(file, "sparkleSpin", "_6357467467585798579579579571352463576485794346754859574635675e34333573567465654754rfc4re3wzce_365",
        76, "sparkleRing", {{1, {.scaleX = 0.5, .scaleY = 0.5, .alpha = 0}}, {30, {.scaleX = 1.1, .scaleY = 1.1, .rotation = 90}}, {76, {.scaleX = 1.3, .scaleY = 1.3, .rotation = 200, .alpha = 0}}});

    file.add("visitText", centredText("Click the logo for more games", 18, "#ffe9a0", false, 400));
    addOneShot(file, "visitPulse", "_6357467467585798579579579571352463576485794346754859574635675e3433357356746Symbol2054rfc4re3wzce_367",
        56, "visitText", {{1, {.alpha = 0}}, {20, {.scaleX = 1.08, .scaleY = 1.08}}, {40, {}}, {56, {}}});

    // The fill is 4 narrower and 4 shorter than the back and is placed 2 further right and down.
    // This keeps it inside the 2-wide border, and since its origin is its left edge, scaling x
    // grows it rightward.
    Shape barBack;
    barBack.fillAndStroke(roundRect(0, 0, 300, 12, 6), "#1a0c2a", "#ffd84a", 2);
    file.add("loadBarBack", barBack);
    Shape barFill;
    barFill.fill(roundRect(0, 0, 296, 8, 4), linear(0, 0, 296, 0, {{0, "#e09a10"}, {1, "#ffd84a"}}));
    file.add("loadBarFill", barFill);

    // The invisible 400 by 300 rectangle is centred on its registration point. Placed at (400,
    // 250), it covers x 200 to 600 and y 100 to 400, over the logo.
    Shape area;
    area.fill(rect(-200, -150, 400, 300), solid(colour::white, 0));
    file.add("splashClickShape", area);
    Clip clickArea(1);
    clickArea.layer("area").place("splashClickShape");
    file.add("splashClickArea", clickArea);

    Clip splash(splashFrames);
    splash.bind(fla("plozastmainzastcopy3_49"));
    splash.layer("back").place("splashBack");
    // The pieces come in staggered: the sparkle at 40, the caption under the logo at 60 and the
    // click prompt at 120.
    splash.layer("sparkle").place("sparkleSpin").during(40, splashFrames).at(40, {.x = 400, .y = 210});
    splash.layer("logo").place("sponsorLogoIn").at(1, {.x = 400, .y = 200});
    splash.layer("presents").place("presentsIn").during(60, splashFrames).at(60, {.x = 400, .y = 372});
    splash.layer("visit").place("visitPulse").during(120, splashFrames).at(120, {.x = 400, .y = 404});
    splash.layer("barBack").place("loadBarBack").at(1, {.x = 250, .y = 440});
    splash.layer("barFill").place("loadBarFill")
        .at(1, {.x = 252, .y = 442, .scaleX = 0.01}, Tween::Motion)
        .at(splashStop, {.x = 252, .y = 442});
    splash.layer("click").place("splashClickArea").named("bigkvad").at(1, {.x = 400, .y = 250});
    file.add("splash", splash);
}

void addMenuClip(AnimationFile& file)
{
    file.add("menuTagline", centredText("Hold the four lanes until dawn", 20, colour::paper, false, 420));
    addOneShot(file, "menuTaglineIn", "_123656565672345547446767856568Symbol6_6", 25, "menuTagline",
        {{1, {.x = -300, .alpha = 0}}, {25, {}}});
    // scaleX stays 0.9 in every keyframe, so only the height animates as the zombie rises from 5%
    // to an overshoot and settles.
    addOneShot(file, "menuZombieRise", "_12365656463574574686594346754859574635675eSymbol20_32", 56, "zombiePose",
        {{1, {.scaleX = 0.9, .scaleY = 0.05}}, {40, {.scaleX = 0.9, .scaleY = 0.95, .rotation = 6}}, {56, {.scaleX = 0.9, .scaleY = 0.9}}});
    addOneShot(file, "menuBat", "_123Symbol8_290", 13, "bat",
        {{1, {.x = -40, .y = 60}}, {13, {.x = 200, .y = -80, .scaleX = 0.6, .scaleY = 0.6}}});
    addOneShot(file, "menuGrave", "_12365656567135246357648579WR6YE757457468243654785687Sprite49_268", 10, "introGrave",
        {{1, {.scaleY = 0.05}}, {10, {}}});
    addOneShot(file, "menuLantern", "_45768758986059454653e5ytwrtyitui65364572468534763476857Symbol5dsr_437", 11, "lampGlow",
        {{1, {.scaleX = 0.1, .scaleY = 0.1}}, {11, {}}});
    Shape twinkle;
    twinkle.fill(star(0, 0, 4, 14, 3), "#fffbe0");
    file.add("twinkle", twinkle);
    addOneShot(file, "menuTwinkle", "_45768758986059454653e5ytwrtyitui65364572468573468768509U56364758946903657568794678767908_436", 6,
        "twinkle", {{1, {.scaleX = 0.1, .scaleY = 0.1, .rotation = -45}}, {6, {}}});
    addOneShot(file, "menuCross", "_457687589860596356473568579684652365446Symbol8dsr_387", 8, "introCross",
        {{1, {.scaleY = 0.05}}, {8, {.rotation = -6}}});

    // The title tween ends on frame menuFrames, the last frame. It goes from y 40, invisible, down
    // to y 160, so the title lands on the frame where the buttons are called.
    Clip menu(menuFrames);
    menu.bind(fla("_65656567234Symbol3_300"));
    menu.layer("zombie").place("menuZombieRise").at(1, {.x = 110, .y = 452});
    menu.layer("grave").place("menuGrave").at(1, {.x = 330, .y = 450});
    menu.layer("cross").place("menuCross").at(1, {.x = 420, .y = 452});
    menu.layer("lantern").place("menuLantern").at(1, {.x = 250, .y = 420});
    menu.layer("bat").place("menuBat").at(1, {.x = 300, .y = 300});
    menu.layer("title").place("titleStill")
        .at(1, {.x = 290, .y = 40, .alpha = 0}, Tween::Motion)
        .at(menuFrames, {.x = 290, .y = 160});
    menu.layer("twinkle").place("menuTwinkle").at(1, {.x = 458, .y = 128});
    menu.layer("tagline").place("menuTaglineIn").at(1, {.x = 290, .y = 238});
    file.add("menu", menu);
}

}

// addTitle must run before addIntroClip, because the whoosh places titleFlying. The menu also
// places titleStill, introGrave, introCross, bat and lampGlow by id, and those are added here and
// in the play screen, not in addMenu.
void addIntro(AnimationFile& file)
{
    addTitle(file);
    addIntroPieces(file);
    addIntroClip(file);
}

void addSplash(AnimationFile& file)
{
    addSplashClip(file);
}

void addMenu(AnimationFile& file)
{
    addMenuClip(file);
}

}
