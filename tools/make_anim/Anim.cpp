/*
 * Builds the animation file's JSON from a tree of objects put together in code. Placements hold
 * keyframes, layers hold placements, and clips hold layers, labels and sounds; each `toJson` walks
 * down that tree. Shapes collect painted paths, and free functions build paints, text fields and
 * buttons as bare JSON. `AnimationFile` keeps every symbol under its own id, and its `toJson`
 * wraps them with the stage and the document. Because `Json` is `ordered_json`, keys come out in
 * the order they are set, so the output is the same on every run.
 */
#include "Anim.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace make_anim {

double tidy(double value)
{
    // Rounds to four decimals, so 0.31849 becomes 0.3185. A tiny negative such as -0.00001 rounds
    // to -0, which compares equal to 0 and is returned as plain 0, so no "-0" reaches the file.
    double rounded = std::round(value * 10000) / 10000;
    return rounded == 0 ? 0 : rounded;
}

std::string num(double value)
{
    // Path text keeps two decimals. The next lines turn -0 into 0 the same way `tidy` does.
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0)
        rounded = 0;
    char buffer[32];
    // `to_chars` without a format writes the shortest form that reads back the same, so 3.0 gives
    // "3" and 12.5 gives "12.5".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded);
    return std::string(buffer, result.ptr);
}

// The transform keys that differ from their defaults, as a timeline key
// and a button state's placement both write them.
static void addTransform(Json& out, const Transform& t)
{
    // A field is written only when it differs from the `Transform` default, so an identity
    // transform adds no keys at all. A reader must supply the defaults for missing keys.
    if (t.x != 0)
        out["x"] = tidy(t.x);
    if (t.y != 0)
        out["y"] = tidy(t.y);
    if (t.scaleX != 1)
        out["scaleX"] = tidy(t.scaleX);
    if (t.scaleY != 1)
        out["scaleY"] = tidy(t.scaleY);
    if (t.rotation != 0)
        out["rotation"] = tidy(t.rotation);
    if (t.alpha != 1)
        out["alpha"] = tidy(t.alpha);
}

Placement& Placement::named(std::string name)
{
    m_name = std::move(name);
    return *this;
}

Placement& Placement::during(int first, int last)
{
    m_first = first;
    m_last = last;
    return *this;
}

Placement& Placement::at(int frame, Transform transform, Tween tween)
{
    // Keys are kept and written in call order and are not sorted by frame.
    m_keys.push_back({frame, transform, tween});
    return *this;
}

Json Placement::toJson() const
{
    Json out;
    out["symbol"] = m_symbol;
    if (!m_name.empty())
        out["name"] = m_name;
    // `m_first` stays 0 unless `during` sets it, and then no "frames" key is written, which stands
    // for the whole clip.
    if (m_first > 0)
        out["frames"] = Json::array({m_first, m_last});
    if (!m_keys.empty()) {
        Json keys = Json::array();
        for (const Key& key : m_keys) {
            Json k;
            k["frame"] = key.frame;
            addTransform(k, key.transform);
            // A `Hold` key writes nothing extra; only `Motion` adds "motion": true.
            if (key.tween == Tween::Motion)
                k["motion"] = true;
            keys.push_back(std::move(k));
        }
        out["keys"] = std::move(keys);
    }
    return out;
}

Placement& Layer::place(std::string symbol)
{
    // `m_placements` is a `std::deque`, and `emplace_back` on a deque keeps earlier references
    // valid. So a returned `Placement&` can still be chained after more placements are added.
    return m_placements.emplace_back(std::move(symbol));
}

Json Layer::toJson() const
{
    Json placements = Json::array();
    for (const Placement& placement : m_placements)
        placements.push_back(placement.toJson());
    return Json{{"name", m_name}, {"placements", std::move(placements)}};
}

Clip& Clip::bind(std::string className)
{
    m_class = std::move(className);
    return *this;
}

Clip& Clip::label(std::string name, int frame)
{
    m_labels.emplace_back(std::move(name), frame);
    return *this;
}

Clip& Clip::sound(int frame, std::string soundId)
{
    m_sounds.emplace_back(frame, std::move(soundId));
    return *this;
}

Layer& Clip::layer(std::string name)
{
    return m_layers.emplace_back(std::move(name));
}

Json Clip::toJson() const
{
    Json out;
    out["kind"] = "movieclip";
    if (!m_class.empty())
        out["class"] = m_class;
    // "frames" and "layers" are always written, even for an empty clip. Labels and sounds appear
    // only when some were added.
    out["frames"] = m_frames;
    if (!m_labels.empty()) {
        Json labels = Json::object();
        for (const auto& [name, frame] : m_labels)
            labels[name] = frame;
        out["labels"] = std::move(labels);
    }
    Json layers = Json::array();
    for (const Layer& layer : m_layers)
        layers.push_back(layer.toJson());
    out["layers"] = std::move(layers);
    if (!m_sounds.empty()) {
        Json sounds = Json::array();
        for (const auto& [frame, id] : m_sounds)
            sounds.push_back(Json{{"frame", frame}, {"sound", id}});
        out["sounds"] = std::move(sounds);
    }
    return out;
}

static Json stopsJson(const std::vector<Stop>& stops)
{
    Json out = Json::array();
    for (const Stop& stop : stops) {
        Json s{{"offset", tidy(stop.offset)}, {"color", stop.color}};
        // A stop's alpha is left out when it is 1, but `solid` below always writes its alpha.
        if (stop.alpha != 1)
            s["alpha"] = tidy(stop.alpha);
        out.push_back(std::move(s));
    }
    return out;
}

Json solid(const std::string& color, double alpha)
{
    return Json{{"type", "solid"}, {"color", color}, {"alpha", tidy(alpha)}};
}

Json linear(double x0, double y0, double x1, double y1, std::vector<Stop> stops)
{
    return Json{{"type", "linear"}, {"from", {tidy(x0), tidy(y0)}}, {"to", {tidy(x1), tidy(y1)}},
                {"stops", stopsJson(stops)}};
}

Json radial(double cx, double cy, double radius, std::vector<Stop> stops)
{
    return Json{{"type", "radial"}, {"center", {tidy(cx), tidy(cy)}}, {"radius", tidy(radius)},
                {"stops", stopsJson(stops)}};
}

Shape& Shape::fill(const std::string& d, Json paint)
{
    m_paths.push_back(Json{{"d", d}, {"fill", std::move(paint)}});
    return *this;
}

Shape& Shape::stroke(const std::string& d, Json paint, double width)
{
    m_paths.push_back(Json{{"d", d}, {"stroke", std::move(paint)}, {"strokeWidth", tidy(width)}});
    return *this;
}

Shape& Shape::fillAndStroke(const std::string& d, Json fillPaint, Json strokePaint, double width)
{
    m_paths.push_back(Json{{"d", d}, {"fill", std::move(fillPaint)}, {"stroke", std::move(strokePaint)},
                           {"strokeWidth", tidy(width)}});
    return *this;
}

Json Shape::toJson() const
{
    return Json{{"kind", "shape"}, {"paths", m_paths}};
}

Json text(double x, double y, double width, double height, const std::string& content, const TextStyle& style)
{
    Json out{{"kind", "text"}, {"box", {tidy(x), tidy(y), tidy(width), tidy(height)}}, {"text", content},
             {"size", tidy(style.size)}, {"color", style.color}};
    if (style.bold)
        out["bold"] = true;
    // Bold and align are written only when they differ from the `TextStyle` defaults, which are
    // not bold and left aligned.
    if (style.align != Align::Left)
        out["align"] = style.align == Align::Center ? "center" : "right";
    return out;
}

static Json pieces(const std::vector<ButtonPiece>& list)
{
    Json out = Json::array();
    for (const ButtonPiece& piece : list) {
        Json p{{"symbol", piece.symbol}};
        // Each piece carries its symbol id plus only the transform fields that differ from the
        // defaults.
        addTransform(p, piece.transform);
        out.push_back(std::move(p));
    }
    return out;
}

Json button(std::vector<ButtonPiece> up, std::vector<ButtonPiece> over, std::vector<ButtonPiece> down,
            std::vector<ButtonPiece> hit)
{
    return Json{{"kind", "button"}, {"up", pieces(up)}, {"over", pieces(over)}, {"down", pieces(down)},
                {"hit", pieces(hit)}};
}

void AnimationFile::add(const std::string& id, Json symbol)
{
    // Ids must be unique across every kind of symbol, since `sound` and the `Clip` and `Shape`
    // overloads all come through here. A second use of an id ends the process with status 1.
    if (m_symbols.contains(id)) {
        std::fprintf(stderr, "trandle_make_anim: the symbol %s is made twice\n", id.c_str());
        std::exit(1);
    }
    m_symbols[id] = std::move(symbol);
}

void AnimationFile::sound(const std::string& id, const std::string& className, const std::string& file)
{
    add(id, Json{{"kind", "sound"}, {"class", className}, {"file", file}});
}

Json AnimationFile::toJson(const std::string& documentId, int width, int height, int frameRate,
                           const std::string& background) const
{
    Json out;
    out["format"] = "trandle-animation";
    out["version"] = 1;
    out["stage"] = Json{{"width", width}, {"height", height}, {"frameRate", frameRate}, {"background", background}};
    out["document"] = documentId;
    // Symbols appear in the order they were added.
    out["symbols"] = m_symbols;
    return out;
}

}
