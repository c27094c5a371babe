#pragma once

#include "runtime/artwork/Geometry.h"
#include "runtime/artwork/Graphics.h"
#include "runtime/artwork/TextFormat.h"

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace runtime {

// The transform of a placed instance at one keyframe.
struct PlacementKey {
    int frame = 1;          // 1-based frame of the keyframe
    Matrix matrix;
    double alpha = 1;
    bool motion = false;    // interpolate from this key to the next one
};

// One instance on a layer, alive from firstFrame to lastFrame (1-based,
// inclusive). While the playhead stays inside the span the instance stays
// the same object.
struct Placement {
    int depth = 0;                 // lower depths are drawn first
    int firstFrame = 1;
    int lastFrame = 1;
    std::string symbol;            // id of the placed symbol
    std::string instanceName;      // may be empty
    std::vector<PlacementKey> keys; // at least one, the first at firstFrame
};

struct Scene {
    std::string name;
    int firstFrame = 1;  // 1-based frame of the whole timeline
    int frameCount = 1;
};

struct SymbolDefinition;
using SymbolDefinitionPtr = std::shared_ptr<const SymbolDefinition>;

// A library symbol as the animation file defines it: its id, kind and class,
// and the fields of its kind. A file may hold a great many small symbols, so
// each kind's fields are kept apart from the common ones; a shape holds just
// its artwork, the larger kinds one block of their own.
struct SymbolDefinition {
    enum class Kind { MovieClip, Shape, Text, Button, Bitmap, Sound };

    // MovieClip (and the document).
    struct ClipPart {
        int frameCount = 1;
        std::map<std::string, int, std::less<>> labels; // label -> 1-based frame
        std::vector<Scene> scenes;                      // empty: one scene "Scene 1"
        std::vector<Placement> placements;
        // Sounds started when the playhead enters a frame: frame -> sound ids.
        std::multimap<int, std::string> frameSounds;
    };

    struct TextPart {
        TextFormat textFormat;
        std::string initialText;
        Rect textBox;
    };

    // The placements of each state (frame numbers unused).
    struct ButtonPart {
        std::vector<Placement> upState, overState, downState, hitState;
    };

    // Decoded pixels, row-major, each 0xAARRGGBB with the colour
    // premultiplied by alpha (the layout of cairo's ARGB32 images).
    struct BitmapPart {
        int width = 0;
        int height = 0;
        std::shared_ptr<const std::vector<uint32_t>> pixels;
    };

    std::string id;
    Kind kind = Kind::MovieClip;
    // The class bound to the symbol ("path1", "quorvel_fla.X", "zombie"); empty
    // when the symbol has no class of its own.
    std::string className;

    // The fields of each kind. A symbol that was not given those of a kind
    // (one of another kind) reads them as they start out: one frame, no
    // artwork, no text, no states, no pixels.
    const ClipPart& clip() const { return part<ClipPart>(); }
    // Shape.
    const GraphicsPtr& graphics() const;
    const TextPart& text() const { return part<TextPart>(); }
    const ButtonPart& button() const { return part<ButtonPart>(); }
    const BitmapPart& bitmap() const { return part<BitmapPart>(); }
    // Sound: the file beside the animation file.
    const std::string& soundPath() const { return part<std::string>(); }

    // Give the symbol the fields of a kind to fill in; they replace those
    // of any other kind it was given before.
    ClipPart& editClip() { return editPart<ClipPart>(); }
    void setGraphics(GraphicsPtr graphics) { m_part = std::move(graphics); }
    TextPart& editText() { return editPart<TextPart>(); }
    ButtonPart& editButton() { return editPart<ButtonPart>(); }
    BitmapPart& editBitmap() { return editPart<BitmapPart>(); }
    void setSoundPath(std::string path) { editPart<std::string>() = std::move(path); }

private:
    template<typename T>
    const T& part() const
    {
        static const T none {};
        auto* held = std::get_if<std::unique_ptr<T>>(&m_part);
        return held && *held ? **held : none;
    }
    template<typename T>
    T& editPart()
    {
        auto* held = std::get_if<std::unique_ptr<T>>(&m_part);
        if (!held || !*held)
            held = &m_part.template emplace<std::unique_ptr<T>>(std::make_unique<T>());
        return **held;
    }

    std::variant<std::monostate, GraphicsPtr, std::unique_ptr<ClipPart>, std::unique_ptr<TextPart>, std::unique_ptr<ButtonPart>,
                 std::unique_ptr<BitmapPart>, std::unique_ptr<std::string>>
        m_part;
};

inline const GraphicsPtr& SymbolDefinition::graphics() const
{
    static const GraphicsPtr none;
    auto* held = std::get_if<GraphicsPtr>(&m_part);
    return held ? *held : none;
}

}
