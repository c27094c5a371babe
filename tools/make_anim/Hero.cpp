// The hero with his shotgun and muzzle flash, and the game-over bite.
//
// Registration points: the hero stands with his feet on his registration
// point and faces left (-x), towards the zombies. His gun arm turns about
// the shoulder. The muzzle flash `fire` has its registration point at the
// muzzle and blazes to the left.

#include "Art.h"
#include "Outline.h"

namespace make_anim {

namespace {

constexpr double hipY = -80;
constexpr double shoulderX = -2;
constexpr double shoulderY = -140;
constexpr double muzzleX = shoulderX - 97;
constexpr double muzzleY = shoulderY + 1;

// The hero's timeline: rest on 1, a shot from 2 to 13, the miss on 14.
constexpr int heroFrames = 14;
constexpr int shotFirst = 2;
constexpr int shotLast = 13;
constexpr int missFrame = 14;

// The muzzle flash: rests empty on 1, blazes on 2 to 5.
constexpr int flashFrames = 6;

void addHeroParts(AnimationFile& file)
{
    Shape legs;
    legs.fill(polygon({-16, hipY, -1, hipY, -3, -6, -15, -6}), "#2b2b33");
    legs.fill(polygon({1, hipY, 16, hipY, 15, -6, 3, -6}), "#24242b");
    legs.fill(roundRect(-24, -9, 22, 10, 4), "#1b140e");
    legs.fill(roundRect(0, -9, 20, 10, 4), "#1b140e");
    file.add("heroLegs", legs);

    Shape body;
    body.fill(polygon({-20, 4, 20, 4, 18, -62, 8, -68, -10, -68, -19, -62}), colour::heroCoat);
    body.fill(polygon({-20, 4, -8, 4, -10, -60, -19, -62}), colour::heroCoatDark);
    body.fill(rect(-20, -8, 40, 7), "#5a3b1e");
    body.fill(rect(-3, -9, 7, 9), "#c8a040");
    body.fill(polygon({-10, -68, 0, -56, 8, -68}), "#d8d8d8");
    file.add("heroBody", body);

    Shape head;
    head.fill(rect(-5, -8, 10, 10), colour::heroSkin);
    head.fill(ellipse(-2, -24, 15, 18), colour::heroSkin);
    head.fill(circle(-10, -27, 2.2), colour::ink);
    head.fill(polygon({-17, -20, -12, -16, -17, -15}), "#d9a57a");
    head.fill(polygon({-14, -12, -2, -10, -6, -8}), "#7a4a30");
    head.fill(ellipse(-1, -38, 30, 6), colour::heroHat);
    head.fill(polygon({-16, -40, -12, -58, 10, -58, 14, -40}), colour::heroHat);
    head.fill(rect(-14, -44, 27, 4), "#8a6a3a");
    file.add("heroHead", head);

    // The gun arm points left from the shoulder: sleeve, hands, shotgun.
    Shape arm;
    arm.fill(polygon({6, -7, -34, -5, -34, 7, 6, 9}), colour::heroCoat);
    arm.fill(circle(-36, 2, 6), colour::heroSkin);
    arm.fill(rect(-97, -3, 66, 6), colour::gunMetal);
    arm.fill(rect(-80, 3, 30, 5), "#6b4a2a");
    arm.fill(polygon({-31, -4, 12, -2, 16, 10, -31, 6}), "#6b4a2a");
    arm.fill(circle(-62, 6, 5.5), colour::heroSkin);
    file.add("heroGunArm", arm);

    Shape casing;
    casing.fill(rect(-3, -1.5, 6, 3), "#c8a040");
    file.add("shellCasing", casing);

    Shape flash;
    flash.fill(polygon({0, -4, -24, -16, -18, -5, -44, 0, -18, 5, -24, 16, 0, 4}), colour::flash);
    flash.fill(polygon({0, -2, -14, -6, -26, 0, -14, 6, 0, 2}), colour::flashCore);
    file.add("muzzleFlash", flash);
    Shape smoke;
    smoke.fill(circle(-14, 0, 10), solid("#b0b0b0", 0.5));
    smoke.fill(circle(-26, -6, 8), solid("#b0b0b0", 0.4));
    file.add("gunSmoke", smoke);

    Shape alarm;
    alarm.fill(roundRect(-5, -30, 10, 22, 4), "#ff4040");
    alarm.fill(circle(0, -2, 5), "#ff4040");
    file.add("alarmMark", alarm);
}

void addFire(AnimationFile& file)
{
    Clip fire(flashFrames);
    fire.bind(fla("Symbol2154rfc4re3wzce_385"));
    fire.layer("flash").place("muzzleFlash").during(2, 4)
        .at(2, {.scaleX = 1.1, .scaleY = 1.1}, Tween::Motion)
        .at(3, {.scaleX = 1.4, .scaleY = 1.2, .alpha = 0.8}, Tween::Motion)
        .at(4, {.scaleX = 0.7, .scaleY = 0.7, .alpha = 0.5});
    fire.layer("smoke").place("gunSmoke").during(4, 5)
        .at(4, {.x = -6}, Tween::Motion)
        .at(5, {.x = -14, .y = -6, .scaleX = 1.3, .scaleY = 1.3, .alpha = 0.4});
    file.add("muzzleFire", fire);
}

// The hero's parts standing at rest, as layers of a clip.
void addStandingHero(Clip& clip, int first, int last)
{
    clip.layer("legs").place("heroLegs").during(first, last);
    clip.layer("body").place("heroBody").during(first, last).at(first, {.y = hipY});
    clip.layer("head").place("heroHead").during(first, last).at(first, {.x = -1, .y = hipY - 66});
    clip.layer("arm").place("heroGunArm").during(first, last).at(first, {.x = shoulderX, .y = shoulderY});
}

void addHeroClip(AnimationFile& file)
{
    Clip hero(heroFrames);
    hero.bind(fla("Symbol854rfc4re3wzce_375"));
    hero.layer("legs").place("heroLegs");
    // The recoil: the body rocks back and the gun kicks up, then all
    // settles back into the resting pose by frame 10.
    hero.layer("body").place("heroBody")
        .at(1, {.y = hipY})
        .at(shotFirst + 1, {.y = hipY}, Tween::Motion)
        .at(shotFirst + 3, {.y = hipY, .rotation = 5}, Tween::Motion)
        .at(10, {.y = hipY})
        .at(missFrame, {.y = hipY, .rotation = 4});
    hero.layer("head").place("heroHead")
        .at(1, {.x = -1, .y = hipY - 66})
        .at(shotFirst + 1, {.x = -1, .y = hipY - 66}, Tween::Motion)
        .at(shotFirst + 3, {.x = 5, .y = hipY - 65, .rotation = 6}, Tween::Motion)
        .at(10, {.x = -1, .y = hipY - 66})
        .at(missFrame, {.x = 3, .y = hipY - 64, .rotation = 12});
    hero.layer("arm").place("heroGunArm")
        .at(1, {.x = shoulderX, .y = shoulderY})
        .at(shotFirst, {.x = shoulderX, .y = shoulderY}, Tween::Motion)
        .at(shotFirst + 2, {.x = shoulderX + 6, .y = shoulderY, .rotation = 16}, Tween::Motion)
        .at(10, {.x = shoulderX, .y = shoulderY})
        .at(missFrame, {.x = shoulderX + 4, .y = shoulderY + 4, .rotation = -48});
    hero.layer("casing").place("shellCasing").during(shotFirst + 1, 9)
        .at(shotFirst + 1, {.x = -20, .y = shoulderY - 4}, Tween::Motion)
        .at(6, {.x = 10, .y = shoulderY - 40, .rotation = 180}, Tween::Motion)
        .at(9, {.x = 30, .y = -4, .rotation = 400});
    hero.layer("fire").place("muzzleFire").named("fire").at(1, {.x = muzzleX, .y = muzzleY});
    hero.layer("alarm").place("alarmMark").during(missFrame, missFrame).at(missFrame, {.x = 8, .y = -222});
    (void)shotLast;
    file.add("hero", hero);

    Clip standing(1);
    addStandingHero(standing, 1, 1);
    file.add("heroStanding", standing);
}

void addEatClip(AnimationFile& file)
{
    Shape pool;
    pool.fill(ellipse(0, 0, 60, 10), colour::bloodDark);
    pool.fill(ellipse(-8, -1, 40, 6), colour::blood);
    file.add("bloodPool", pool);

    // eat: rests empty on frame 1; from frame 2 the zombie lunges at the
    // hero, who falls, and bites until the clip stops on frame 67. The
    // registration point is at the zombie's feet; the hero falls to its
    // right. The zombie reaches the hero's hit zone at about the same x on
    // every lane (eat at x 620 to 630), and the result panel that follows
    // reaches x 661, so "GAME OVER" stands in two lines right of that, above
    // the fallen hero, where the panel leaves it whole.
    constexpr int eatFrames = 67;
    constexpr int lunge = 14;
    constexpr int heroDown = 20;
    const double heroScale = 0.4;
    Clip eat(eatFrames);
    eat.bind(fla("_5r43wfr4dvf_413"));
    eat.layer("pool").place("bloodPool").during(heroDown, eatFrames)
        .at(heroDown, {.x = 40, .scaleX = 0.2, .scaleY = 0.2}, Tween::Motion)
        .at(50, {.x = 40});
    eat.layer("hero").place("heroStanding").during(2, eatFrames)
        .at(2, {.x = 36, .scaleX = heroScale, .scaleY = heroScale}, Tween::Motion)
        .at(heroDown, {.x = 40, .scaleX = heroScale, .scaleY = heroScale, .rotation = 84});
    Placement& zombie = eat.layer("zombie").place("zombiePose").during(2, eatFrames);
    zombie.at(2, {.x = -14, .scaleX = walkerScale, .scaleY = walkerScale}, Tween::Motion);
    zombie.at(lunge, {.x = 14, .scaleX = walkerScale, .scaleY = walkerScale, .rotation = 24}, Tween::Motion);
    for (int frame = lunge + 4, bite = 0; frame < 60; frame += 5, ++bite)
        zombie.at(frame, {.x = 16, .scaleX = walkerScale, .scaleY = walkerScale, .rotation = bite % 2 ? 26.0 : 38.0},
            Tween::Motion);
    zombie.at(60, {.x = 14, .scaleX = walkerScale, .scaleY = walkerScale, .rotation = 20});
    Layer& splats = eat.layer("splats");
    for (int i = 0; i < 3; ++i) {
        const double x = 30 + 8 * i;
        const double y = -12 - 6 * i;
        splats.place("bloodSplat").during(heroDown + 6 * i, eatFrames - 4 + i)
            .at(heroDown + 6 * i, {.x = x, .y = y, .scaleX = 0.05, .scaleY = 0.05}, Tween::Motion)
            .at(heroDown + 6 * i + 5, {.x = x, .y = y, .scaleX = 0.35, .scaleY = 0.3, .rotation = 40.0 * i}, Tween::Motion)
            .at(eatFrames - 4 + i, {.x = x, .y = -10, .scaleX = 0.35, .scaleY = 0.3, .alpha = 0});
    }
    constexpr double captionWidth = 110;
    constexpr double captionHeight = 80;
    Shape plate;
    plate.fillAndStroke(roundRect(-captionWidth / 2, -captionHeight / 2, captionWidth, captionHeight, 12),
        solid(colour::ink, 0.55), solid(colour::bloodDark, 0.9), 2);
    file.add("gameOverPlate", plate);
    file.add("gameOverWords", text(-captionWidth / 2, -captionHeight / 2, captionWidth, captionHeight, "GAME\nOVER",
        {.size = 30, .color = "#ff4040", .bold = true, .align = Align::Center}));
    Clip caption(1);
    caption.layer("plate").place("gameOverPlate");
    caption.layer("words").place("gameOverWords").at(1, {.y = 4});
    file.add("gameOverCaption", caption);
    eat.layer("caption").place("gameOverCaption").during(30, eatFrames)
        .at(30, {.x = 113, .y = -72, .alpha = 0}, Tween::Motion)
        .at(45, {.x = 113, .y = -66});
    file.add("eat", eat);
}

}

void addHero(AnimationFile& file)
{
    addHeroParts(file);
    addFire(file);
    addHeroClip(file);
}

void addEat(AnimationFile& file)
{
    addEatClip(file);
}

}
