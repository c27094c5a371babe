// Loading reads each symbol from its own part of the text; the model must
// be what the whole document says, however the text is laid out: with any
// spacing, with its symbols in any order, with names escaped or not.

#include "runtime/anim/AnimationLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace runtime;
using namespace runtime::anim;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Everything a loaded file holds, as text: two files load to the same
// model exactly when their descriptions are equal. Numbers are written in
// hexadecimal floating point, so they compare bit for bit. The size of the
// text is left out: it differs with the layout.
std::string describe(const AnimationFile& file)
{
    std::ostringstream out;
    // Doubles are written in hexadecimal floating point, so two models compare equal only when
    // every number is the same to the last bit.
    out << std::hexfloat;
    auto point = [&](const Point& p) { out << " (" << p.x << "," << p.y << ")"; };
    auto rect = [&](const Rect& r) { out << " [" << r.x << "," << r.y << "," << r.width << "," << r.height << "]"; };
    auto colour = [&](const Color& c) { out << " #" << std::hex << c.rgb << std::hexfloat << "/" << c.alpha; };
    auto paint = [&](const char* name, const Paint& p) {
        out << "  " << name << " " << static_cast<int>(p.kind);
        colour(p.color);
        // The gradient's points, radius and stops are written for every paint, whatever its kind,
        // so a difference in fields the kind does not use still shows.
        point(p.gradient().from);
        point(p.gradient().to);
        out << " r" << p.gradient().radius;
        for (const auto& stop : p.gradient().stops) {
            out << " @" << stop.offset;
            colour(stop.color);
        }
        out << "\n";
    };
    auto placements = [&](const char* name, const std::vector<Placement>& list) {
        for (const auto& p : list) {
            // The instance name is quoted so that an empty name still shows up as a visible
            // difference.
            out << " " << name << " " << p.depth << " " << p.firstFrame << "-" << p.lastFrame << " " << p.symbol << " '" << p.instanceName << "'\n";
            for (const auto& k : p.keys) {
                const Matrix& m = k.matrix;
                out << "  key " << k.frame << " " << m.a << " " << m.b << " " << m.c << " " << m.d << " " << m.tx << " " << m.ty
                    << " " << k.alpha << " " << k.motion << "\n";
            }
        }
    };
    out << "stage " << file.stageWidth << "x" << file.stageHeight << " " << file.frameRate;
    colour(file.background);
    out << "\ndocument " << file.documentSymbol << "\n";
    for (const auto& [name, id] : file.classes)
        out << "class " << name << " " << id << "\n";
    for (const auto& s : file.symbols) {
        out << "symbol " << s->id << " " << static_cast<int>(s->kind) << " '" << s->className << "' " << s->clip().frameCount << "\n";
        for (const auto& [label, frame] : s->clip().labels)
            out << " label " << label << " " << frame << "\n";
        for (const auto& scene : s->clip().scenes)
            out << " scene " << scene.name << " " << scene.firstFrame << " " << scene.frameCount << "\n";
        placements("place", s->clip().placements);
        for (const auto& [frame, sound] : s->clip().frameSounds)
            out << " sound " << frame << " " << sound << "\n";
        // Only the graphics part is guarded; the text, button, bitmap and sound parts are written
        // for every symbol, so leftover values in them are compared as well.
        if (s->graphics()) {
            out << " graphics";
            rect(s->graphics()->bounds);
            out << "\n";
            for (const auto& path : s->graphics()->paths) {
                out << " path " << path.strokeWidth;
                for (const auto& c : path.commands) {
                    out << " " << static_cast<int>(c.op);
                    for (const auto& p : c.points)
                        point(p);
                }
                out << "\n";
                paint("fill", path.fill);
                paint("stroke", path.stroke);
            }
        }
        const TextFormat& f = s->text().textFormat;
        out << " text '" << s->text().initialText << "' " << f.font << " " << f.size << " " << f.bold << " " << static_cast<int>(f.align);
        colour(f.color);
        rect(s->text().textBox);
        out << "\n";
        placements("up", s->button().upState);
        placements("over", s->button().overState);
        placements("down", s->button().downState);
        placements("hit", s->button().hitState);
        out << " bitmap " << s->bitmap().width << "x" << s->bitmap().height;
        if (s->bitmap().pixels) {
            // The pixels are folded into one number (sum times 31 plus each pixel, wrapping at
            // 2^64) and written with their count, so large images are not listed in full; for
            // example, the pixels {1, 2} give 1*31+2 = 33.
            uint64_t sum = 0;
            for (uint32_t p : *s->bitmap().pixels)
                sum = sum * 31 + p;
            out << " " << s->bitmap().pixels->size() << " " << std::hex << sum << std::hexfloat;
        }
        out << " sound '" << s->soundPath() << "'\n";
    }
    return out.str();
}

std::string readText(const fs::path& file)
{
    // Binary mode reads the bytes unchanged, with no newline translation.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The document written again with its symbols in the reverse order.
std::string withSymbolsReversed(const Json& document)
{
    // Every member except symbols is dumped first; symbols is then appended by hand so that its
    // order can be chosen.
    Json head = document;
    head.erase("symbols");
    std::string text = head.dump();
    // The dump ends in '}', and replacing it with ',' reopens the object: {"a":1} becomes {"a":1,
    // before "symbols" is added. This relies on the document having at least one member besides
    // symbols.
    text.back() = ',';
    text += "\"symbols\":{";
    const Json& symbols = document["symbols"];
    // nlohmann::json objects keep their keys sorted, so walking backwards writes the ids in
    // descending order. Each key goes through Json(...).dump() so that it is quoted and escaped.
    for (auto it = symbols.rbegin(); it != symbols.rend(); ++it)
        text += (it == symbols.rbegin() ? "" : ",") + Json(it.key()).dump() + ":" + it.value().dump();
    return text + "}}";
}

// The fixture's symbols many times over, each copy under ids and classes of
// its own, with references between the symbols of each copy.
std::string manyCopiesOfTheFixture(const fs::path& fixture, int copies)
{
    Json document = Json::parse(readText(fixture));
    Json symbols = Json::object();
    for (int copy = 0; copy < copies; ++copy) {
        std::string suffix = copy == 0 ? "" : "_" + std::to_string(copy);
        // A few ids and texts that the file must escape.
        if (copy % 7 == 3)
            suffix += "\u00df\"\\/";
        for (auto [id, body] : document["symbols"].items()) {
            Json renamed = body;
            // An explicit stack walks the whole body depth first. Each entry points into renamed
            // itself, so changes made through it land in the copy.
            std::vector<Json*> open { &renamed };
            while (!open.empty()) {
                Json* v = open.back();
                open.pop_back();
                for (auto member = v->begin(); member != v->end(); ++member) {
                    // Only objects have keys; member.key() on an array iterator would throw, so
                    // is_object is tested first. String values under "symbol" or "sound" refer to
                    // symbol ids and get the same suffix as the ids.
                    bool reference = v->is_object() && (member.key() == "symbol" || member.key() == "sound") && member->is_string();
                    if (reference)
                        *member = member->get<std::string>() + suffix;
                    else if (v->is_object() && member.key() == "class" && copy > 0)
                        *member = member->get<std::string>() + "_" + std::to_string(copy);
                    else if (member->is_structured())
                        open.push_back(&*member);
                }
            }
            // Every copy writes "main", so the document symbol is kept once and ends up as the
            // last copy's body, whose references carry that copy's suffix.
            symbols[id + (id == "main" ? "" : suffix)] = std::move(renamed);
        }
    }
    document["symbols"] = std::move(symbols);
    // An indent of one gives a layout different from each of the layouts tried later.
    return document.dump(1);
}

std::string modelOf(const std::string& text, const fs::path& file)
{
    LoadResult result = AnimationLoader::parse(text, file);
    EXPECT_TRUE(result.ok()) << result.message();
    // A failed load gives an empty description. For the base text,
    // expectTheSameModelInEveryLayout's ASSERT_FALSE then stops the check.
    return result.ok() ? describe(result.value()) : "";
}

void expectTheSameModelInEveryLayout(const std::string& text, const fs::path& file)
{
    std::string model = modelOf(text, file);
    ASSERT_FALSE(model.empty());
    Json document = Json::parse(text);
    const std::pair<const char*, std::string> layouts[] = {
        { "compact, symbols in the order of their ids", document.dump() },
        { "indented", document.dump(4) },
        { "symbols in reverse order", withSymbolsReversed(document) },
        { "names escaped", document.dump(-1, ' ', true) },
    };
    for (const auto& [name, laidOut] : layouts) {
        std::string other = modelOf(laidOut, file);
        // The first differing character is found, and the report starts at the beginning of its
        // line in the model and shows up to 300 characters. If one description is a prefix of the
        // other, at is the model's end.
        auto [at, _] = std::mismatch(model.begin(), model.end(), other.begin(), other.end());
        auto line = model.rfind('\n', static_cast<size_t>(at - model.begin()));
        EXPECT_TRUE(other == model) << name << ": the models part at\n"
                                    << model.substr(line == std::string::npos ? 0 : line + 1, 300);
    }
}

}

TEST(AnimationLoaderLayout, TheShippedFileLoadsTheSameInEveryLayout)
{
    fs::path file = fs::path(TRANDLE_SOURCE_DIR) / "assets/trandle.anim.json";
    expectTheSameModelInEveryLayout(readText(file), file);
}

TEST(AnimationLoaderLayout, ALargeFileLoadsTheSameInEveryLayout)
{
    fs::path fixture = fs::path(TRANDLE_TEST_DIR) / "runtime/anim/fixture/fixture.anim.json";
    // With 200 copies of the fixture, the file holds 3001 symbols: the single main plus 15 per
    // copy, as the next check counts.
    std::string text = manyCopiesOfTheFixture(fixture, 200);
    LoadResult loaded = AnimationLoader::parse(text, fixture);
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    // One document and fifteen other symbols in each copy.
    ASSERT_EQ(loaded.value().symbols.size(), 1 + 200 * 15u);
    // Copy 3 is one of the copies whose suffix needs escaping, so this checks that an escaped id
    // is looked up under its unescaped name.
    EXPECT_EQ(loaded.value().symbol("redSquare_3\u00df\"\\/")->kind, SymbolDefinition::Kind::Shape);
    expectTheSameModelInEveryLayout(text, fixture);
}
