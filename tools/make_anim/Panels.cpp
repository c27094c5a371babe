// The three panels that slide over the play screen: the instruction panel
// `ins` with its start button, the wave panel `waves` and the result panel
// `gamended`. Each has its registration point at its top centre and is
// 540 wide, so it fits the stage wherever the game shows it.

#include "Art.h"
#include "Outline.h"

namespace make_anim {

namespace {

// Every back and every centred line uses this width, so all the panels span x -270 to 270 about
// their top centre.
constexpr double panelWidth = 540;

// The order of fills sets the stacking. First comes a half-opacity shadow shifted 5 right and 7
// down, then the panel itself with a top-to-bottom gradient over its height and a 4-wide edge,
// then a faint inner rule inset 10 on each side.
void addPanelBack(AnimationFile& file, const std::string& id, double height)
{
    Shape back;
    back.fill(roundRect(-panelWidth / 2 + 5, 7, panelWidth, height, 22), solid(colour::ink, 0.5));
    back.fillAndStroke(roundRect(-panelWidth / 2, 0, panelWidth, height, 22),
        linear(0, 0, 0, height, {{0, "#27304a"}, {1, colour::panel}}), colour::panelEdge, 4);
    back.stroke(roundRect(-panelWidth / 2 + 10, 10, panelWidth - 20, height - 20, 16), solid(colour::panelEdge, 0.4), 1.5);
    file.add(id, back);
}

// Gives a centred text box inset 20 from each panel edge, so it is 500 wide, with height size *
// 1.25 + 6. The default size 17 gives a box 27.25 tall.
Json line(const std::string& content, double y, double size = 17, const std::string& color = colour::paper, bool bold = false)
{
    return text(-panelWidth / 2 + 20, y, panelWidth - 40, size * 1.25 + 6, content,
        {.size = size, .color = color, .bold = bold, .align = Align::Center});
}

void addInstructions(AnimationFile& file)
{
    constexpr double height = 320;
    addPanelBack(file, "insBack", height);
    file.add("insTitle", line("HOW TO PLAY", 18, 28, colour::gold, true));
    file.add("insText", text(-panelWidth / 2 + 30, 66, panelWidth - 60, 150,
        "The dead are crawling out of their graves on four lanes.\n"
        "UP and DOWN move you from lane to lane.\n"
        "SPACE fires along your lane: one shot, one zombie.\n"
        "Never fire into an empty lane: the street panics!\n"
        "M turns the sound on and off.",
        {.size = 16, .color = colour::paper, .align = Align::Center}));

    // The keys, popping up one after the other.
    Shape keys;
    // The lambda captures keys by reference, so every call adds to the same shape. The glyph "up"
    // or "down" draws a triangle, and any other value draws the space bar's stroke.
    auto keycap = [&keys](double x, double width, const std::string& glyph) {
        keys.fillAndStroke(roundRect(x, 0, width, 30, 6), "#d8d8d8", "#505050", 2);
        if (glyph == "up")
            keys.fill(polygon({x + width / 2, 7, x + width / 2 + 8, 21, x + width / 2 - 8, 21}), "#303030");
        else if (glyph == "down")
            keys.fill(polygon({x + width / 2, 23, x + width / 2 + 8, 9, x + width / 2 - 8, 9}), "#303030");
        else
            keys.fill(rect(x + 12, 18, width - 24, 4), "#303030");
    };
    // The caps run left to right with gaps of 6 and 12: up spans -110 to -74, down spans -68 to
    // -32, and space spans -20 to 110.
    keycap(-110, 36, "up");
    keycap(-68, 36, "down");
    keycap(-20, 130, "space");
    file.add("keyCaps", keys);
    // The keyframes hold the caps at y 216. On frame 1 they are transparent at scale 0.2, they
    // overshoot to 1.1 on frame 14, and they settle at full size on frame 26.
    addOneShot(file, "insKeys",
        "_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635467756754rfc4re3wzce_321",
        26, "keyCaps", {{1, {.y = 216, .scaleX = 0.2, .scaleY = 0.2, .alpha = 0}}, {14, {.y = 216, .scaleX = 1.1, .scaleY = 1.1}}, {26, {.y = 216}}});

    addButton(file, "startButton", "START", 170, 46, "#2e8b3a", 22);

    Clip ins(1);
    ins.layer("back").place("insBack");
    ins.layer("title").place("insTitle");
    ins.layer("text").place("insText");
    ins.layer("keys").place("insKeys");
    // The start button is centred on x 0 at y 280, 40 above the bottom of the 320-high back.
    ins.layer("start").place("startButton").named("starts").at(1, {.y = 280});
    file.add("instructionPanel", ins);
}

void addWavePanel(AnimationFile& file)
{
    constexpr double height = 270;
    addPanelBack(file, "wavesBack", height);
    file.add("wavesTitle", line("WAVE", 16, 26, colour::gold, true));
    file.add("wavesNumber", text(-80, 48, 160, 64, "1", {.size = 50, .color = colour::white, .bold = true, .align = Align::Center}));

    Shape stamp;
    // The stamp back is centred on its registration point and is as wide as the 240-wide caption
    // placed over it.
    stamp.fillAndStroke(roundRect(-120, -22, 240, 44, 8), solid("#1e5e2a", 0.9), "#7ee08a", 3);
    file.add("clearedStampBack", stamp);
    file.add("clearedStampText", centredText("CLEARED!", 28, "#b8ffc0", true, 240));
    Clip stampArt(1);
    stampArt.layer("back").place("clearedStampBack");
    stampArt.layer("text").place("clearedStampText");
    file.add("clearedStampArt", stampArt);
    // The stamp starts transparent at scale 2.5, tilted -20. It lands at 0.9 on frame 8 and rests
    // at full size on frame 11, still tilted -4, at y 140.
    addOneShot(file, "clearedStamp",
        "_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q356352463424764578353574268649357243654785687Sprite53754rfc4re3wzce_325",
        11, "clearedStampArt", {{1, {.y = 140, .scaleX = 2.5, .scaleY = 2.5, .rotation = -20, .alpha = 0}}, {8, {.y = 140, .scaleX = 0.9, .scaleY = 0.9, .rotation = -4}}, {11, {.y = 140, .rotation = -4}}});

    Shape goldStar;
    // Five points with outer radius 22 and inner radius 10; the default turn puts the first point
    // straight up.
    goldStar.fillAndStroke(star(0, 0, 5, 22, 10), colour::gold, "#8a6a10", 2);
    file.add("goldStar", goldStar);
    // The star grows from 0.1, turned -90, to 1.2 over 8 frames at x 200, which is 70 inside the
    // right edge at 270.
    addOneShot(file, "waveStar",
        "_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q356352463424764578353574268649357243654785687Sprite54454rfc4re3wzce_324",
        8, "goldStar", {{1, {.x = 200, .y = 50, .scaleX = 0.1, .scaleY = 0.1, .rotation = -90}}, {8, {.x = 200, .y = 50, .scaleX = 1.2, .scaleY = 1.2}}});

    addClipButton(file, "nextWaveButton", "NEXT WAVE", 190, 46, "#2e8b3a");
    addButton(file, "wavesMoreButton", "MORE GAMES", 190, 46, "#7a3fa0", 18);

    Clip waves(1);
    waves.layer("back").place("wavesBack");
    waves.layer("title").place("wavesTitle");
    waves.layer("number").place("wavesNumber").named("wave_txt");
    waves.layer("stamp").place("clearedStamp");
    waves.layer("star").place("waveStar");
    // The two buttons sit symmetrically at x ±110, on y 222 of the 270-high back.
    waves.layer("continue").place("nextWaveButton").named("continues").at(1, {.x = 110, .y = 222});
    waves.layer("more").place("wavesMoreButton").named("moregames").at(1, {.x = -110, .y = 222});
    file.add("wavePanel", waves);
}

void addResultPanel(AnimationFile& file)
{
    constexpr double height = 310;
    addPanelBack(file, "resultBack", height);
    file.add("resultTitle", centredText("THE NIGHT IS OVER", 26, colour::gold, true, 420));
    // The heading fades in while it slides from y -10 to y 36 over 11 frames.
    addOneShot(file, "resultHeading",
        "_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635454653e5ytwrtyitui65364572468534763476857Symbol554rfc4re3wzce_323",
        11, "resultTitle", {{1, {.y = -10, .alpha = 0}}, {11, {.y = 36}}});
    file.add("resultScoreLabel", line("YOUR SCORE", 70, 18, colour::paper, true));
    file.add("resultScore", text(-130, 96, 260, 60, "0", {.size = 44, .color = colour::white, .bold = true, .align = Align::Center}));

    // A skull on a chain, swinging to rest.
    Shape skull;
    // The chain starts at the registration point and the skull hangs below it, centred at y 56.
    // Because of this, rotation swings the skull about the top of the chain.
    skull.stroke(Outline().moveTo(0, 0).lineTo(0, 40), "#9a9aa0", 2);
    skull.fill(ellipse(0, 56, 16, 17), "#e8e0c8");
    skull.fill(rect(-8, 66, 16, 10), "#e8e0c8");
    skull.fill(circle(-6, 54, 4.5), colour::ink);
    skull.fill(circle(6, 54, 4.5), colour::ink);
    skull.fill(polygon({0, 60, 3, 66, -3, 66}), colour::ink);
    file.add("skull", skull);
    // Each swing, 12 frames apart, is smaller and flips sign: 40, -30, 18, -9 and 4 degrees,
    // ending level on frame 56. All of it happens at x -230, which is 40 inside the left edge.
    addOneShot(file, "resultSkull",
        "_6357467467585798579579579571352463576485794346754859574635675e557454545472464335q35635Symbol2054rfc4re3wzce_322",
        56, "skull", {{1, {.x = -230, .y = 8, .rotation = 40}}, {12, {.x = -230, .y = 8, .rotation = -30}}, {24, {.x = -230, .y = 8, .rotation = 18}}, {36, {.x = -230, .y = 8, .rotation = -9}}, {48, {.x = -230, .y = 8, .rotation = 4}}, {56, {.x = -230, .y = 8}}});

    addButton(file, "newGameButton", "PLAY AGAIN", 160, 46, "#2e8b3a", 18);
    addButton(file, "resultMoreButton", "MORE GAMES", 160, 46, "#7a3fa0", 18);
    addButton(file, "submitButton", "SUBMIT", 160, 46, "#b8862b", 18);

    Clip result(1);
    result.layer("back").place("resultBack");
    result.layer("heading").place("resultHeading");
    result.layer("skull").place("resultSkull");
    result.layer("label").place("resultScoreLabel");
    result.layer("score").place("resultScore").named("texts");
    // The three buttons are 160 wide and placed at -176, 0 and 176. That leaves 16 between
    // neighbours, and the outer edges reach ±256, inside the panel's ±270.
    result.layer("newgame").place("newGameButton").named("newgame").at(1, {.x = -176, .y = 250});
    result.layer("more").place("resultMoreButton").named("moregames").at(1, {.x = 0, .y = 250});
    result.layer("submit").place("submitButton").named("subBtn").at(1, {.x = 176, .y = 250});
    file.add("resultPanel", result);
}

}

void addPanels(AnimationFile& file)
{
    // Each helper adds the symbols it places before it adds the clip that places them by id.
    addInstructions(file);
    addWavePanel(file);
    addResultPanel(file);
}

}
