// The zombie: body parts, the walking figure `zombie_walk`, the four path
// clips `path1` to `path4` in which it rises out of a grave, and the shot
// effect `shoot`.
//
// Registration points: every figure stands with its feet on its
// registration point. Body parts turn about their joint, which is their
// own (0, 0): a leg and the torso at the hip, an arm at the shoulder, the
// head at the neck. The zombie faces right (+x), the way it walks.

#include "Art.h"
#include "Outline.h"

#include <cmath>
#include <vector>

namespace make_anim {

namespace {

// Joints of the standing zombie, in its own units (about 180 tall).
constexpr double hipY = -80;
constexpr double shoulderX = 9;
constexpr double shoulderY = -142;
constexpr double neckX = 12;
constexpr double neckY = -146;
constexpr double torsoLean = 8;

// The angles of the moving parts in one pose of the walk.
struct ZombiePose {
    double frontLeg;
    double backLeg;
    double frontArm;
    double backArm;
    double head;
    double bob;
};

// The walk cycle: a stride, the opposite stride, and back. The walking
// figure starts on the first, and so does the pose that ends a path clip.
constexpr ZombiePose strideA{-22, 22, -4, -12, -5, 0};
constexpr ZombiePose strideB{22, -22, 4, -6, 5, -3};
constexpr ZombiePose strideC{-15, 15, -2, -11, -3, -1};
constexpr int walkFrames = 12;
constexpr int strideBFrame = 7;

void addParts(AnimationFile& file)
{
    auto leg = [](const std::string& trousers) {
        Shape s;
        s.fill(polygon({-10, -4, 10, -4, 8, 72, -8, 72}), trousers);
        s.fill(polygon({-8, 64, -3, 74, 2, 66, 8, 74, 8, 64}), colour::zombieSkinDark);
        s.fill(roundRect(-9, 70, 26, 11, 5), "#2b2015");
        return s;
    };
    file.add("zombieLeg", leg(colour::zombieTrousers));
    file.add("zombieLegBack", leg(colour::zombieTrousersDark));

    Shape torso;
    torso.fill(polygon({-19, 2, 19, 2, 22, -60, 8, -68, -10, -68, -20, -60}), colour::zombieShirt);
    torso.fill(circle(4, -30, 5), colour::zombieSkinDark);
    torso.fill(polygon({-8, -12, 0, -22, 6, -10}), colour::zombieSkinDark);
    torso.fill(rect(-19, -6, 39, 7), "#2b2015");
    torso.fill(polygon({8, -68, 14, -56, 2, -60}), colour::zombieSkin);
    file.add("zombieTorso", torso);

    Shape head;
    head.fill(rect(-6, -10, 12, 12), colour::zombieSkinDark);
    head.fill(ellipse(3, -28, 19, 22), colour::zombieSkin);
    head.fill(polygon({-16, -38, -10, -52, 0, -50, 10, -54, 18, -44, 6, -46, -4, -42}), "#2f3a22");
    head.fill(circle(12, -30, 5.5), "#1a1a12");
    head.fill(circle(-1, -31, 4.5), "#1a1a12");
    head.fill(circle(13, -30, 2.2), "#ff3b30");
    head.fill(circle(0, -31, 1.8), "#ff3b30");
    head.fill(polygon({2, -14, 21, -16, 18, -9, 15, -13, 12, -8, 9, -13, 6, -8, 3, -12}), "#2a0a0a");
    head.fill(circle(-12, -22, 3), colour::zombieSkinDark);
    file.add("zombieHead", head);

    auto arm = [](const std::string& sleeve, const std::string& skin) {
        Shape s;
        s.fill(polygon({-6, -8, 36, -7, 38, 7, -6, 8}), sleeve);
        s.fill(polygon({36, -5, 62, -4, 62, 5, 36, 6}), skin);
        s.fill(polygon({60, -6, 76, -7, 78, -3, 70, -2, 78, 1, 70, 3, 76, 6, 60, 6}), skin);
        s.fill(polygon({20, 7, 26, 12, 30, 7}), sleeve);
        return s;
    };
    file.add("zombieArm", arm(colour::zombieShirt, colour::zombieSkin));
    file.add("zombieArmBack", arm("#4a5539", colour::zombieSkinDark));
}

// The six parts of the zombie as layers of a clip, with a key per pose.
// The last key holds; every earlier one moves smoothly to the next.
void addZombieLayers(Clip& clip, int first, int last, const std::vector<std::pair<int, ZombiePose>>& poses)
{
    struct Part {
        const char* symbol;
        double x;
        double y;
        double ZombiePose::*angle;
        double baseAngle;
    };
    const Part parts[] = {
        {"zombieArmBack", shoulderX - 4, shoulderY, &ZombiePose::backArm, 0},
        {"zombieLegBack", -2, hipY, &ZombiePose::backLeg, 0},
        {"zombieTorso", 0, hipY, nullptr, torsoLean},
        {"zombieHead", neckX, neckY, &ZombiePose::head, 0},
        {"zombieLeg", 2, hipY, &ZombiePose::frontLeg, 0},
        {"zombieArm", shoulderX, shoulderY + 2, &ZombiePose::frontArm, 0},
    };
    for (const Part& part : parts) {
        Placement& placement = clip.layer(part.symbol).place(part.symbol).during(first, last);
        for (size_t i = 0; i < poses.size(); ++i) {
            const auto& [frame, pose] = poses[i];
            double angle = part.baseAngle + (part.angle ? pose.*part.angle : 0);
            bool legs = part.symbol == std::string("zombieLeg") || part.symbol == std::string("zombieLegBack");
            double bob = legs ? 0 : pose.bob;
            placement.at(frame, {.x = part.x, .y = part.y + bob, .rotation = angle},
                i + 1 < poses.size() ? Tween::Motion : Tween::Hold);
        }
    }
}

void addWalker(AnimationFile& file)
{
    // zombie_walk: the walk cycle, looping. Feet on the registration point.
    Clip walk(walkFrames);
    walk.bind("zombie_walk");
    addZombieLayers(walk, 1, walkFrames, {{1, strideA}, {strideBFrame, strideB}, {walkFrames, strideC}});
    file.add("zombieWalk", walk);

    // The walk's first pose, standing still; a path clip ends on it.
    Clip pose(1);
    addZombieLayers(pose, 1, 1, {{1, strideA}});
    file.add("zombiePose", pose);
}

void addPaths(AnimationFile& file)
{
    Shape hole;
    hole.fill(ellipse(0, 0, 62, 15), colour::earth);
    hole.fill(ellipse(0, 2, 48, 10), "#120c07");
    hole.fill(polygon({-62, 0, -70, -6, -52, -8}), colour::earth);
    hole.fill(polygon({60, -2, 74, -8, 66, 4}), colour::earth);
    file.add("graveHole", hole);

    Shape clod;
    clod.fill(polygon({-7, -3, -2, -8, 6, -6, 8, 2, 0, 7, -6, 4}), colour::earth);
    file.add("earthClod", clod);

    // The path clip is drawn at (-pathScale, pathScale): the zombie inside
    // is mirrored back so it faces right, and scaled so that it is exactly
    // as big as the walking figure. Its feet stand as far above the
    // registration point as the lane's walking line lies above the lane's
    // start, so the walking figure takes over where the path ends.
    const double figureScale = walkerScale / pathScale;
    constexpr int pathFrames = 11;
    constexpr int riseStart = 2;
    constexpr int riseMiddle = 6;
    constexpr int riseEnd = 10;
    for (int lane = 1; lane <= 4; ++lane) {
        double feetY = -(laneStartY[lane - 1] - laneWalkY[lane - 1]) / pathScale;
        Clip path(pathFrames);
        path.bind("path" + std::to_string(lane));
        path.layer("hole").place("graveHole").during(riseStart, riseEnd - 1)
            .at(riseStart, {.y = feetY, .scaleX = 0.3, .scaleY = 0.3}, Tween::Motion)
            .at(riseStart + 2, {.y = feetY}, Tween::Motion)
            .at(riseEnd - 1, {.y = feetY, .alpha = 0.2});
        path.layer("zombie").place("zombiePose").during(riseStart, pathFrames)
            .at(riseStart, {.y = feetY, .scaleX = -figureScale, .scaleY = figureScale * 0.12, .alpha = 0.5}, Tween::Motion)
            .at(riseMiddle, {.y = feetY, .scaleX = -figureScale, .scaleY = figureScale * 0.7, .rotation = -6, .alpha = 0.9}, Tween::Motion)
            .at(riseEnd, {.y = feetY, .scaleX = -figureScale, .scaleY = figureScale});
        Layer& clods = path.layer("clods");
        const double spread[] = {-60, 45, 80};
        for (int i = 0; i < 3; ++i) {
            clods.place("earthClod").during(riseStart, riseEnd - 2)
                .at(riseStart, {.x = spread[i] * 0.2, .y = feetY}, Tween::Motion)
                .at(riseStart + 3, {.x = spread[i] * 0.7, .y = feetY - 70 - 15 * i, .rotation = 90}, Tween::Motion)
                .at(riseEnd - 2, {.x = spread[i], .y = feetY - 5, .rotation = 200, .alpha = 0.4});
        }
        file.add("path" + std::to_string(lane), path);
    }
}

void addShot(AnimationFile& file)
{
    Shape splat;
    splat.fill(star(0, 0, 9, 46, 22, 10), colour::blood);
    splat.fill(star(0, 0, 7, 26, 14), colour::bloodDark);
    file.add("bloodSplat", splat);
    Shape drop;
    drop.fill(ellipse(0, 0, 7, 5), colour::blood);
    file.add("bloodDrop", drop);
    Shape impact;
    impact.fill(star(0, 0, 8, 30, 10), colour::flash);
    impact.fill(circle(0, 0, 8), colour::flashCore);
    file.add("impactFlash", impact);

    // shoot: frame 1 empty (the clip rests there), a burst of blood from
    // frame 2, gone by frame 15. The registration point is where the shot
    // struck; the burst sits a little above it, on the zombie's chest.
    constexpr int shotFrames = 15;
    constexpr double chestY = -35;
    Clip shot(shotFrames);
    shot.bind("shoot");
    shot.layer("splat").place("bloodSplat").during(2, 14)
        .at(2, {.y = chestY, .scaleX = 0.2, .scaleY = 0.2}, Tween::Motion)
        .at(7, {.y = chestY, .scaleX = 1.2, .scaleY = 1.1, .rotation = 20}, Tween::Motion)
        .at(14, {.y = chestY + 10, .scaleX = 1.3, .scaleY = 1.2, .rotation = 25, .alpha = 0});
    Layer& drops = shot.layer("drops");
    for (int i = 0; i < 7; ++i) {
        double angle = (-150 + i * 40) * 3.14159265358979 / 180;
        double dx = std::cos(angle) * 90;
        double dy = std::sin(angle) * 70;
        drops.place("bloodDrop").during(3, 14)
            .at(3, {.y = chestY}, Tween::Motion)
            .at(14, {.x = dx, .y = chestY + dy + 40, .scaleX = 0.6, .scaleY = 0.6, .alpha = 0});
    }
    shot.layer("impact").place("impactFlash").during(2, 4)
        .at(2, {.y = chestY, .scaleX = 1.2, .scaleY = 1.2}, Tween::Motion)
        .at(4, {.y = chestY, .scaleX = 0.4, .scaleY = 0.4, .alpha = 0.3});
    file.add("shoot", shot);

    // bullet: a cartridge; nothing in the game makes one.
    Shape cartridge;
    cartridge.fill(roundRect(-6, -3, 10, 6, 2), "#c8a040");
    cartridge.fill(polygon({4, -3, 10, 0, 4, 3}), "#9a9aa0");
    file.add("cartridge", cartridge);
    Clip bullet(1);
    bullet.bind("bullet");
    bullet.layer("cartridge").place("cartridge");
    file.add("bullet", bullet);
}

}

void addZombie(AnimationFile& file)
{
    addParts(file);
    addWalker(file);
    addPaths(file);
    addShot(file);
}

}
