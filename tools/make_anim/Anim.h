#pragma once

// A small builder for the animation file (docs/animation-file.md): shapes,
// text, buttons, movie clips with layers and keyframes, and sounds, written
// out as the file's JSON. The art of the game is code that calls these.

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace make_anim {

using Json = nlohmann::ordered_json;

// A number as the file keeps it: rounded to 1/10000, so that the output
// is the same on every machine and reads well.
double tidy(double value);
// The same number as path-data text, rounded to 1/100.
std::string num(double value);

// Where an instance stands on a keyframe. Defaults leave it untouched.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

// How the instance gets from one keyframe to the next.
enum class Tween { Hold, Motion };

// One instance of a symbol on a clip's timeline.
class Placement {
public:
    explicit Placement(std::string symbol) : m_symbol(std::move(symbol)) { }

    Placement& named(std::string name);
    // The frames on which the instance exists (default: the whole clip).
    Placement& during(int first, int last);
    Placement& at(int frame, Transform transform, Tween tween = Tween::Hold);

    Json toJson() const;

private:
    struct Key {
        int frame;
        Transform transform;
        Tween tween;
    };
    std::string m_symbol;
    std::string m_name;
    int m_first = 0;
    int m_last = 0;
    std::vector<Key> m_keys;
};

class Layer {
public:
    explicit Layer(std::string name) : m_name(std::move(name)) { }
    Placement& place(std::string symbol);
    Json toJson() const;

private:
    std::string m_name;
    std::deque<Placement> m_placements;
};

// A movie clip symbol: frames, labels, layers from the bottom up, sounds.
class Clip {
public:
    explicit Clip(int frames) : m_frames(frames) { }

    Clip& bind(std::string className);
    Clip& label(std::string name, int frame);
    Clip& sound(int frame, std::string soundId);
    Layer& layer(std::string name);
    int frames() const { return m_frames; }

    Json toJson() const;

private:
    int m_frames;
    std::string m_class;
    std::vector<std::pair<std::string, int>> m_labels;
    std::vector<std::pair<int, std::string>> m_sounds;
    std::deque<Layer> m_layers;
};

// A colour stop of a gradient.
struct Stop {
    double offset;
    std::string color;
    double alpha = 1;
};

Json solid(const std::string& color, double alpha);
Json linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops);
Json radial(double cx, double cy, double radius, std::vector<Stop> stops);

// A shape symbol: outlines in SVG path syntax, drawn in order.
class Shape {
public:
    Shape& fill(const std::string& d, Json paint);
    Shape& stroke(const std::string& d, Json paint, double width);
    Shape& fillAndStroke(const std::string& d, Json fillPaint, Json strokePaint, double width);
    Json toJson() const;

private:
    Json m_paths = Json::array();
};

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 16;
    std::string color = "#ffffff";
    bool bold = false;
    Align align = Align::Left;
};

// A text field symbol with its box in its own coordinates.
Json text(double x, double y, double width, double height, const std::string& content, const TextStyle& style);

// A button's state: one symbol at a transform.
struct ButtonPiece {
    std::string symbol;
    Transform transform = {};
};

Json button(std::vector<ButtonPiece> up, std::vector<ButtonPiece> over, std::vector<ButtonPiece> down,
            std::vector<ButtonPiece> hit);

// The whole file: the stage, the document and every symbol by id.
class AnimationFile {
public:
    void add(const std::string& id, Json symbol);
    void add(const std::string& id, const Clip& clip) { add(id, clip.toJson()); }
    void add(const std::string& id, const Shape& shape) { add(id, shape.toJson()); }
    void sound(const std::string& id, const std::string& className, const std::string& file);
    bool has(const std::string& id) const { return m_symbols.contains(id); }

    Json toJson(const std::string& documentId, int width, int height, int frameRate,
                const std::string& background) const;

private:
    Json m_symbols = Json::object();
};

}
