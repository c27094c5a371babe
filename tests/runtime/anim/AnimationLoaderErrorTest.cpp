/*
 * Checks that the animation loader refuses broken input with one exact message: the file's path, a
 * JSON path written from "$", and what is wrong. Most cases take a small valid file, change one
 * thing in it through edit, write it into a temporary folder, load it and compare the whole
 * message. SetUp fills that folder with real and fake bitmaps and sounds, a truncated PNG, a link
 * that leads out of the folder and an empty subfolder, so the file-name rules can be tested.
 * Separate tests load the valid file, follow links inside the folder, load a file reached through
 * a link, and check the nesting limit and missing paths.
 */
#include "runtime/anim/AnimationLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace runtime::anim;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The real checker.png and beep.wav are copied from here into each test's folder.
const fs::path kFixtureDir = fs::path(TRANDLE_TEST_DIR) / "runtime/anim/fixture";

// A small valid file; every case below breaks one thing in it.
Json validFile()
{
    // Parsed afresh on every call, so one case's edits never leak into another. "main" places
    // "box" and plays "gun", which is what the reference and sound cases change.
    return Json::parse(R"({
      "format": "trandle-animation",
      "version": 1,
      "stage": { "width": 800, "height": 480, "frameRate": 30 },
      "document": "main",
      "symbols": {
        "main": { "kind": "movieclip", "class": "zombie", "frames": 3, "labels": { "demo": 2 },
                  "layers": [ { "placements": [ { "symbol": "box", "frames": [1, 3],
                                                  "keys": [ { "frame": 1, "x": 5 } ] } ] } ],
                  "sounds": [ { "frame": 1, "sound": "gun" } ] },
        "box": { "kind": "shape", "paths": [ { "d": "M0 0 H10 V10 Z", "fill": "#ff0000" } ] },
        "pic": { "kind": "bitmap", "file": "checker.png" },
        "gun": { "kind": "sound", "class": "gun", "file": "beep.wav" },
        "btn": { "kind": "button", "up": [ { "symbol": "box" } ] }
      }
    })");
}

// The test name comes from name, and message is compared with the path prefix added.
struct Case {
    const char* name;
    // The file's text: the valid file after an edit, or text of its own.
    std::function<std::string()> text;
    // The message after "<file>: ".
    std::string message;
};

// The file is dumped with a 2-space indent, so the loader sees text spread over several lines.
std::function<std::string()> edit(std::function<void(Json&)> change)
{
    return [change] {
        Json j = validFile();
        change(j);
        return j.dump(2);
    };
}

// Keeps the pointer, which is fine for string literals because they live for the whole program.
std::function<std::string()> raw(const char* text)
{
    return [text] { return std::string(text); };
}

// A file of a document clip followed by the given text: the other symbols
// in the order given, and the end of the file.
std::function<std::string()> afterTheDocument(const char* rest)
{
    // Opens "symbols" with a bare "main" clip; rest must add the other symbols and close both
    // "symbols" and the top-level object.
    return [rest] {
        return std::string(R"({"format": "trandle-animation", "version": 1, "stage": {"width": 8, "height": 8, "frameRate": 1}, )"
                           R"("document": "main", "symbols": {"main": {"kind": "movieclip"}, )")
            + rest;
    };
}

// Appends part to start the given number of times; for example, repeat("[0]", 2, "$") gives
// "$[0][0]".
std::string repeat(const std::string& part, int times, std::string start)
{
    for (int i = 0; i < times; ++i)
        start += part;
    return start;
}

// gtest prints a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Both helpers return references into j, so cases can assign through them in place.
Json& mainClip(Json& j) { return j["symbols"]["main"]; }
Json& firstPlacement(Json& j) { return mainClip(j)["layers"][0]["placements"][0]; }

// Each case runs in its own process; the folder holds the file under test,
// the fixture's bitmap and sound, and things that must not be reachable.
class LoaderErrors : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        // The process id in the name gives each process its own root, so runs in parallel don't
        // share files.
        root = fs::temp_directory_path() / ("trandle_anim_errors_" + std::to_string(::getpid()));
        folder = root / "game";
        fs::create_directories(folder);
        fs::copy_file(kFixtureDir / "checker.png", folder / "checker.png");
        fs::copy_file(kFixtureDir / "beep.wav", folder / "beep.wav");
        // These two exist and have the right extensions but hold plain text, for the BrokenPng and
        // BrokenWav cases.
        std::ofstream(folder / "fake.png") << "not an image";
        std::ofstream(folder / "fake.wav") << "not a sound either";
        // outside.png sits in root, one level above the folder the animation file lives in.
        fs::copy_file(kFixtureDir / "checker.png", root / "outside.png");
        fs::copy_file(kFixtureDir / "checker.png", folder / "cut.png");
        // Keeps only the first 40 bytes of a real PNG, which gives the DamagedPng case an image
        // that starts correctly but cannot be decoded.
        fs::resize_file(folder / "cut.png", 40);
        // The relative target "../outside.png" resolves from the folder to root/outside.png,
        // outside the animation file's folder.
        fs::create_symlink("../outside.png", folder / "link.png");
        // "art" is a real folder, used as a file name in FolderAsFile and as a home for links and
        // sounds in other tests.
        fs::create_directory(folder / "art");
    }
    // Removes the root folder and everything in it, links included, so the next test starts from
    // nothing.
    void TearDown() override { fs::remove_all(root); }

    fs::path root, folder;
};

}

TEST_P(LoaderErrors, NamesTheFileThePlaceAndWhatIsWrong)
{
    const Case& c = GetParam();
    fs::path file = folder / "game.anim.json";
    // If a case has no text, nothing is written and the loader gets a path that doesn't exist.
    if (c.text)
        std::ofstream(file, std::ios::binary) << c.text();
    LoadResult result = AnimationLoader::load(file);
    ASSERT_FALSE(result.ok()) << c.name;
    // The whole message is compared, so any change to the path, the JSON location or the wording
    // fails the case.
    EXPECT_EQ(result.message(), file.string() + ": " + c.message);
}

TEST_F(LoaderErrors, TheUneditedFileLoadsAndLinksInsideTheFolderAreFollowed)
{
    fs::path file = folder / "game.anim.json";
    std::ofstream(file) << validFile().dump();
    LoadResult result = AnimationLoader::load(file);
    ASSERT_TRUE(result.ok()) << result.message();
    // The class given in the file stays bound to the document clip.
    EXPECT_EQ(result.value().document()->className, "zombie");

    // A link that stays inside the folder is fine, and so is an Ogg sound.
    fs::create_symlink("../checker.png", folder / "art" / "inner.png");
    // Only the first bytes look like an Ogg stream; the successful load below shows this is enough
    // for a sound file here.
    std::ofstream(folder / "art" / "gun.ogg", std::ios::binary) << "OggS and the rest of the stream";
    Json j = validFile();
    j["symbols"]["pic"]["file"] = "art/inner.png";
    j["symbols"]["gun"]["file"] = "art/gun.ogg";
    std::ofstream(file) << j.dump();
    result = AnimationLoader::load(file);
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.value().symbol("pic")->bitmap().width, 4);
    // soundPath is the canonical absolute path, so it equals fs::canonical of the file.
    EXPECT_EQ(result.value().symbol("gun")->soundPath(), fs::canonical(folder / "art" / "gun.ogg").string());
}

TEST_F(LoaderErrors, AFileReachedThroughALinkFindsItsBitmapsAndSoundsBesideItself)
{
    fs::path file = folder / "game.anim.json";
    std::ofstream(file) << validFile().dump();
    fs::path elsewhere = root / "elsewhere";
    fs::create_directory(elsewhere);
    // The only copy of the file stays in folder; elsewhere holds just a link to it.
    fs::create_symlink(file, elsewhere / "linked.anim.json");

    LoadResult result = AnimationLoader::load(elsewhere / "linked.anim.json");
    ASSERT_TRUE(result.ok()) << result.message();
    EXPECT_EQ(result.value().symbol("pic")->bitmap().width, 4);
    // The sound resolves inside folder, the real file's folder, and not inside elsewhere.
    EXPECT_EQ(result.value().symbol("gun")->soundPath(), fs::canonical(folder / "beep.wav").string());
}

TEST_F(LoaderErrors, SymbolsNestedTooDeepAreRefused)
{
    // A chain of clips, each placing the next: fine up to the limit, refused
    // beyond it, before anything tries to build it.
    auto chain = [](int length) {
        Json j = validFile();
        for (int i = 0; i < length; ++i) {
            Json clip = { { "kind", "movieclip" } };
            std::string next = i + 1 < length ? "c" + std::to_string(i + 1) : "box";
            clip["layers"] = Json::array({ { { "placements", Json::array({ { { "symbol", next } } }) } } });
            j["symbols"]["c" + std::to_string(i)] = clip;
        }
        return j.dump();
    };
    fs::path file = folder / "deep.anim.json";
    // One less than maxNesting loads; maxNesting itself is refused, and the error is reported at
    // the first clip, c0.
    std::ofstream(file) << chain(AnimationLoader::maxNesting - 1);
    EXPECT_TRUE(AnimationLoader::load(file).ok());
    // A fresh ofstream truncates the file, so the longer chain fully replaces the shorter one.
    std::ofstream(file) << chain(AnimationLoader::maxNesting);
    EXPECT_EQ(AnimationLoader::load(file).message(),
              file.string() + ": $.symbols.c0: symbols nest more than 64 levels deep below \"c0\"");
}

TEST(LoaderInput, MissingFileAndFolderAreErrors)
{
    // The parent folder doesn't exist either, so opening the file fails with the system's "No such
    // file or directory" text.
    fs::path missing = fs::temp_directory_path() / "trandle_no_such_dir" / "none.anim.json";
    EXPECT_EQ(AnimationLoader::load(missing).message(), missing.string() + ": $: cannot open the file: No such file or directory");
    fs::path folder = fs::temp_directory_path();
    // The temp folder itself exists but is a folder, which gets its own message.
    EXPECT_EQ(AnimationLoader::load(folder).message(), folder.string() + ": $: this is a folder, not an animation file");
}

// Each Case becomes a separate test named after its name field.
INSTANTIATE_TEST_SUITE_P(
    AnimationFile, LoaderErrors,
    ::testing::Values(
        Case { "EmptyFile", raw(""),
               "$: the file is empty" },
        Case { "BrokenJson", raw("{\n  \"format\": \"trandle-animation\",\n  \"version\": 1,,\n}"),
               "$: broken JSON: parse error at line 3, column 16: syntax error while parsing object key - unexpected ','; expected string literal" },
        Case { "NumberOverflow", raw(R"({"format": "trandle-animation", "version": 1e400})"),
               "$: broken JSON: number overflow parsing '1e400'" },
        Case { "NestedTooDeep", [] { return std::string(300, '[') + std::string(300, ']'); },
               repeat("[0]", 256, "$") + ": the JSON nests more than 256 levels deep" },
        Case { "DuplicateKey", raw(R"({"format": "trandle-animation", "symbols": {"a": {}, "b": {"kind": "shape", "kind": "text"}}})"),
               "$.symbols.b.kind: the key \"kind\" appears twice" },
        Case { "NotAnObject", raw("[1, 2]"), "$: expected an object, found an array" },
        // Of several faults the one reported is the first of: the JSON's
        // own, then the symbols' kinds, then the symbols in the order of
        // their ids, whatever their order in the file.
        Case { "BrokenJsonAfterABrokenSymbol", afterTheDocument(R"("a": {"kind": "shape", "paths": [{"d": "M0 0 L"}]}}} ])"),
               "$: broken JSON: parse error at line 1, column 215: syntax error while parsing value - unexpected ']'; expected end of input" },
        Case { "DuplicateKeyAfterABrokenSymbol", afterTheDocument(R"("a": {"kind": "shape", "paths": [{"d": "M0 0 L"}]}, "z": {"kind": "shape", "paths": [], "paths": []}}})"),
               "$.symbols.z.paths: the key \"paths\" appears twice" },
        Case { "KindsBeforeTheSymbols", afterTheDocument(R"("a": {"kind": "shape", "paths": [{"d": "M0 0 L"}]}, "z": {"kind": "sprite"}}})"),
               "$.symbols.z.kind: unknown kind \"sprite\"; expected one of movieclip, shape, text, button, bitmap, sound" },
        Case { "SymbolsInTheOrderOfTheirIds", afterTheDocument(R"("z": {"kind": "shape", "paths": [{"d": "M0 0 L"}]}, "a": {"kind": "text", "box": [0, 0, 1]}}})"),
               "$.symbols.a.box: expected [x, y, width, height], found an array of 3" },
        Case { "ClassBoundTwiceNamesTheFirstId", afterTheDocument(R"("z": {"kind": "shape", "class": "k", "paths": []}, "a": {"kind": "shape", "class": "k", "paths": []}}})"),
               "$.symbols.z.class: class \"k\" is already bound to symbol \"a\"" },
        Case { "NotAnAnimationFile", edit([](Json& j) { j["format"] = "svg"; }),
               "$.format: expected \"trandle-animation\", found \"svg\"; this is not an animation file" },
        Case { "NewerVersion", edit([](Json& j) { j["version"] = 2; }),
               "$.version: version 2 is not supported; this player reads version 1" },
        Case { "MissingKey", edit([](Json& j) { j["stage"].erase("frameRate"); }),
               "$.stage: missing key \"frameRate\"" },
        Case { "UnknownTopLevelKey", edit([](Json& j) { j["symbol"] = Json::object(); }),
               "$.symbol: unknown key \"symbol\"; expected one of format, version, stage, document, symbols" },
        Case { "UnknownKeyInAKey", edit([](Json& j) { firstPlacement(j)["keys"][0]["rotaton"] = 90; }),
               "$.symbols.main.layers[0].placements[0].keys[0].rotaton: unknown key \"rotaton\"; expected one of frame, x, y, scaleX, scaleY, rotation, matrix, alpha, motion" },
        Case { "UnknownKind", edit([](Json& j) { j["symbols"]["box"]["kind"] = "sprite"; }),
               "$.symbols.box.kind: unknown kind \"sprite\"; expected one of movieclip, shape, text, button, bitmap, sound" },
        Case { "UnknownPaintType", edit([](Json& j) { j["symbols"]["box"]["paths"][0]["fill"] = { { "type", "conic" } }; }),
               "$.symbols.box.paths[0].fill.type: unknown paint type \"conic\"; expected one of solid, linear, radial" },
        Case { "PathThroughAnIdWithAPoint", edit([](Json& j) { j["symbols"]["quorvel_fla.x"] = { { "kind", "shape" } }; }),
               "$.symbols[\"quorvel_fla.x\"]: missing key \"paths\"" },
        Case { "WrongType", edit([](Json& j) { j["stage"]["width"] = "800"; }),
               "$.stage.width: expected a whole number, found a string" },
        Case { "StageTooLarge", edit([](Json& j) { j["stage"]["height"] = 100000; }),
               "$.stage.height: 100000 is out of range; expected 1 to 16384" },
        Case { "BadColour", edit([](Json& j) { j["symbols"]["box"]["paths"][0]["fill"] = "#ff00"; }),
               "$.symbols.box.paths[0].fill: expected a colour written \"#rrggbb\", found \"#ff00\"" },
        Case { "MissingDocument", edit([](Json& j) { j["document"] = "root"; }),
               "$.document: no symbol named \"root\"" },
        Case { "DocumentNotAClip", edit([](Json& j) { j["document"] = "box"; }),
               "$.document: the document must be a movieclip; \"box\" is a shape" },
        Case { "MissingSymbol", edit([](Json& j) { firstPlacement(j)["symbol"] = "hero"; }),
               "$.symbols.main.layers[0].placements[0].symbol: no symbol named \"hero\"" },
        Case { "MissingSymbolInButtonState", edit([](Json& j) { j["symbols"]["btn"]["hit"] = { { { "symbol", "area" } } }; }),
               "$.symbols.btn.hit[0].symbol: no symbol named \"area\"" },
        Case { "PlacedSound", edit([](Json& j) { firstPlacement(j)["symbol"] = "gun"; }),
               "$.symbols.main.layers[0].placements[0].symbol: symbol \"gun\" is a sound and cannot be placed" },
        Case { "MissingSound", edit([](Json& j) { mainClip(j)["sounds"][0]["sound"] = "bang"; }),
               "$.symbols.main.sounds[0].sound: no sound named \"bang\"" },
        Case { "SoundThatIsNoSound", edit([](Json& j) { mainClip(j)["sounds"][0]["sound"] = "box"; }),
               "$.symbols.main.sounds[0].sound: symbol \"box\" is a shape, not a sound" },
        Case { "LabelFrameOutOfRange", edit([](Json& j) { mainClip(j)["labels"]["story"] = 9; }),
               "$.symbols.main.labels.story: frame 9 is out of range; the clip has 3 frames" },
        Case { "FrameZero", edit([](Json& j) { mainClip(j)["sounds"][0]["frame"] = 0; }),
               "$.symbols.main.sounds[0].frame: frame 0 is out of range; the clip has 3 frames" },
        Case { "SpanOutOfRange", edit([](Json& j) { firstPlacement(j)["frames"] = { 1, 4 }; }),
               "$.symbols.main.layers[0].placements[0].frames[1]: frame 4 is out of range; the clip has 3 frames" },
        Case { "SpanBackwards", edit([](Json& j) { firstPlacement(j)["frames"] = { 3, 2 }; }),
               "$.symbols.main.layers[0].placements[0].frames: the last frame 2 comes before the first frame 3" },
        Case { "KeyOutsideSpan", edit([](Json& j) {
                   // Narrowing the span to frames 1 to 2 and adding a key on frame 3 puts that new
                   // key at keys[1], after the existing key on frame 1.
                   firstPlacement(j)["frames"] = { 1, 2 };
                   firstPlacement(j)["keys"].push_back({ { "frame", 3 } });
               }),
               "$.symbols.main.layers[0].placements[0].keys[1].frame: frame 3 lies outside the placement's frames 1 to 2" },
        Case { "KeysOutOfOrder", edit([](Json& j) {
                   // Frames 1, 3, 2: the third key, keys[2], is the first to go backwards, so the
                   // error points there.
                   firstPlacement(j)["keys"] = { { { "frame", 1 } }, { { "frame", 3 } }, { { "frame", 2 } } };
               }),
               "$.symbols.main.layers[0].placements[0].keys[2].frame: keys must go forward in time; frame 2 follows frame 3" },
        Case { "FirstKeyLate", edit([](Json& j) { firstPlacement(j)["keys"][0]["frame"] = 2; }),
               "$.symbols.main.layers[0].placements[0].keys[0].frame: the first key must stand on the placement's first frame 1" },
        Case { "MotionWithoutNextKey", edit([](Json& j) { firstPlacement(j)["keys"][0]["motion"] = true; }),
               "$.symbols.main.layers[0].placements[0].keys[0].motion: a motion needs a later key to move to" },
        Case { "MatrixAndPosition", edit([](Json& j) { firstPlacement(j)["keys"][0]["matrix"] = { 1, 0, 0, 1, 0, 0 }; }),
               "$.symbols.main.layers[0].placements[0].keys[0].x: give either \"matrix\" or x, y, scaleX, scaleY and rotation, not both" },
        Case { "ScenesShort", edit([](Json& j) { mainClip(j)["scenes"] = { { { "name", "Scene 1" }, { "frames", 2 } } }; }),
               "$.symbols.main.scenes: the scenes cover 2 of the clip's 3 frames; they must cover all of them" },
        Case { "SceneNamedTwice", edit([](Json& j) {
                   // The frames add up to 1 + 2 = 3, matching the clip, so the repeated name is
                   // the only fault.
                   mainClip(j)["scenes"] = { { { "name", "Scene 1" }, { "frames", 1 } }, { { "name", "Scene 1" }, { "frames", 2 } } };
               }),
               "$.symbols.main.scenes[1].name: the scene \"Scene 1\" is named twice" },
        Case { "BadInstanceName", edit([](Json& j) { firstPlacement(j)["name"] = "hero mc"; }),
               "$.symbols.main.layers[0].placements[0].name: \"hero mc\" is not an instance name; use letters, digits, _ and $, not starting with a digit" },
        Case { "BadClassName", edit([](Json& j) { j["symbols"]["box"]["class"] = "quorvel_fla..x"; }),
               "$.symbols.box.class: \"quorvel_fla..x\" is not a class name; expected names like \"path1\" or \"quorvel_fla.rerewcd3w_70\"" },
        Case { "ClassBoundTwice", edit([](Json& j) { j["symbols"]["pic"]["class"] = "gun"; }),
               "$.symbols.pic.class: class \"gun\" is already bound to symbol \"gun\"" },
        Case { "SymbolContainsItself", edit([](Json& j) { j["symbols"]["btn"]["over"] = { { { "symbol", "main" } } }; firstPlacement(j)["symbol"] = "btn"; }),
               "$.symbols.main.layers[0].placements[0].symbol: symbol \"btn\" contains itself: \"btn\" -> \"main\" -> \"btn\"" },
        Case { "BadPathData", edit([](Json& j) { j["symbols"]["box"]["paths"][0]["d"] = "M0 0 L10"; }),
               "$.symbols.box.paths[0].d: bad path data at character 8: expected a number for 'L'" },
        Case { "GradientWithOneStop", edit([](Json& j) {
                   // A fill gradient with one stop, which the message says is one too few.
                   j["symbols"]["box"]["paths"][0]["fill"] = Json::parse(R"({"type": "linear", "from": [0, 0], "to": [10, 0], "stops": [{"offset": 0, "color": "#000000"}]})");
               }),
               "$.symbols.box.paths[0].fill.stops: a gradient needs at least two stops" },
        Case { "PathLeavesTheFolder", edit([](Json& j) { j["symbols"]["pic"]["file"] = "../outside.png"; }),
               "$.symbols.pic.file: \"../outside.png\" leaves the animation file's folder; \"..\" is not allowed" },
        Case { "HiddenParentStep", edit([](Json& j) { j["symbols"]["pic"]["file"] = "art/../../outside.png"; }),
               "$.symbols.pic.file: \"art/../../outside.png\" leaves the animation file's folder; \"..\" is not allowed" },
        Case { "AbsolutePath", edit([](Json& j) { j["symbols"]["gun"]["file"] = "/etc/passwd"; }),
               "$.symbols.gun.file: \"/etc/passwd\" is an absolute path; name files relative to the animation file's folder" },
        Case { "SymlinkOutOfTheFolder", edit([](Json& j) { j["symbols"]["pic"]["file"] = "link.png"; }),
               "$.symbols.pic.file: \"link.png\" leads outside the animation file's folder through a symbolic link" },
        Case { "MissingBitmapFile", edit([](Json& j) { j["symbols"]["pic"]["file"] = "art/hero.png"; }),
               "$.symbols.pic.file: the file \"art/hero.png\" does not exist beside the animation file" },
        Case { "MissingSoundFile", edit([](Json& j) { j["symbols"]["gun"]["file"] = "sounds/gun.ogg"; }),
               "$.symbols.gun.file: the file \"sounds/gun.ogg\" does not exist beside the animation file" },
        Case { "FolderAsFile", edit([](Json& j) { j["symbols"]["gun"]["file"] = "art"; }),
               "$.symbols.gun.file: \"art\" is not a file" },
        Case { "NulInFileName", edit([](Json& j) { j["symbols"]["pic"]["file"] = std::string("checker.png\0.txt", 16); }),
               "$.symbols.pic.file: the file name \"checker.png\\u0000.txt\" contains a control character" },
        Case { "BitmapNotPng", edit([](Json& j) { j["symbols"]["pic"]["file"] = "beep.wav"; }),
               "$.symbols.pic.file: \"beep.wav\" is not a PNG file; bitmaps must be .png files" },
        Case { "BrokenPng", edit([](Json& j) { j["symbols"]["pic"]["file"] = "fake.png"; }),
               "$.symbols.pic.file: \"fake.png\" is not a PNG image" },
        Case { "DamagedPng", edit([](Json& j) { j["symbols"]["pic"]["file"] = "cut.png"; }),
               "$.symbols.pic.file: \"cut.png\" is a damaged PNG image that cannot be decoded (cairo: error while reading from input stream)" },
        Case { "SoundOfWrongType", edit([](Json& j) { j["symbols"]["gun"]["file"] = "checker.png"; }),
               "$.symbols.gun.file: \"checker.png\" is not a sound file; sounds must be .wav or .ogg files" },
        Case { "BrokenWav", edit([](Json& j) { j["symbols"]["gun"]["file"] = "fake.wav"; }),
               "$.symbols.gun.file: \"fake.wav\" is not a WAV file" }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
