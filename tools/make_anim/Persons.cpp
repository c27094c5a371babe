// The four people of the street, one at the end of each lane behind the
// hero. Each idles in a loop and, when the hero fires into an empty lane,
// screams and faints.
//
// Registration points: each person stands with the feet on the
// registration point and faces the viewer.

#include "Art.h"
#include "Outline.h"

#include <string>

namespace make_anim {

namespace {

enum class Hair { Long, Hat, Pigtails, Cap };

struct PersonLook {
    std::string className;   // the timeline class of the person's clip
    std::string id;          // the symbol id
    double height;           // feet to the top of the head
    std::string skin;
    std::string hair;
    std::string top;
    std::string bottom;
    Hair style;
    bool dress;
    std::string shout;
    int idleEnd;             // the idle loop's last frame (its script loops)
    int stopFrame;           // the scream ends here
};

// The lanes' people, lane 1 to 4. Frame 40 is where the game starts the
// scream; the idle loop of each ends before it.
const PersonLook people[] = {
    {"_6357467467585798579579579571352463576485794346754859574635675e3433357356746463457468w468Symbol1254rfc4re3wzce_326",
     "person1", 150, "#f0c8a0", "#8a3b12", "#c0392b", "#8e2a20", Hair::Long, true, "HELP!", 39, 86},
    {"_6357467467585798579579579571352463576485794346754859574635675e3433357356746Symbol454rfc4re3wzce_354",
     "person2", 145, "#e8c09a", "#d0d0d0", "#7a5230", "#4a3a2a", Hair::Hat, false, "OH NO!", 21, 76},
    {"_6357467467585798579579579571352463576485794346754859574635675eSymbol2254rfc4re3wzce_342",
     "person3", 112, "#f5d0a8", "#e0a030", "#f1c40f", "#2e6da4", Hair::Pigtails, false, "MUMMY!", 29, 84},
    {"_6357467467585798579579579571352463576485794346754859574635675erqerqer54rfc4re3wzce_313",
     "person4", 158, "#c89070", "#2a1a10", "#2471a3", "#34495e", Hair::Cap, false, "NOOO!", 38, 96},
};

constexpr int screamStart = 40;

// One person drawn whole, arms down (idle) or up with the mouth open.
Shape figure(const PersonLook& p, bool screaming)
{
    const double h = p.height;
    const double headR = h * 0.09;
    const double headY = -h + headR + 2;
    const double shoulderY = -h * 0.78;
    const double waistY = -h * 0.45;
    Shape s;
    // Legs and shoes.
    s.fill(rect(-10, waistY, 8, -waistY - 4), p.bottom);
    s.fill(rect(2, waistY, 8, -waistY - 4), p.bottom);
    s.fill(roundRect(-13, -6, 12, 6, 3), "#1b140e");
    s.fill(roundRect(1, -6, 12, 6, 3), "#1b140e");
    // Arms behind the body when they are up.
    if (screaming) {
        s.fill(polygon({-15, shoulderY + 2, -9, shoulderY + 6, -26, shoulderY - h * 0.22, -32, shoulderY - h * 0.2}), p.top);
        s.fill(polygon({15, shoulderY + 2, 9, shoulderY + 6, 26, shoulderY - h * 0.22, 32, shoulderY - h * 0.2}), p.top);
        s.fill(circle(-30, shoulderY - h * 0.23, 5), p.skin);
        s.fill(circle(30, shoulderY - h * 0.23, 5), p.skin);
    }
    // Body: a dress flares out, a jacket does not.
    if (p.dress)
        s.fill(polygon({-14, shoulderY, 14, shoulderY, 24, -h * 0.3, -24, -h * 0.3}), p.top);
    else
        s.fill(polygon({-16, shoulderY, 16, shoulderY, 14, waistY + 4, -14, waistY + 4}), p.top);
    if (!screaming) {
        s.fill(polygon({-16, shoulderY, -10, shoulderY + 4, -17, -h * 0.47, -23, -h * 0.48}), p.top);
        s.fill(polygon({16, shoulderY, 10, shoulderY + 4, 17, -h * 0.47, 23, -h * 0.48}), p.top);
        s.fill(circle(-20, -h * 0.46, 4.5), p.skin);
        s.fill(circle(20, -h * 0.46, 4.5), p.skin);
    }
    // Head and hair.
    if (p.style == Hair::Long)
        s.fill(polygon({-headR - 3, headY - 4, headR + 3, headY - 4, headR + 6, headY + headR * 2.2, -headR - 6, headY + headR * 2.2}), p.hair);
    if (p.style == Hair::Pigtails) {
        s.fill(circle(-headR - 5, headY + 2, 6), p.hair);
        s.fill(circle(headR + 5, headY + 2, 6), p.hair);
    }
    s.fill(rect(-4, headY + headR - 2, 8, 6), p.skin);
    s.fill(circle(0, headY, headR), p.skin);
    if (p.style == Hair::Long || p.style == Hair::Pigtails)
        s.fill(polygon({-headR, headY - 2, -headR + 2, headY - headR, headR - 2, headY - headR, headR, headY - 2, 0, headY - headR * 0.5}), p.hair);
    if (p.style == Hair::Hat) {
        s.fill(rect(-headR - 6, headY - headR * 0.7, headR * 2 + 12, 4), "#3a2a1a");
        s.fill(rect(-headR + 2, headY - headR * 1.6, headR * 2 - 4, headR), "#3a2a1a");
        s.fill(rect(-headR, headY + headR * 0.2, 4, 4), p.hair);
        s.fill(rect(headR - 4, headY + headR * 0.2, 4, 4), p.hair);
    }
    if (p.style == Hair::Cap) {
        s.fill(polygon({-headR, headY - 2, -headR, headY - headR * 0.9, headR, headY - headR * 0.9, headR, headY - 2}), "#c0392b");
        s.fill(rect(-headR - 8, headY - 4, headR + 8, 3), "#a03020");
    }
    // Face.
    double eye = screaming ? 2.6 : 1.8;
    s.fill(circle(-headR * 0.38, headY - 1, eye), colour::ink);
    s.fill(circle(headR * 0.38, headY - 1, eye), colour::ink);
    if (screaming)
        s.fill(ellipse(0, headY + headR * 0.5, headR * 0.3, headR * 0.4), "#400000");
    else
        s.fill(rect(-headR * 0.3, headY + headR * 0.45, headR * 0.6, 1.6), "#7a3a2a");
    return s;
}

void addPerson(AnimationFile& file, const PersonLook& p)
{
    file.add(p.id + "Idle", figure(p, false));
    file.add(p.id + "Scream", figure(p, true));

    Shape bubble;
    bubble.fillAndStroke(roundRect(-46, -22, 92, 34, 12), colour::white, colour::ink, 2);
    bubble.fillAndStroke(polygon({-6, 11, 6, 11, 0, 22}), colour::white, colour::ink, 2);
    file.add(p.id + "BubbleBack", bubble);
    file.add(p.id + "BubbleText", text(-46, -18, 92, 26, p.shout, {.size = 16, .color = "#c00000", .bold = true, .align = Align::Center}));

    const int faintStart = p.stopFrame - 20;
    const int faintEnd = p.stopFrame - 8;
    Clip clip(p.stopFrame);
    clip.bind(fla(p.className));
    // Idle: a gentle breathing bob, looped from the idle stretch's end.
    clip.layer("idle").place(p.id + "Idle").during(1, screamStart - 1)
        .at(1, {}, Tween::Motion)
        .at(p.idleEnd / 2, {.y = -2, .scaleY = 1.02}, Tween::Motion)
        .at(p.idleEnd, {});
    // Scream: shaking with the arms up, then a faint.
    Placement& scream = clip.layer("scream").place(p.id + "Scream").during(screamStart, p.stopFrame);
    for (int frame = screamStart, i = 0; frame < faintStart; frame += 2, ++i)
        scream.at(frame, {.x = i % 2 ? 2.5 : -2.5, .rotation = i % 2 ? 3.0 : -3.0});
    scream.at(faintStart, {}, Tween::Motion);
    scream.at(faintEnd, {.x = -6, .rotation = -82});
    const double bubbleY = -p.height - 26;
    clip.layer("bubbleBack").place(p.id + "BubbleBack").during(screamStart + 2, faintStart)
        .at(screamStart + 2, {.y = bubbleY, .scaleX = 0.3, .scaleY = 0.3}, Tween::Motion)
        .at(screamStart + 6, {.y = bubbleY});
    clip.layer("bubbleText").place(p.id + "BubbleText").during(screamStart + 2, faintStart)
        .at(screamStart + 2, {.y = bubbleY, .scaleX = 0.3, .scaleY = 0.3}, Tween::Motion)
        .at(screamStart + 6, {.y = bubbleY});
    file.add(p.id, clip);
}

}

void addPersons(AnimationFile& file)
{
    for (const PersonLook& person : people)
        addPerson(file, person);
}

}
