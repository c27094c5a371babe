// Pieces that several screens share: buttons, centred text, the night sky.

#include "Art.h"
#include "Outline.h"

namespace make_anim {

std::string fla(const std::string& className)
{
    // For example, `fla("Intro")` returns "quorvel_fla.Intro".
    return "quorvel_fla." + className;
}

Json centredText(const std::string& content, double size, const std::string& color, bool bold, double width)
{
    // The line height is 1.25 times the size plus 6, so size 20 gives a box 31 high. The box
    // starts at minus half its width and height, which centres it on the origin.
    double height = size * 1.25 + 6;
    return text(-width / 2, -height / 2, width, height, content,
        {.size = size, .color = color, .bold = bold, .align = Align::Center});
}

static Shape buttonFace(double width, double height, const std::string& face, const std::string& edge, double lift)
{
    Shape s;
    // Paths are drawn in order: a 45% black shadow offset by (2, 4), then the body, then a gloss
    // band. `lift` moves only the body and the gloss down, so a lifted face looks pressed into its
    // shadow.
    s.fill(roundRect(-width / 2 + 2, -height / 2 + 4, width, height, height / 3), solid(colour::ink, 0.45));
    s.fillAndStroke(roundRect(-width / 2, -height / 2 + lift, width, height, height / 3),
        linear(0, -height / 2, 0, height / 2, {{0, colour::white, 0.35}, {0.45, face}, {1, face}}), edge, 3);
    s.fill(roundRect(-width / 2 + 2, -height / 2 + lift, width - 4, height / 2.2, height / 3), solid(colour::white, 0.22));
    return s;
}

void addButton(AnimationFile& file, const std::string& id, const std::string& label, double width,
               double height, const std::string& face, double labelSize)
{
    // Makes five symbols named `id` plus a suffix, and then `id` itself, so any clash among these
    // names ends the program in `add`. The over look is 6 wider and 4 taller. The down look lifts
    // by 3, and its label is moved down by 3 to match.
    file.add(id + "Up", buttonFace(width, height, face, "#1a1a1a", 0));
    file.add(id + "Over", buttonFace(width + 6, height + 4, face, colour::gold, 0));
    file.add(id + "Down", buttonFace(width, height, face, colour::gold, 3));
    file.add(id + "Label", centredText(label, labelSize, colour::white, true, width));
    Shape area;
    // A bare colour string converts to a JSON string and serves as the paint. This rectangle has
    // the button's nominal size and is used only as the hit area.
    area.fill(rect(-width / 2, -height / 2, width, height), colour::white);
    file.add(id + "Area", area);
    file.add(id, button({{id + "Up"}, {id + "Label"}}, {{id + "Over"}, {id + "Label"}},
        {{id + "Down"}, {id + "Label", {.y = 3}}}, {{id + "Area"}}));
}

void addClipButton(AnimationFile& file, const std::string& id, const std::string& label, double width,
                   double height, const std::string& face)
{
    file.add(id + "Face", buttonFace(width, height, face, colour::gold, 0));
    file.add(id + "Label", centredText(label, 20, colour::white, true, width));
    Clip clip(1);
    // A one-frame clip: the face layer is added first and so lies under the label.
    clip.layer("face").place(id + "Face");
    clip.layer("label").place(id + "Label");
    file.add(id, clip);
}

void addNightSky(AnimationFile& file)
{
    Shape sky;
    sky.fill(rect(0, 0, stageWidth, stageHeight), linear(0, 0, 0, 200, {{0, colour::night}, {1, colour::dusk}}));
    // Stars, placed by a fixed pattern.
    for (int i = 0; i < 40; ++i) {
        // Integer arithmetic spreads the stars. For i = 1, x = 228 and y = 100. Every third star
        // has radius 1.6, and odd ones are drawn more opaque.
        double x = (i * 197 + 31) % stageWidth;
        double y = (i * 83 + 17) % 150;
        sky.fill(circle(x, y, i % 3 == 0 ? 1.6 : 1), solid("#fff8d0", i % 2 ? 0.9 : 0.6));
    }
    file.add("nightSky", sky);

    Shape moon;
    moon.fill(circle(0, 0, 48), radial(0, 0, 70, {{0.6, colour::moon, 0.25}, {1, colour::moon, 0}}));
    moon.fill(circle(0, 0, 34), colour::moon);
    moon.fill(circle(-10, -8, 7), colour::moonShade);
    moon.fill(circle(12, 10, 5), colour::moonShade);
    moon.fill(circle(8, -14, 3.5), colour::moonShade);
    file.add("moon", moon);

    // A skyline of roofs, a church and bare trees along the horizon,
    // standing on y 0.
    Shape skyline;
    // Flat x, y pairs running from (0, 0) to (800, 0). Negative y rises above the horizon line at
    // y 0.
    skyline.fill(polygon({0, 0, 0, -40, 40, -62, 80, -40, 80, -30, 120, -30, 120, -55, 150, -78, 180, -55, 180, -20,
                          240, -20, 240, -46, 262, -46, 262, -100, 270, -118, 278, -100, 278, -46, 320, -46, 320, -28,
                          390, -28, 390, -52, 430, -70, 470, -52, 470, -24, 540, -24, 540, -44, 600, -66, 660, -44,
                          660, -32, 720, -32, 720, -58, 760, -80, 800, -58, 800, 0}), "#10162a");
    // These two rectangles cross above the spire's peak at (270, -118).
    skyline.fill(rect(267, -128, 6, 14), "#10162a");
    skyline.fill(rect(262, -124, 16, 4), "#10162a");
    // Nine lit windows, 90 apart from x 30. Their tops step through -26, -22 and -18 and then
    // repeat.
    for (int i = 0; i < 9; ++i) {
        double x = 30 + i * 90;
        skyline.fill(rect(x, -26 + (i % 3) * 4, 7, 9), solid(colour::lamp, 0.55));
    }
    file.add("skyline", skyline);
}

}

namespace make_anim {

void addOneShot(AnimationFile& file, const std::string& id, const std::string& className, int frames,
                const std::string& symbol, std::vector<std::pair<int, Transform>> keys)
{
    Clip clip(frames);
    clip.bind(fla(className));
    Placement& placement = clip.layer("art").place(symbol);
    // Every key but the last tweens by motion to the next one, and the last key holds. With a
    // single key there is no tween, and with no keys the placement has none.
    for (size_t i = 0; i < keys.size(); ++i)
        placement.at(keys[i].first, keys[i].second, i + 1 < keys.size() ? Tween::Motion : Tween::Hold);
    file.add(id, clip);
}

}
