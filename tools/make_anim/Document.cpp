// The document's timeline, class `zombie`: the screens as its frames.
//
//   1 "gamelogo"  the intro
//   2 "gamepage"  the play screen (its instances are fresh on every entry)
//   3 "refresh"   passed through on the way to a new game
//   4 "demo"      the sponsor splash
//   5 "story"     the menu; its buttons wait off the stage to the right
//
// The result panel stands on frames 2 and 3 as one placement, so it stays
// the same object from game to game.

#include "Art.h"
#include "Outline.h"

namespace make_anim {

namespace {

constexpr int introFrame = 1;
constexpr int playFrame = 2;
constexpr int refreshFrame = 3;
constexpr int splashFrame = 4;
constexpr int menuFrame = 5;

// Where the panels wait and where their tops stand.
constexpr double insWaitX = -500;
constexpr double wavesWaitX = -394.7;
constexpr double resultWaitX = -386.2;
constexpr double insY = 96;
constexpr double wavesY = 110;
constexpr double resultY = 100;

// The people stand behind the hero at the end of their lanes.
constexpr std::array<double, 4> personX = {772, 764, 754, 744};
constexpr double figureScale = 0.42;

// The menu's buttons wait here until the menu calls them in.
constexpr double menuButtonWaitX = 1000;
constexpr double playButtonY = 236;
constexpr double moreButtonY = 312;
constexpr double highButtonY = 380;

void addSmallPieces(AnimationFile& file)
{
    addButton(file, "playButton", "PLAY", 220, 62, "#2e8b3a", 30);
    addButton(file, "moreButton", "MORE GAMES", 200, 50, "#7a3fa0", 19);
    addButton(file, "leaderboardButton", "LEADERBOARD", 200, 50, "#b8862b", 19);
    // The sponsor's badge in a corner of the intro and the menu: the
    // splash's emblem, small, beside the name. A plain clip, not a button:
    // nothing happens when it is pressed, so it must not light up either.
    file.add("sponsorBadgeName", text(-36, -10, 110, 20, "PLIMWORKS", {.size = 13, .color = "#ffd84a", .bold = true}));
    Clip badge(1);
    badge.layer("emblem").place("sponsorEmblem").at(1, {.x = -52, .scaleX = 0.13, .scaleY = 0.13});
    badge.layer("name").place("sponsorBadgeName");
    file.add("sponsorBadge", badge);
    file.add("loaderText", text(0, 0, 90, 22, "", {.size = 14, .color = colour::paper, .align = Align::Right}));
    file.add("presentedBy", centredText("a Plimworks Games night", 14, "#8090b0", false, 300));
    Clip logos(1);
    logos.layer("text").place("presentedBy");
    file.add("presentedByClip", logos);
}

}

void addDocument(AnimationFile& file)
{
    addSmallPieces(file);

    Clip doc(5);
    doc.bind("zombie");
    doc.label("gamelogo", introFrame).label("gamepage", playFrame).label("refresh", refreshFrame)
        .label("demo", splashFrame).label("story", menuFrame);

    // Frame 1: the intro.
    doc.layer("intro").place("intro").during(introFrame, introFrame);
    doc.layer("logos").place("presentedByClip").named("logos").during(introFrame, introFrame).at(introFrame, {.x = 400, .y = 462});
    doc.layer("logoButton2").place("sponsorBadge").named("logo_btn2").during(introFrame, introFrame)
        .at(introFrame, {.x = 725, .y = 458});
    doc.layer("loader").place("loaderText").named("loader_txt").during(introFrame, introFrame)
        .at(introFrame, {.x = 700, .y = 90});

    // Frames 2 and 3: the play screen's backdrop.
    doc.layer("sky").place("nightSky").during(playFrame, refreshFrame);
    doc.layer("moon").place("moon").during(playFrame, refreshFrame).at(playFrame, {.x = 600, .y = 56, .scaleX = 0.8, .scaleY = 0.8});
    doc.layer("skyline").place("skyline").during(playFrame, refreshFrame).at(playFrame, {.y = 136});
    doc.layer("ground").place("playGround").during(playFrame, refreshFrame);
    doc.layer("graves").place("graves").during(playFrame, refreshFrame);
    doc.layer("fence").place("fence").during(playFrame, refreshFrame).at(playFrame, {.x = 784});
    doc.layer("lamp1").place("lampFlicker").during(playFrame, playFrame).at(playFrame, {.x = 470, .y = 160});
    doc.layer("lamp2").place("lampFlickerShort").during(playFrame, playFrame).at(playFrame, {.x = 96, .y = 160});
    for (int lane = 1; lane <= 4; ++lane) {
        std::string n = std::to_string(lane);
        doc.layer("round" + n).place("yel" + n).named("round" + n).during(playFrame, playFrame)
            .at(playFrame, {.x = 16, .y = laneWalkY[lane - 1] - 9});
    }

    // Frame 2: the people, the hero and what the game plays with.
    for (int lane = 1; lane <= 4; ++lane) {
        std::string n = std::to_string(lane);
        doc.layer("person" + n).place("person" + n).named("person" + n).during(playFrame, playFrame)
            .at(playFrame, {.x = personX[lane - 1], .y = laneWalkY[lane - 1], .scaleX = figureScale, .scaleY = figureScale});
    }
    doc.layer("hero").place("hero").named("hero_mc").during(playFrame, playFrame)
        .at(playFrame, {.x = heroX[0], .y = heroY[0], .scaleX = figureScale, .scaleY = figureScale});
    doc.layer("hits").place("hitZone").named("hits").during(playFrame, playFrame).at(playFrame, {.x = 622, .y = 280});
    doc.layer("eat").place("eat").named("eat").during(playFrame, playFrame).at(playFrame, {.x = -200, .y = 200});
    doc.layer("gameover").place("gameOverClip").named("gameover").during(playFrame, playFrame)
        .at(playFrame, {.x = 400, .y = 280});
    doc.layer("scorePlate").place("displayPlate").during(playFrame, playFrame).at(playFrame, {.x = 8, .y = 8});
    doc.layer("scoreLabel").place("scoreLabel").during(playFrame, playFrame).at(playFrame, {.x = 8, .y = 8});
    doc.layer("points").place("pointsText").named("points_txt").during(playFrame, playFrame).at(playFrame, {.x = 8, .y = 8});
    doc.layer("wavePlate").place("displayPlate").during(playFrame, playFrame).at(playFrame, {.x = 692, .y = 8});
    doc.layer("waveLabel").place("waveLabel").during(playFrame, playFrame).at(playFrame, {.x = 692, .y = 8});
    doc.layer("wave").place("waveText").named("wave_txt").during(playFrame, playFrame).at(playFrame, {.x = 692, .y = 8});
    // The sound toggle stands right of the bottom-left corner, where the
    // on-screen fire key covers the stage during a wave.
    doc.layer("mute").place("soundToggle").named("mute_btn").during(playFrame, playFrame).at(playFrame, {.x = 205, .y = 452});
    doc.layer("ins").place("instructionPanel").named("ins").during(playFrame, playFrame)
        .at(playFrame, {.x = insWaitX, .y = insY});
    doc.layer("waves").place("wavePanel").named("waves").during(playFrame, playFrame)
        .at(playFrame, {.x = wavesWaitX, .y = wavesY});
    doc.layer("gamended").place("resultPanel").named("gamended").during(playFrame, refreshFrame)
        .at(playFrame, {.x = resultWaitX, .y = resultY});

    // Frame 4: the sponsor splash.
    doc.layer("splash").place("splash").during(splashFrame, splashFrame);

    // Frame 5: the menu.
    doc.layer("menuSky").place("nightSky").during(menuFrame, menuFrame);
    doc.layer("menuMoon").place("moon").during(menuFrame, menuFrame).at(menuFrame, {.x = 700, .y = 128});
    doc.layer("menuSkyline").place("skyline").during(menuFrame, menuFrame).at(menuFrame, {.y = 318});
    doc.layer("menuHill").place("introHill").during(menuFrame, menuFrame);
    doc.layer("menu").place("menu").during(menuFrame, menuFrame);
    doc.layer("play").place("playButton").named("play_btn").during(menuFrame, menuFrame)
        .at(menuFrame, {.x = menuButtonWaitX, .y = playButtonY});
    doc.layer("more").place("moreButton").named("more_btn").during(menuFrame, menuFrame)
        .at(menuFrame, {.x = menuButtonWaitX, .y = moreButtonY});
    doc.layer("high").place("leaderboardButton").named("highBtn").during(menuFrame, menuFrame)
        .at(menuFrame, {.x = menuButtonWaitX, .y = highButtonY});
    doc.layer("logoButton1").place("sponsorBadge").named("logo_btn1").during(menuFrame, menuFrame)
        .at(menuFrame, {.x = 75, .y = 458});

    file.add("main", doc);
}

}
