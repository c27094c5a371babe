#include "runtime/anim/AnimationLoader.h"

#include "runtime/anim/SvgPath.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

namespace runtime::anim {

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;
using Kind = SymbolDefinition::Kind;

constexpr const char* kFormat = "trandle-animation";
constexpr int kVersion = 1;
// Coordinates, sizes and scales beyond this are mistakes in the file.
constexpr double kMaxCoordinate = 1e6;

// Thrown inside the loader and turned into the one LoadError of the result.
struct Failure {
    std::string path;
    std::string what;
};

[[noreturn]] void fail(std::string path, std::string what)
{
    throw Failure { std::move(path), std::move(what) };
}

// A text from the file, quoted and escaped for a message; long texts are cut.
std::string quote(std::string_view text)
{
    constexpr size_t limit = 60;
    bool cut = text.size() > limit;
    std::string shown(text.substr(0, limit));
    std::string out = Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace);
    if (cut)
        out.insert(out.size() - 1, "...");
    return out;
}

bool isIdentifier(std::string_view s)
{
    if (s.empty())
        return false;
    auto start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$'; };
    auto rest = [&](char c) { return start(c) || (c >= '0' && c <= '9'); };
    if (!start(s[0]))
        return false;
    return std::all_of(s.begin() + 1, s.end(), rest);
}

// A class name: identifiers joined by points ("path1", "quorvel_fla.rerewcd3w_70").
bool isClassName(std::string_view s)
{
    size_t from = 0;
    while (true) {
        size_t dot = s.find('.', from);
        if (!isIdentifier(s.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        from = dot + 1;
    }
}

std::string keyPath(const std::string& parent, std::string_view key)
{
    if (isIdentifier(key))
        return parent + "." + std::string(key);
    return parent + "[" + quote(key) + "]";
}

std::string indexPath(const std::string& parent, size_t index)
{
    return parent + "[" + std::to_string(index) + "]";
}

std::string typeName(Json::value_t type)
{
    switch (type) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::null: return "null";
    case Json::value_t::number_float: return "a number with a fraction";
    default: return "a number";
    }
}

std::string typeName(const Json& v)
{
    return typeName(v.type());
}

std::string join(std::initializer_list<std::string_view> words)
{
    std::string out;
    for (auto w : words) {
        if (!out.empty())
            out += ", ";
        out += w;
    }
    return out;
}

std::string numberText(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// --- Readers of single values. Each names the JSON path of what it reads. ---

const Json& objectAt(const Json& v, const std::string& path)
{
    if (!v.is_object())
        fail(path, "expected an object, found " + typeName(v));
    return v;
}

// An object whose keys are all among the allowed ones.
const Json& objectAt(const Json& v, const std::string& path, std::initializer_list<std::string_view> allowed)
{
    objectAt(v, path);
    for (const auto& [key, value] : v.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            fail(keyPath(path, key), "unknown key " + quote(key) + "; expected one of " + join(allowed));
    }
    return v;
}

const Json& arrayAt(const Json& v, const std::string& path)
{
    if (!v.is_array())
        fail(path, "expected an array, found " + typeName(v));
    return v;
}

const Json* find(const Json& object, std::string_view key)
{
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& need(const Json& object, const std::string& path, std::string_view key)
{
    const Json* v = find(object, key);
    if (!v)
        fail(path, "missing key " + quote(key));
    return *v;
}

long long wholeNumber(const Json& v, const std::string& path, long long lo, long long hi)
{
    if (!v.is_number_integer())
        fail(path, "expected a whole number, found " + typeName(v));
    long long value;
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi))
            fail(path, std::to_string(u) + " is out of range; expected " + std::to_string(lo) + " to " + std::to_string(hi));
        value = static_cast<long long>(u);
    } else {
        value = v.get<long long>();
    }
    if (value < lo || value > hi)
        fail(path, std::to_string(value) + " is out of range; expected " + std::to_string(lo) + " to " + std::to_string(hi));
    return value;
}

double number(const Json& v, const std::string& path, double lo, double hi)
{
    if (!v.is_number())
        fail(path, "expected a number, found " + typeName(v));
    double value = v.get<double>();
    if (!std::isfinite(value) || value < lo || value > hi)
        fail(path, numberText(value) + " is out of range; expected " + numberText(lo) + " to " + numberText(hi));
    return value;
}

double optionalNumber(const Json& object, const std::string& path, std::string_view key, double fallback, double lo, double hi)
{
    const Json* v = find(object, key);
    return v ? number(*v, keyPath(path, key), lo, hi) : fallback;
}

const std::string& string(const Json& v, const std::string& path)
{
    if (!v.is_string())
        fail(path, "expected a string, found " + typeName(v));
    return v.get_ref<const std::string&>();
}

const std::string& nonEmptyString(const Json& v, const std::string& path)
{
    const auto& s = string(v, path);
    if (s.empty())
        fail(path, "must not be empty");
    return s;
}

bool boolean(const Json& v, const std::string& path)
{
    if (!v.is_boolean())
        fail(path, "expected true or false, found " + typeName(v));
    return v.get<bool>();
}

uint32_t colour(const Json& v, const std::string& path)
{
    const auto& s = string(v, path);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    bool good = s.size() == 7 && s[0] == '#';
    uint32_t rgb = 0;
    for (size_t i = 1; good && i < 7; ++i) {
        int d = hex(s[i]);
        good = d >= 0;
        rgb = rgb << 4 | static_cast<uint32_t>(std::max(d, 0));
    }
    if (!good)
        fail(path, "expected a colour written \"#rrggbb\", found " + quote(s));
    return rgb;
}

Point point(const Json& v, const std::string& path)
{
    arrayAt(v, path);
    if (v.size() != 2)
        fail(path, "expected a point [x, y], found an array of " + std::to_string(v.size()));
    return { number(v[0], indexPath(path, 0), -kMaxCoordinate, kMaxCoordinate),
             number(v[1], indexPath(path, 1), -kMaxCoordinate, kMaxCoordinate) };
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::MovieClip: return "movieclip";
    case Kind::Shape: return "shape";
    case Kind::Text: return "text";
    case Kind::Button: return "button";
    case Kind::Bitmap: return "bitmap";
    case Kind::Sound: return "sound";
    }
    return "?";
}

std::optional<Kind> kindNamed(std::string_view name)
{
    for (Kind k : { Kind::MovieClip, Kind::Shape, Kind::Text, Kind::Button, Kind::Bitmap, Kind::Sound }) {
        if (name == kindName(k))
            return k;
    }
    return std::nullopt;
}

// An iterator over the text for the parser that leaves behind how far it
// has read, so that a handler of the parser's events can tell where in the
// text a value starts and ends. The parser reads no further than the
// bracket that opens or closes an object before it reports that event.
class TextCursor {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TextCursor(const char* at, const char** reached)
        : m_at(at)
        , m_reached(reached)
    {
    }

    reference operator*() const { return *m_at; }
    TextCursor& operator++()
    {
        *m_reached = ++m_at;
        return *this;
    }
    TextCursor operator++(int)
    {
        TextCursor before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TextCursor& other) const { return m_at == other.m_at; }

private:
    const char* m_at;
    const char** m_reached;
};

// What the first pass over the text keeps of one symbol: the type of its
// body and, for an object, where the body's text lies and its kind. Every
// symbol's kind is known before the first symbol is read, so references
// may point forward, and each body is parsed again on its own when its
// symbol is read.
struct SymbolSource {
    Json::value_t type = Json::value_t::null;
    size_t begin = 0;
    size_t end = 0;
    bool hasKind = false;
    std::optional<Kind> kind; // a kind this player knows
    Json otherKind;           // any other "kind"; containers are left empty
};

using SymbolSources = std::map<std::string, SymbolSource, std::less<>>;

// The keys met so far in an object that is checked but not built. The
// format's objects hold a handful of keys, looked up in a short list; a
// large object moves them to a tree, so that no object makes the check
// quadratic.
class KeySet {
public:
    // False when the key is there already.
    bool insert(const std::string& key)
    {
        if (m_tree.empty()) {
            if (std::find(m_list.begin(), m_list.end(), key) != m_list.end())
                return false;
            if (m_list.size() < 16) {
                m_list.push_back(key);
                return true;
            }
            m_tree.insert(std::make_move_iterator(m_list.begin()), std::make_move_iterator(m_list.end()));
            m_list.clear();
        }
        return m_tree.insert(key).second;
    }

private:
    std::vector<std::string> m_list;
    std::set<std::string, std::less<>> m_tree;
};

// Reads the parser's events in one pass over the text. It builds the
// document apart from the bodies of the symbols, which it checks and
// indexes but does not build: the reader parses each body again when it
// reads that symbol and drops it afterwards, so the whole document never
// lies in memory at once. It refuses a key given twice in one object: the
// JSON library would silently keep the last one, and a duplicated symbol or
// label is almost always a mistake. Each event costs time independent of
// what came before, so reading stays linear in the file's size.
class DocumentScanner final : public nlohmann::json_sax<Json> {
public:
    static constexpr size_t maxDepth = 256;

    // False when the text is not JSON; syntaxError() tells why.
    bool scan(std::string_view text)
    {
        m_text = text.data();
        m_reached = m_text;
        TextCursor first(text.data(), &m_reached);
        TextCursor last(text.data() + text.size(), &m_reached);
        return Json::sax_parse(first, last, this);
    }

    // The document without the symbols' bodies: "$.symbols", when it is an
    // object, stays empty here and its members are in symbols().
    Json& document() { return m_document; }
    SymbolSources& symbols() { return m_symbols; }
    // The parser's own message for a syntax error or a number out of range,
    // once parsing has stopped on one.
    const std::string& syntaxError() const { return m_syntaxError; }

    bool null() override { return value(Json::value_t::null, [] { return Json(nullptr); }); }
    bool boolean(bool v) override { return value(Json::value_t::boolean, [&] { return Json(v); }); }
    bool number_integer(number_integer_t v) override { return value(Json::value_t::number_integer, [&] { return Json(v); }); }
    bool number_unsigned(number_unsigned_t v) override { return value(Json::value_t::number_unsigned, [&] { return Json(v); }); }
    bool number_float(number_float_t v, const string_t&) override { return value(Json::value_t::number_float, [&] { return Json(v); }); }
    bool string(string_t& v) override { return value(Json::value_t::string, [&] { return Json(std::move(v)); }); }
    bool binary(binary_t& v) override { return value(Json::value_t::binary, [&] { return Json::binary(std::move(v)); }); }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override
    {
        Level& top = m_stack.back();
        bool added = true;
        switch (top.role) {
        case Role::Built:
            added = !top.container->contains(key);
            break;
        case Role::Symbols: {
            auto [at, fresh] = m_symbols.try_emplace(key);
            added = fresh;
            m_symbol = &at->second;
            break;
        }
        case Role::Body:
        case Role::Skipped:
            added = top.keys.insert(key);
            break;
        }
        if (!added)
            fail(keyPath(top.path, key), "the key " + quote(key) + " appears twice");
        top.key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        m_syntaxError = error.what();
        return false;
    }

private:
    enum class Role {
        Built,   // a container of the document
        Symbols, // "$.symbols": its members are indexed, not built
        Body,    // a symbol's body: checked, its kind kept
        Skipped, // inside a body, or a member of "$.symbols" that is no object: only checked
    };

    struct Level {
        Json* container; // where it is built; null unless Built
        bool object;
        Role role;
        std::string key;
        size_t index;
        std::string path;
        KeySet keys; // of an object not built
    };

    bool building() const { return m_stack.empty() || m_stack.back().role == Role::Built; }

    size_t reachedOffset() const { return static_cast<size_t>(m_reached - m_text); }

    // Puts a value where the parser is and returns where it now lives.
    Json* place(Json v)
    {
        if (m_stack.empty()) {
            m_document = std::move(v);
            return &m_document;
        }
        Level& top = m_stack.back();
        if (top.object)
            return &((*top.container)[top.key] = std::move(v));
        ++top.index;
        top.container->push_back(std::move(v));
        return &top.container->back();
    }

    // A value that is not built is only seen: as a member of "$.symbols"
    // for its type, as a body's "kind" for the kind.
    template<typename Make>
    void seen(Json::value_t type, Make make)
    {
        Level& top = m_stack.back();
        if (top.role == Role::Symbols)
            m_symbol->type = type;
        else if (top.role == Role::Body && top.key == "kind") {
            m_symbol->hasKind = true;
            Json kind = make();
            if (auto known = kind.is_string() ? kindNamed(kind.get_ref<const std::string&>()) : std::nullopt)
                m_symbol->kind = known;
            else
                m_symbol->otherKind = std::move(kind);
        }
        if (!top.object)
            ++top.index;
    }

    template<typename Make>
    bool value(Json::value_t type, Make make)
    {
        if (building())
            place(make());
        else
            seen(type, make);
        return true;
    }

    bool open(bool object)
    {
        // The format nests a few levels deep; far deeper input is not an
        // animation file, and its paths would take memory without end.
        std::string path = childPath();
        if (m_stack.size() >= maxDepth)
            fail(path, "the JSON nests more than " + std::to_string(maxDepth) + " levels deep");
        Json* placed = nullptr;
        Role role = Role::Skipped;
        if (building()) {
            // A container's place in its parent stays put while it is open:
            // its parent gains no other member until it closes.
            bool symbols = object && m_stack.size() == 1 && m_stack.back().object && m_stack.back().key == "symbols";
            placed = place(object ? Json::object() : Json::array());
            role = symbols ? Role::Symbols : Role::Built;
        } else {
            bool body = object && m_stack.back().role == Role::Symbols;
            seen(object ? Json::value_t::object : Json::value_t::array, [&] { return object ? Json::object() : Json::array(); });
            if (body) {
                role = Role::Body;
                // The parser has just read the opening bracket.
                m_symbol->begin = reachedOffset() - 1;
                assert(m_text[m_symbol->begin] == '{');
            }
        }
        m_stack.push_back({ placed, object, role, {}, 0, std::move(path), {} });
        return true;
    }

    bool close()
    {
        if (m_stack.back().role == Role::Body) {
            // The parser has just read the closing bracket.
            m_symbol->end = reachedOffset();
            assert(m_text[m_symbol->end - 1] == '}');
        }
        m_stack.pop_back();
        return true;
    }

    std::string childPath() const
    {
        if (m_stack.empty())
            return "$";
        const Level& top = m_stack.back();
        return top.object ? keyPath(top.path, top.key) : indexPath(top.path, top.index);
    }

    const char* m_text = nullptr;
    const char* m_reached = nullptr;
    Json m_document;
    SymbolSources m_symbols;
    SymbolSource* m_symbol = nullptr; // the member of "$.symbols" being read
    std::vector<Level> m_stack;
    std::string m_syntaxError;
};

std::string lowerExtension(const fs::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Reads one animation file's JSON into an AnimationFile.
class Reader {
public:
    explicit Reader(const fs::path& file)
    {
        m_out.path = file;
        // Bitmaps and sounds lie beside the file itself: a file reached
        // through a symbolic link finds them beside its target.
        std::error_code ec;
        fs::path real = fs::canonical(file, ec);
        fs::path parent = ec ? file.parent_path() : real.parent_path();
        if (parent.empty())
            parent = ".";
        m_out.folder = fs::canonical(parent, ec);
        if (ec)
            m_out.folder.clear();
    }

    // Reads the document the scanner built and the symbols it indexed in
    // text, one body at a time.
    AnimationFile read(const Json& root, SymbolSources symbols, std::string_view text)
    {
        const std::string path = "$";
        objectAt(root, path);
        const Json& format = need(root, path, "format");
        if (string(format, "$.format") != kFormat)
            fail("$.format", "expected " + quote(kFormat) + ", found " + quote(format.get<std::string>()) + "; this is not an animation file");
        long long version = wholeNumber(need(root, path, "version"), "$.version", 0, 1LL << 40);
        if (version != kVersion)
            fail("$.version", "version " + std::to_string(version) + " is not supported; this player reads version " + std::to_string(kVersion));
        objectAt(root, path, { "format", "version", "stage", "document", "symbols" });

        readStage(need(root, path, "stage"), "$.stage");

        objectAt(need(root, path, "symbols"), "$.symbols");
        if (symbols.size() > AnimationLoader::maxSymbols)
            fail("$.symbols", "the file has " + std::to_string(symbols.size()) + " symbols; at most "
                     + std::to_string(AnimationLoader::maxSymbols) + " are allowed");
        // First every symbol with its id and kind, so that references can
        // point forward; each index entry goes as its symbol is made.
        m_out.symbols.reserve(symbols.size());
        m_bodies.reserve(symbols.size());
        while (!symbols.empty()) {
            auto entry = symbols.extract(symbols.begin());
            const std::string& id = entry.key();
            const SymbolSource& source = entry.mapped();
            std::string at = symbolPath(id);
            if (id.empty())
                fail(at, "a symbol id must not be empty");
            if (source.type != Json::value_t::object)
                fail(at, "expected an object, found " + typeName(source.type));
            if (!source.hasKind)
                fail(at, "missing key " + quote("kind"));
            auto known = std::make_shared<SymbolDefinition>();
            known->id = std::move(entry.key());
            known->kind = source.kind ? *source.kind : readKind(source.otherKind, keyPath(at, "kind"));
            m_out.symbols.push_back(std::move(known));
            m_bodies.push_back({ source.begin, source.end });
        }
        // Then each symbol from its own text, in the order of their ids, in
        // place of the one that only named it.
        for (size_t i = 0; i < m_out.symbols.size(); ++i) {
            const std::string& id = m_out.symbols[i]->id;
            Json body = Json::parse(text.substr(m_bodies[i].begin, m_bodies[i].end - m_bodies[i].begin));
            m_out.symbols[i] = readSymbol(id, body, symbolPath(id));
        }
        m_bodies = {};

        const auto& document = nonEmptyString(need(root, path, "document"), "$.document");
        const SymbolDefinition* known = knownSymbol(document);
        if (!known)
            fail("$.document", "no symbol named " + quote(document));
        if (known->kind != Kind::MovieClip)
            fail("$.document", "the document must be a movieclip; " + quote(document) + " is a " + kindName(known->kind));
        m_out.documentSymbol = document;

        checkNesting();
        for (const auto& [name, id] : m_classOwners)
            m_out.classes.emplace(name, id);
        return std::move(m_out);
    }

private:
    // Where a symbol's body lies in the text.
    struct Body {
        size_t begin;
        size_t end;
    };

    // A symbol placed by another one, remembered for the nesting check.
    struct Use {
        size_t symbol; // its place in m_out.symbols
        std::string path;
    };

    // The first symbol whose id does not come before this one.
    std::vector<SymbolDefinitionPtr>::const_iterator firstFrom(std::string_view id) const
    {
        const auto& symbols = m_out.symbols;
        return std::lower_bound(symbols.begin(), symbols.end(), id, [](const SymbolDefinitionPtr& s, std::string_view v) { return s->id < v; });
    }

    // The symbol of that id, known before its body is read.
    const SymbolDefinition* knownSymbol(std::string_view id) const
    {
        auto it = firstFrom(id);
        return it == m_out.symbols.end() || (*it)->id != id ? nullptr : it->get();
    }

    // The place in m_out.symbols of a known symbol.
    size_t placeOf(std::string_view id) const { return static_cast<size_t>(firstFrom(id) - m_out.symbols.begin()); }

    void readStage(const Json& v, const std::string& path)
    {
        objectAt(v, path, { "width", "height", "frameRate", "background" });
        m_out.stageWidth = static_cast<int>(wholeNumber(need(v, path, "width"), keyPath(path, "width"), 1, AnimationLoader::maxStageSize));
        m_out.stageHeight = static_cast<int>(wholeNumber(need(v, path, "height"), keyPath(path, "height"), 1, AnimationLoader::maxStageSize));
        m_out.frameRate = number(need(v, path, "frameRate"), keyPath(path, "frameRate"), 0.01, 1000);
        if (const Json* bg = find(v, "background"))
            m_out.background = { colour(*bg, keyPath(path, "background")), 1 };
    }

    static std::string symbolPath(std::string_view id) { return keyPath("$.symbols", id); }

    Kind readKind(const Json& v, const std::string& path)
    {
        const auto& name = string(v, path);
        if (auto kind = kindNamed(name))
            return *kind;
        fail(path, "unknown kind " + quote(name) + "; expected one of movieclip, shape, text, button, bitmap, sound");
    }

    SymbolDefinitionPtr readSymbol(const std::string& id, const Json& v, const std::string& path)
    {
        auto def = std::make_shared<SymbolDefinition>();
        def->id = id;
        def->kind = knownSymbol(id)->kind;
        switch (def->kind) {
        case Kind::MovieClip:
            objectAt(v, path, { "kind", "class", "frames", "labels", "scenes", "layers", "sounds" });
            readMovieClip(*def, v, path);
            break;
        case Kind::Shape:
            objectAt(v, path, { "kind", "class", "paths" });
            readShape(*def, v, path);
            break;
        case Kind::Text:
            objectAt(v, path, { "kind", "class", "box", "text", "font", "size", "color", "bold", "align" });
            readText(*def, v, path);
            break;
        case Kind::Button:
            objectAt(v, path, { "kind", "class", "up", "over", "down", "hit" });
            readButton(*def, v, path);
            break;
        case Kind::Bitmap:
            objectAt(v, path, { "kind", "class", "file" });
            readBitmap(*def, v, path);
            break;
        case Kind::Sound:
            objectAt(v, path, { "kind", "class", "file" });
            readSound(*def, v, path);
            break;
        }
        if (const Json* cls = find(v, "class")) {
            std::string at = keyPath(path, "class");
            const auto& name = string(*cls, at);
            if (!isClassName(name))
                fail(at, quote(name) + " is not a class name; expected names like \"path1\" or \"quorvel_fla.rerewcd3w_70\"");
            auto [owner, added] = m_classOwners.emplace(name, id);
            if (!added)
                fail(at, "class " + quote(name) + " is already bound to symbol " + quote(owner->second));
            def->className = name;
        }
        return def;
    }

    // --- Movie clips ---

    int frameNumber(const Json& v, const std::string& path, int frameCount)
    {
        if (!v.is_number_integer())
            fail(path, "expected a frame number, found " + typeName(v));
        // Non-negative numbers arrive unsigned and may exceed a long long.
        bool inRange;
        std::string shown;
        if (v.is_number_unsigned()) {
            auto u = v.get<unsigned long long>();
            inRange = u >= 1 && u <= static_cast<unsigned long long>(frameCount);
            shown = std::to_string(u);
        } else {
            auto i = v.get<long long>();
            inRange = i >= 1 && i <= frameCount;
            shown = std::to_string(i);
        }
        if (!inRange)
            fail(path, "frame " + shown + " is out of range; the clip has " + std::to_string(frameCount) + (frameCount == 1 ? " frame" : " frames"));
        return static_cast<int>(v.get<long long>());
    }

    void readMovieClip(SymbolDefinition& def, const Json& v, const std::string& path)
    {
        SymbolDefinition::ClipPart& clip = def.editClip();
        if (const Json* frames = find(v, "frames"))
            clip.frameCount = static_cast<int>(wholeNumber(*frames, keyPath(path, "frames"), 1, AnimationLoader::maxFrames));

        if (const Json* labels = find(v, "labels")) {
            std::string at = keyPath(path, "labels");
            objectAt(*labels, at);
            for (const auto& [name, frame] : labels->items()) {
                if (name.empty())
                    fail(at, "a label must not be empty");
                clip.labels[name] = frameNumber(frame, keyPath(at, name), clip.frameCount);
            }
        }

        if (const Json* scenes = find(v, "scenes")) {
            std::string at = keyPath(path, "scenes");
            arrayAt(*scenes, at);
            int next = 1;
            for (size_t i = 0; i < scenes->size(); ++i) {
                std::string sceneAt = indexPath(at, i);
                const Json& s = objectAt((*scenes)[i], sceneAt, { "name", "frames" });
                Scene scene;
                scene.name = nonEmptyString(need(s, sceneAt, "name"), keyPath(sceneAt, "name"));
                for (const auto& other : clip.scenes) {
                    if (other.name == scene.name)
                        fail(keyPath(sceneAt, "name"), "the scene " + quote(scene.name) + " is named twice");
                }
                scene.frameCount = static_cast<int>(wholeNumber(need(s, sceneAt, "frames"), keyPath(sceneAt, "frames"), 1, AnimationLoader::maxFrames));
                scene.firstFrame = next;
                next += scene.frameCount;
                if (next - 1 > clip.frameCount)
                    fail(keyPath(sceneAt, "frames"), "the scenes run past the clip's last frame " + std::to_string(clip.frameCount));
                clip.scenes.push_back(std::move(scene));
            }
            if (!clip.scenes.empty() && next - 1 != clip.frameCount)
                fail(at, "the scenes cover " + std::to_string(next - 1) + " of the clip's " + std::to_string(clip.frameCount) + " frames; they must cover all of them");
        }

        if (const Json* layers = find(v, "layers")) {
            std::string at = keyPath(path, "layers");
            arrayAt(*layers, at);
            int depth = 0;
            for (size_t i = 0; i < layers->size(); ++i) {
                std::string layerAt = indexPath(at, i);
                const Json& layer = objectAt((*layers)[i], layerAt, { "name", "placements" });
                if (const Json* name = find(layer, "name"))
                    string(*name, keyPath(layerAt, "name"));
                std::string placementsAt = keyPath(layerAt, "placements");
                const Json& placements = arrayAt(need(layer, layerAt, "placements"), placementsAt);
                for (size_t j = 0; j < placements.size(); ++j)
                    clip.placements.push_back(readPlacement(def, placements[j], indexPath(placementsAt, j), depth++));
            }
            checkPlacementsPerFrame(def, at);
        }

        if (const Json* sounds = find(v, "sounds")) {
            std::string at = keyPath(path, "sounds");
            arrayAt(*sounds, at);
            for (size_t i = 0; i < sounds->size(); ++i) {
                std::string soundAt = indexPath(at, i);
                const Json& s = objectAt((*sounds)[i], soundAt, { "frame", "sound" });
                int frame = frameNumber(need(s, soundAt, "frame"), keyPath(soundAt, "frame"), clip.frameCount);
                std::string soundPath = keyPath(soundAt, "sound");
                const auto& id = string(need(s, soundAt, "sound"), soundPath);
                const SymbolDefinition* known = knownSymbol(id);
                if (!known)
                    fail(soundPath, "no sound named " + quote(id));
                if (known->kind != Kind::Sound)
                    fail(soundPath, "symbol " + quote(id) + " is a " + kindName(known->kind) + ", not a sound");
                clip.frameSounds.emplace(frame, id);
            }
        }
    }

    Placement readPlacement(const SymbolDefinition& owner, const Json& v, const std::string& path, int depth)
    {
        objectAt(v, path, { "symbol", "name", "frames", "keys" });
        Placement p;
        p.depth = depth;
        p.symbol = reference(owner.id, need(v, path, "symbol"), keyPath(path, "symbol"));
        readInstanceName(p, v, path);

        p.firstFrame = 1;
        p.lastFrame = owner.clip().frameCount;
        if (const Json* frames = find(v, "frames")) {
            std::string at = keyPath(path, "frames");
            arrayAt(*frames, at);
            if (frames->size() != 2)
                fail(at, "expected [first, last], found an array of " + std::to_string(frames->size()));
            p.firstFrame = frameNumber((*frames)[0], indexPath(at, 0), owner.clip().frameCount);
            p.lastFrame = frameNumber((*frames)[1], indexPath(at, 1), owner.clip().frameCount);
            if (p.lastFrame < p.firstFrame)
                fail(at, "the last frame " + std::to_string(p.lastFrame) + " comes before the first frame " + std::to_string(p.firstFrame));
        }

        const Json* keys = find(v, "keys");
        if (!keys) {
            p.keys.push_back({ p.firstFrame, {}, 1, false });
            return p;
        }
        std::string keysAt = keyPath(path, "keys");
        arrayAt(*keys, keysAt);
        if (keys->empty())
            fail(keysAt, "a placement needs at least one key; leave \"keys\" out for one key at the first frame");
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string keyAt = indexPath(keysAt, i);
            const Json& k = objectAt((*keys)[i], keyAt, { "frame", "x", "y", "scaleX", "scaleY", "rotation", "matrix", "alpha", "motion" });
            PlacementKey key;
            std::string frameAt = keyPath(keyAt, "frame");
            key.frame = frameNumber(need(k, keyAt, "frame"), frameAt, owner.clip().frameCount);
            if (key.frame < p.firstFrame || key.frame > p.lastFrame)
                fail(frameAt, "frame " + std::to_string(key.frame) + " lies outside the placement's frames " + std::to_string(p.firstFrame) + " to " + std::to_string(p.lastFrame));
            if (i == 0 && key.frame != p.firstFrame)
                fail(frameAt, "the first key must stand on the placement's first frame " + std::to_string(p.firstFrame));
            if (i > 0 && key.frame <= p.keys.back().frame)
                fail(frameAt, "keys must go forward in time; frame " + std::to_string(key.frame) + " follows frame " + std::to_string(p.keys.back().frame));
            readTransform(k, keyAt, key.matrix, key.alpha);
            if (const Json* motion = find(k, "motion"))
                key.motion = boolean(*motion, keyPath(keyAt, "motion"));
            if (key.motion && i + 1 == keys->size())
                fail(keyPath(keyAt, "motion"), "a motion needs a later key to move to");
            p.keys.push_back(key);
        }
        return p;
    }

    void readInstanceName(Placement& p, const Json& v, const std::string& path)
    {
        if (const Json* name = find(v, "name")) {
            std::string at = keyPath(path, "name");
            p.instanceName = string(*name, at);
            if (!isIdentifier(p.instanceName))
                fail(at, quote(p.instanceName) + " is not an instance name; use letters, digits, _ and $, not starting with a digit");
        }
    }

    // The id of a symbol placed by owner; remembered for the nesting check.
    std::string reference(const std::string& owner, const Json& v, const std::string& path)
    {
        const auto& id = string(v, path);
        const SymbolDefinition* known = knownSymbol(id);
        if (!known)
            fail(path, "no symbol named " + quote(id));
        if (known->kind == Kind::Sound)
            fail(path, "symbol " + quote(id) + " is a sound and cannot be placed");
        m_uses[placeOf(owner)].push_back({ placeOf(id), path });
        return id;
    }

    void readTransform(const Json& v, const std::string& path, Matrix& matrix, double& alpha)
    {
        if (const Json* m = find(v, "matrix")) {
            for (auto key : { "x", "y", "scaleX", "scaleY", "rotation" }) {
                if (find(v, key))
                    fail(keyPath(path, key), "give either \"matrix\" or x, y, scaleX, scaleY and rotation, not both");
            }
            std::string at = keyPath(path, "matrix");
            arrayAt(*m, at);
            if (m->size() != 6)
                fail(at, "expected [a, b, c, d, tx, ty], found an array of " + std::to_string(m->size()));
            double e[6];
            for (size_t i = 0; i < 6; ++i)
                e[i] = number((*m)[i], indexPath(at, i), -kMaxCoordinate, kMaxCoordinate);
            matrix = { e[0], e[1], e[2], e[3], e[4], e[5] };
        } else {
            double x = optionalNumber(v, path, "x", 0, -kMaxCoordinate, kMaxCoordinate);
            double y = optionalNumber(v, path, "y", 0, -kMaxCoordinate, kMaxCoordinate);
            double sx = optionalNumber(v, path, "scaleX", 1, -kMaxCoordinate, kMaxCoordinate);
            double sy = optionalNumber(v, path, "scaleY", 1, -kMaxCoordinate, kMaxCoordinate);
            double r = optionalNumber(v, path, "rotation", 0, -kMaxCoordinate, kMaxCoordinate) * std::numbers::pi / 180;
            double cosR = std::cos(r), sinR = std::sin(r);
            matrix = { sx * cosR, sx * sinR, -sy * sinR, sy * cosR, x, y };
        }
        alpha = optionalNumber(v, path, "alpha", 1, 0, 1);
    }

    // Refuses a clip with more instances on one frame than the player
    // should hold at once: a sweep over the frames where spans begin and end.
    static void checkPlacementsPerFrame(const SymbolDefinition& def, const std::string& layersAt)
    {
        const auto& placements = def.clip().placements;
        if (placements.size() <= AnimationLoader::maxPlacementsPerFrame)
            return;
        std::vector<std::pair<int, int>> changes; // frame, +1 from it on or -1 from it on
        changes.reserve(placements.size() * 2);
        for (const Placement& placement : placements) {
            changes.emplace_back(placement.firstFrame, 1);
            changes.emplace_back(placement.lastFrame + 1, -1);
        }
        std::sort(changes.begin(), changes.end());
        size_t live = 0;
        for (size_t i = 0; i < changes.size();) {
            int frame = changes[i].first;
            for (; i < changes.size() && changes[i].first == frame; ++i)
                live += changes[i].second;
            if (live > AnimationLoader::maxPlacementsPerFrame)
                fail(layersAt, "frame " + std::to_string(frame) + " holds " + std::to_string(live) + " instances; a frame may hold at most "
                         + std::to_string(AnimationLoader::maxPlacementsPerFrame));
        }
    }

    // --- Shapes ---

    void readShape(SymbolDefinition& def, const Json& v, const std::string& path)
    {
        auto graphics = std::make_shared<Graphics>();
        std::string at = keyPath(path, "paths");
        const Json& paths = arrayAt(need(v, path, "paths"), at);
        for (size_t i = 0; i < paths.size(); ++i) {
            std::string pathAt = indexPath(at, i);
            const Json& p = objectAt(paths[i], pathAt, { "d", "fill", "stroke", "strokeWidth" });
            VectorPath vp;
            std::string dAt = keyPath(pathAt, "d");
            // A path may use what is left of the file's segments, up to the
            // limit of one path.
            size_t fileLeft = AnimationLoader::maxFileSegments - m_segments;
            size_t allowed = std::min(AnimationLoader::maxPathSegments, fileLeft);
            auto parsed = SvgPath::parse(string(need(p, pathAt, "d"), dAt), allowed);
            if (parsed.tooLong && allowed == AnimationLoader::maxPathSegments)
                fail(dAt, "the path has more than " + std::to_string(AnimationLoader::maxPathSegments) + " segments");
            if (parsed.tooLong)
                fail(dAt, "the file's paths have more than " + std::to_string(AnimationLoader::maxFileSegments) + " segments together");
            if (!parsed.ok())
                fail(dAt, "bad path data at character " + std::to_string(parsed.errorOffset) + ": " + parsed.error);
            m_segments += parsed.commands.size();
            vp.commands = std::move(parsed.commands);
            // A file of many small shapes would otherwise keep a good part
            // of its memory in room for commands that never come.
            vp.commands.shrink_to_fit();
            if (const Json* fill = find(p, "fill"))
                vp.fill = readPaint(*fill, keyPath(pathAt, "fill"));
            if (const Json* stroke = find(p, "stroke"))
                vp.stroke = readPaint(*stroke, keyPath(pathAt, "stroke"));
            vp.strokeWidth = optionalNumber(p, pathAt, "strokeWidth", 1, 0, 1000);
            double margin = vp.stroke.kind == Paint::Kind::None ? 0 : vp.strokeWidth / 2;
            graphics->bounds = graphics->bounds.united(SvgPath::bounds(vp.commands, margin));
            graphics->paths.push_back(std::move(vp));
        }
        def.setGraphics(std::move(graphics));
    }

    Paint readPaint(const Json& v, const std::string& path)
    {
        Paint paint;
        if (v.is_string()) {
            paint.kind = Paint::Kind::Solid;
            paint.color = { colour(v, path), 1 };
            return paint;
        }
        if (!v.is_object())
            fail(path, "expected a colour \"#rrggbb\" or a paint object, found " + typeName(v));
        std::string typeAt = keyPath(path, "type");
        const auto& type = string(need(v, path, "type"), typeAt);
        if (type == "solid") {
            objectAt(v, path, { "type", "color", "alpha" });
            paint.kind = Paint::Kind::Solid;
            paint.color = { colour(need(v, path, "color"), keyPath(path, "color")), optionalNumber(v, path, "alpha", 1, 0, 1) };
        } else if (type == "linear") {
            objectAt(v, path, { "type", "from", "to", "stops" });
            paint.kind = Paint::Kind::Linear;
            Gradient gradient;
            gradient.from = point(need(v, path, "from"), keyPath(path, "from"));
            gradient.to = point(need(v, path, "to"), keyPath(path, "to"));
            gradient.stops = readStops(v, path);
            paint.setGradient(std::move(gradient));
        } else if (type == "radial") {
            objectAt(v, path, { "type", "center", "radius", "stops" });
            paint.kind = Paint::Kind::Radial;
            Gradient gradient;
            gradient.from = point(need(v, path, "center"), keyPath(path, "center"));
            gradient.radius = number(need(v, path, "radius"), keyPath(path, "radius"), 0, kMaxCoordinate);
            gradient.stops = readStops(v, path);
            paint.setGradient(std::move(gradient));
        } else {
            fail(typeAt, "unknown paint type " + quote(type) + "; expected one of solid, linear, radial");
        }
        return paint;
    }

    std::vector<GradientStop> readStops(const Json& v, const std::string& path)
    {
        std::string at = keyPath(path, "stops");
        const Json& stops = arrayAt(need(v, path, "stops"), at);
        if (stops.size() < 2)
            fail(at, "a gradient needs at least two stops");
        std::vector<GradientStop> out;
        for (size_t i = 0; i < stops.size(); ++i) {
            std::string stopAt = indexPath(at, i);
            const Json& s = objectAt(stops[i], stopAt, { "offset", "color", "alpha" });
            GradientStop stop;
            stop.offset = number(need(s, stopAt, "offset"), keyPath(stopAt, "offset"), 0, 1);
            if (!out.empty() && stop.offset < out.back().offset)
                fail(keyPath(stopAt, "offset"), "stop offsets must not go down; " + numberText(stop.offset) + " follows " + numberText(out.back().offset));
            stop.color = { colour(need(s, stopAt, "color"), keyPath(stopAt, "color")), optionalNumber(s, stopAt, "alpha", 1, 0, 1) };
            out.push_back(stop);
        }
        return out;
    }

    // --- Text fields ---

    void readText(SymbolDefinition& def, const Json& v, const std::string& path)
    {
        SymbolDefinition::TextPart& text = def.editText();
        std::string boxAt = keyPath(path, "box");
        const Json& box = arrayAt(need(v, path, "box"), boxAt);
        if (box.size() != 4)
            fail(boxAt, "expected [x, y, width, height], found an array of " + std::to_string(box.size()));
        text.textBox = { number(box[0], indexPath(boxAt, 0), -kMaxCoordinate, kMaxCoordinate),
                        number(box[1], indexPath(boxAt, 1), -kMaxCoordinate, kMaxCoordinate),
                        number(box[2], indexPath(boxAt, 2), 0, kMaxCoordinate),
                        number(box[3], indexPath(boxAt, 3), 0, kMaxCoordinate) };
        if (const Json* initial = find(v, "text"))
            text.initialText = string(*initial, keyPath(path, "text"));
        if (const Json* font = find(v, "font"))
            text.textFormat.font = nonEmptyString(*font, keyPath(path, "font"));
        text.textFormat.size = optionalNumber(v, path, "size", text.textFormat.size, 1, 1000);
        if (const Json* c = find(v, "color"))
            text.textFormat.color = { colour(*c, keyPath(path, "color")), 1 };
        if (const Json* bold = find(v, "bold"))
            text.textFormat.bold = boolean(*bold, keyPath(path, "bold"));
        if (const Json* align = find(v, "align")) {
            std::string at = keyPath(path, "align");
            const auto& a = string(*align, at);
            if (a == "left")
                text.textFormat.align = TextFormat::Align::Left;
            else if (a == "center")
                text.textFormat.align = TextFormat::Align::Center;
            else if (a == "right")
                text.textFormat.align = TextFormat::Align::Right;
            else
                fail(at, "unknown alignment " + quote(a) + "; expected one of left, center, right");
        }
    }

    // --- Buttons ---

    void readButton(SymbolDefinition& def, const Json& v, const std::string& path)
    {
        auto state = [&](const char* name, std::vector<Placement>& out) {
            const Json* list = find(v, name);
            if (!list)
                return;
            std::string at = keyPath(path, name);
            arrayAt(*list, at);
            for (size_t i = 0; i < list->size(); ++i) {
                std::string placementAt = indexPath(at, i);
                const Json& pv = objectAt((*list)[i], placementAt, { "symbol", "name", "x", "y", "scaleX", "scaleY", "rotation", "matrix", "alpha" });
                Placement p;
                p.depth = static_cast<int>(i);
                p.symbol = reference(def.id, need(pv, placementAt, "symbol"), keyPath(placementAt, "symbol"));
                readInstanceName(p, pv, placementAt);
                PlacementKey key;
                readTransform(pv, placementAt, key.matrix, key.alpha);
                p.keys.push_back(key);
                out.push_back(std::move(p));
            }
        };
        SymbolDefinition::ButtonPart& button = def.editButton();
        state("up", button.upState);
        state("over", button.overState);
        state("down", button.downState);
        state("hit", button.hitState);
    }

    // --- Files beside the animation file ---

    // A file named relative to the animation file, resolved with symbolic
    // links followed; it must stay inside the animation file's folder.
    fs::path resolve(const std::string& name, const std::string& path)
    {
        if (name.empty())
            fail(path, "the file name is empty");
        for (char c : name) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                fail(path, "the file name " + quote(name) + " contains a control character");
        }
        fs::path relative(name);
        if (relative.is_absolute() || name.front() == '/')
            fail(path, quote(name) + " is an absolute path; name files relative to the animation file's folder");
        for (const auto& part : relative) {
            if (part == "..")
                fail(path, quote(name) + " leaves the animation file's folder; \"..\" is not allowed");
        }
        std::error_code ec;
        fs::path resolved = m_out.folder.empty() ? fs::path() : fs::canonical(m_out.folder / relative, ec);
        if (m_out.folder.empty() || ec)
            fail(path, "the file " + quote(name) + " does not exist beside the animation file");
        // Inside means: the folder's components are the first components of
        // the resolved path.
        auto folderEnd = std::mismatch(m_out.folder.begin(), m_out.folder.end(), resolved.begin(), resolved.end()).first;
        if (folderEnd != m_out.folder.end())
            fail(path, quote(name) + " leads outside the animation file's folder through a symbolic link");
        if (!fs::is_regular_file(resolved, ec))
            fail(path, quote(name) + " is not a file");
        return resolved;
    }

    void readBitmap(SymbolDefinition& def, const Json& v, const std::string& path)
    {
        std::string at = keyPath(path, "file");
        const auto& name = string(need(v, path, "file"), at);
        fs::path file = resolve(name, at);
        if (lowerExtension(file) != ".png")
            fail(at, quote(name) + " is not a PNG file; bitmaps must be .png files");

        // The decoder reports most faults as a lack of memory, so a file that
        // is no PNG at all is told apart here by its signature.
        char signature[8] = {};
        std::ifstream(file, std::ios::binary).read(signature, sizeof signature);
        if (std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0)
            fail(at, quote(name) + " is not a PNG image");
        SurfacePtr surface(cairo_image_surface_create_from_png(file.c_str()));
        cairo_status_t status = cairo_surface_status(surface.get());
        if (status != CAIRO_STATUS_SUCCESS)
            fail(at, quote(name) + " is a damaged PNG image that cannot be decoded (cairo: " + cairo_status_to_string(status) + ")");
        int width = cairo_image_surface_get_width(surface.get());
        int height = cairo_image_surface_get_height(surface.get());
        if (cairo_image_surface_get_format(surface.get()) != CAIRO_FORMAT_ARGB32) {
            // Opaque and grey images come in other formats; painting them
            // once gives every bitmap the same layout.
            SurfacePtr converted(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
            if (cairo_surface_status(converted.get()) != CAIRO_STATUS_SUCCESS)
                fail(at, quote(name) + " is too large to decode");
            cairo_t* cr = cairo_create(converted.get());
            cairo_set_source_surface(cr, surface.get(), 0, 0);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_destroy(cr);
            surface = std::move(converted);
        }
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        int stride = cairo_image_surface_get_stride(surface.get());
        auto pixels = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels->data() + static_cast<size_t>(y) * width, data + static_cast<size_t>(y) * stride, static_cast<size_t>(width) * 4);
        SymbolDefinition::BitmapPart& bitmap = def.editBitmap();
        bitmap.width = width;
        bitmap.height = height;
        bitmap.pixels = std::move(pixels);
    }

    void readSound(SymbolDefinition& def, const Json& v, const std::string& path)
    {
        std::string at = keyPath(path, "file");
        const auto& name = string(need(v, path, "file"), at);
        fs::path file = resolve(name, at);
        std::string ext = lowerExtension(file);
        if (ext != ".wav" && ext != ".ogg")
            fail(at, quote(name) + " is not a sound file; sounds must be .wav or .ogg files");
        // The audio backend decodes the sound when it plays it; a look at
        // the header here catches a wrong or empty file while loading.
        char header[12] = {};
        std::ifstream in(file, std::ios::binary);
        in.read(header, sizeof header);
        bool good = ext == ".wav" ? in.gcount() == 12 && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0
                                  : in.gcount() >= 4 && std::memcmp(header, "OggS", 4) == 0;
        if (!good)
            fail(at, quote(name) + " is not a " + (ext == ".wav" ? "WAV" : "Ogg") + " file");
        def.setSoundPath(file.string());
    }

    // --- Nesting ---

    // Symbols place symbols; a symbol that places itself, directly or
    // further down, would never finish building, and a very deep chain would
    // exhaust the stack of whoever builds it. Walked without recursion for
    // the same reason.
    void checkNesting()
    {
        enum class Mark : uint8_t { New, Open, Done };
        // By the symbols' places in m_out.symbols.
        const auto& symbols = m_out.symbols;
        std::vector<Mark> marks(symbols.size(), Mark::New);
        std::vector<int> depth(symbols.size(), 0);
        static const std::vector<Use> none;
        auto usesOf = [&](size_t symbol) -> const std::vector<Use>& {
            auto it = m_uses.find(symbol);
            return it == m_uses.end() ? none : it->second;
        };
        for (size_t root = 0; root < symbols.size(); ++root) {
            if (marks[root] != Mark::New)
                continue;
            struct Step {
                size_t symbol;
                size_t next;
            };
            std::vector<Step> stack { { root, 0 } };
            marks[root] = Mark::Open;
            while (!stack.empty()) {
                Step& top = stack.back();
                const auto& uses = usesOf(top.symbol);
                if (top.next < uses.size()) {
                    const Use& use = uses[top.next++];
                    const std::string& used = symbols[use.symbol]->id;
                    Mark& mark = marks[use.symbol];
                    if (mark == Mark::Open) {
                        std::string chain;
                        bool inCycle = false;
                        for (const auto& s : stack) {
                            inCycle = inCycle || s.symbol == use.symbol;
                            if (inCycle)
                                chain += quote(symbols[s.symbol]->id) + " -> ";
                        }
                        fail(use.path, "symbol " + quote(used) + " contains itself: " + chain + quote(used));
                    }
                    if (mark == Mark::New) {
                        mark = Mark::Open;
                        stack.push_back({ use.symbol, 0 });
                    }
                    continue;
                }
                int d = 1;
                for (const auto& use : uses)
                    d = std::max(d, depth[use.symbol] + 1);
                const std::string& id = symbols[top.symbol]->id;
                if (d > AnimationLoader::maxNesting)
                    fail(symbolPath(id), "symbols nest more than " + std::to_string(AnimationLoader::maxNesting) + " levels deep below " + quote(id));
                depth[top.symbol] = d;
                marks[top.symbol] = Mark::Done;
                stack.pop_back();
            }
        }
    }

    AnimationFile m_out;
    size_t m_segments = 0; // of all paths read so far
    // The body of each symbol, by its place in m_out.symbols, until it is read.
    std::vector<Body> m_bodies;
    // The symbols each symbol places, by its place in m_out.symbols.
    std::map<size_t, std::vector<Use>> m_uses;
    std::map<std::string, std::string, std::less<>> m_classOwners;
};

}

LoadResult AnimationLoader::parse(std::string_view text, const fs::path& file)
{
    const std::string name = file.string();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return LoadError { name, "$", "the file is empty" };
    try {
        DocumentScanner scanner;
        if (!scanner.scan(text)) {
            // Syntax errors and numbers too large for a double. The
            // library's message starts with its own error id; the rest
            // tells the place.
            std::string what = scanner.syntaxError();
            if (auto bracket = what.find("] "); bracket != std::string::npos)
                what.erase(0, bracket + 2);
            return LoadError { name, "$", "broken JSON: " + what };
        }
        AnimationFile loaded = Reader(file).read(scanner.document(), std::move(scanner.symbols()), text);
        loaded.bytes = text.size();
        return loaded;
    } catch (const Failure& f) {
        return LoadError { name, f.path, f.what };
    } catch (const Json::exception& e) {
        // Syntax errors and numbers too large for a double. The library's
        // message starts with its own error id; the rest tells the place.
        std::string what = e.what();
        auto bracket = what.find("] ");
        if (bracket != std::string::npos)
            what.erase(0, bracket + 2);
        return LoadError { name, "$", "broken JSON: " + what };
    } catch (const std::bad_alloc&) {
        return LoadError { name, "$", "out of memory while reading the file" };
    }
}

LoadResult AnimationLoader::load(const fs::path& file)
{
    const std::string name = file.string();
    std::error_code ec;
    if (fs::is_directory(file, ec))
        return LoadError { name, "$", "this is a folder, not an animation file" };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in)
        return LoadError { name, "$", std::string("cannot open the file: ") + std::strerror(errno) };
    std::string text;
    // Room for the whole file at once, so a large file is not copied over
    // and over as it grows; a file that changes meanwhile still reads.
    if (auto size = fs::file_size(file, ec); !ec && size <= maxFileSize)
        text.reserve(size);
    char buffer[65536];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, in.get())) {
        if (text.size() + n > maxFileSize)
            return LoadError { name, "$", "the file is larger than " + std::to_string(maxFileSize / (1024 * 1024)) + " MiB" };
        text.append(buffer, n);
    }
    if (std::ferror(in.get()))
        return LoadError { name, "$", std::string("cannot read the file: ") + std::strerror(errno) };
    return parse(text, file);
}

}
