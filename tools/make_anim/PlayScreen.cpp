// The play screen: a graveyard street at night with four lanes, the lane
// lamps `yel1` to `yel4`, the hit zone, the score and wave displays and
// the sound toggle.

#include "Art.h"
#include "Outline.h"

namespace make_anim {

namespace {

// A lane's road band around its walking line.
constexpr double laneAbove = 26;
constexpr double laneBelow = 8;

void addBackdrop(AnimationFile& file)
{
    constexpr double horizonY = 132;
    Shape ground;
    ground.fill(rect(0, horizonY - 8, stageWidth, stageHeight - horizonY + 8),
        linear(0, horizonY, 0, stageHeight, {{0, "#152118"}, {1, colour::grass}}));
    for (int lane = 0; lane < 4; ++lane) {
        double top = laneWalkY[lane] - laneAbove;
        double height = laneAbove + laneBelow;
        ground.fill(rect(0, top, stageWidth, height),
            linear(0, top, 0, top + height, {{0, "#3a3026"}, {0.5, colour::lane}, {1, "#3a3026"}}));
        ground.fill(rect(0, top - 2, stageWidth, 3), colour::laneEdge);
        ground.fill(rect(0, top + height - 1, stageWidth, 3), colour::laneEdge);
        // Cobbles along the band.
        for (int i = 0; i < 20; ++i) {
            double x = 20 + i * 40 + (lane % 2) * 20;
            ground.fill(ellipse(x, top + height / 2 + ((i + lane) % 3 - 1) * 7, 7, 3), solid("#5c4c3c", 0.7));
        }
    }
    // Grass tufts between the lanes and in front.
    for (int i = 0; i < 60; ++i) {
        double x = (i * 137 + 11) % stageWidth;
        double band = i % 4;
        double y = band == 0 ? 210 : band == 1 ? 280 : band == 2 ? 350 : 420 + (i % 5) * 10;
        ground.fill(polygon({x - 5, y, x - 2, y - 9, x, y - 2, x + 3, y - 11, x + 5, y}), colour::grassLight);
    }
    file.add("playGround", ground);

    // Graves between the lanes on the left, where the dead come from.
    Shape graves;
    const double graveSpots[][2] = {{60, 214}, {170, 212}, {300, 216}, {110, 292}, {240, 290}, {380, 294},
                                    {50, 352}, {200, 354}, {330, 352}, {140, 440}, {270, 446}, {420, 450}};
    int n = 0;
    for (const auto& spot : graveSpots) {
        double x = spot[0];
        double y = spot[1];
        if (n++ % 3 == 1) {
            graves.fill(rect(x - 3, y - 26, 6, 26), colour::stoneDark);
            graves.fill(rect(x - 11, y - 20, 22, 6), colour::stoneDark);
        } else {
            graves.fill(Outline().moveTo(x - 12, y).lineTo(x - 12, y - 18)
                .curveTo(x - 12, y - 32, x + 12, y - 32, x + 12, y - 18).lineTo(x + 12, y).close(), colour::stone);
            graves.fill(rect(x - 6, y - 18, 12, 2), colour::stoneDark);
            graves.fill(rect(x - 6, y - 13, 12, 2), colour::stoneDark);
        }
    }
    file.add("graves", graves);

    // A fence behind the people at the right end.
    Shape fence;
    for (int i = 0; i < 14; ++i) {
        double y = 150 + i * 20;
        fence.fill(polygon({0, y, 8, y - 6, 16, y, 16, y + 18, 0, y + 18}), "#5a4632");
    }
    fence.fill(rect(0, 150, 4, 280), "#3e3022");
    file.add("fence", fence);

    // A street lamp standing on y 0, its light at (0, -96).
    Shape post;
    post.fill(rect(-3, -90, 6, 90), "#22262e");
    post.fill(rect(-10, -4, 20, 4), "#22262e");
    post.fill(polygon({-9, -92, 9, -92, 6, -104, -6, -104}), "#22262e");
    file.add("lampPost", post);
    Shape glow;
    glow.fill(circle(0, 0, 40), radial(0, 0, 40, {{0, colour::lamp, 0.8}, {0.25, colour::lamp, 0.35}, {1, colour::lamp, 0}}));
    glow.fill(circle(0, 0, 5), colour::flashCore);
    file.add("lampGlow", glow);
}

// A lamp that flickers before it burns steadily, stopping on its last frame.
void addLampClip(AnimationFile& file, const std::string& id, const std::string& className, int frames)
{
    Clip lamp(frames);
    lamp.bind(fla(className));
    lamp.layer("post").place("lampPost");
    Placement& light = lamp.layer("light").place("lampGlow");
    for (int frame = 1; frame < frames - 2; frame += 2)
        light.at(frame, {.y = -98, .alpha = ((frame * 7) % 5) / 5.0});
    light.at(frames - 1, {.y = -98});
    file.add(id, lamp);
}

void addLaneMarkers(AnimationFile& file)
{
    for (int lane = 1; lane <= 4; ++lane) {
        std::string id = "yel" + std::to_string(lane);
        Shape disc;
        disc.fill(circle(0, 0, 16), radial(0, 0, 16, {{0.5, colour::lamp, 0.5}, {1, colour::lamp, 0}}));
        disc.fillAndStroke(circle(0, 0, 10), colour::lamp, "#8a6a10", 2);
        file.add(id + "Disc", disc);
        file.add(id + "Number", centredText(std::to_string(lane), 12, colour::ink, true, 20));
        Clip marker(1);
        marker.bind(id);
        marker.layer("disc").place(id + "Disc");
        marker.layer("number").place(id + "Number").at(1, {.y = 1});
        file.add(id, marker);
    }
}

void addDisplays(AnimationFile& file)
{
    Shape plate;
    plate.fillAndStroke(roundRect(0, 0, 100, 58, 10), solid(colour::panel, 0.8), colour::panelEdge, 2);
    file.add("displayPlate", plate);
    file.add("scoreLabel", text(0, 4, 100, 18, "SCORE", {.size = 13, .color = colour::gold, .bold = true, .align = Align::Center}));
    file.add("waveLabel", text(0, 4, 100, 18, "WAVE", {.size = 13, .color = colour::gold, .bold = true, .align = Align::Center}));
    file.add("pointsText", text(0, 20, 100, 36, "0", {.size = 26, .color = colour::white, .bold = true, .align = Align::Center}));
    file.add("waveText", text(0, 20, 100, 36, "1", {.size = 26, .color = colour::white, .bold = true, .align = Align::Center}));

    // The sound toggle: a speaker with sound waves on frame 1, crossed out
    // on frame 2. Its registration point is at its centre.
    Shape speaker;
    speaker.fillAndStroke(circle(0, 0, 20), solid(colour::panel, 0.85), colour::panelEdge, 2);
    speaker.fill(polygon({-11, -5, -5, -5, 3, -12, 3, 12, -5, 5, -11, 5}), colour::paper);
    file.add("speaker", speaker);
    Shape waves;
    waves.stroke(Outline().moveTo(7, -6).quadTo(11, 0, 7, 6), colour::paper, 2.2);
    waves.stroke(Outline().moveTo(10, -10).quadTo(17, 0, 10, 10), colour::paper, 2.2);
    file.add("speakerWaves", waves);
    Shape cross;
    cross.stroke(Outline().moveTo(7, -6).lineTo(15, 6).moveTo(15, -6).lineTo(7, 6), "#ff5050", 3);
    file.add("speakerCross", cross);
    Clip toggle(2);
    toggle.bind(fla("_43awrewaewfresrenameall_444"));
    toggle.layer("speaker").place("speaker");
    toggle.layer("on").place("speakerWaves").during(1, 1);
    toggle.layer("off").place("speakerCross").during(2, 2);
    file.add("soundToggle", toggle);

    // The hero's hit zone: an invisible strip left of the hero across all
    // four lanes. Registration point at its centre.
    Shape zone;
    zone.fill(rect(-12, -150, 24, 300), solid(colour::white, 0));
    file.add("hitZoneArea", zone);
    Clip hits(1);
    hits.layer("area").place("hitZoneArea");
    file.add("hitZone", hits);

    // A clip that rests on an empty frame 1; frame 2 would show a notice.
    file.add("gameOverNotice", centredText("GAME OVER", 40, "#ff4040", true, 400));
    Clip notice(2);
    notice.bind(fla("_635746746758579857957957957135246357648579WR6YE757457468243654785687Sprite4954rfc4re3wzce_456"));
    notice.layer("notice").place("gameOverNotice").during(2, 2);
    file.add("gameOverClip", notice);
}

}

void addPlayScreen(AnimationFile& file)
{
    addBackdrop(file);
    addLampClip(file, "lampFlicker", "_6357467467585798579579579571352463576485794346754859574635675eSymbol2054rfc4re3wzce_352", 56);
    addLampClip(file, "lampFlickerShort", "r5wes_14", 13);
    addLaneMarkers(file);
    addDisplays(file);
}

}
