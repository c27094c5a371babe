#pragma once

#include "runtime/artwork/Geometry.h"
#include "runtime/artwork/Graphics.h"
#include "runtime/artwork/TextFormat.h"

#include <map>
#include <memory>
#include <string>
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

// A library symbol as the animation file defines it. One struct for every
// kind; the fields of other kinds stay empty.
struct SymbolDefinition {
    enum class Kind { MovieClip, Shape, Text, Button, Bitmap, Sound };

    std::string id;
    Kind kind = Kind::MovieClip;
    // The class bound to the symbol ("path1", "quorvel_fla.X", "zombie"); empty
    // when the symbol has no class of its own.
    std::string className;

    // MovieClip (and the document).
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels; // label -> 1-based frame
    std::vector<Scene> scenes;                      // empty: one scene "Scene 1"
    std::vector<Placement> placements;
    // Sounds started when the playhead enters a frame: frame -> sound ids.
    std::multimap<int, std::string> frameSounds;

    // Shape.
    GraphicsPtr graphics;

    // Text.
    TextFormat textFormat;
    std::string initialText;
    Rect textBox;

    // Button: the placements of each state (frame numbers unused).
    std::vector<Placement> upState, overState, downState, hitState;

    // Bitmap: decoded pixels, row-major, each 0xAARRGGBB with the colour
    // premultiplied by alpha (the layout of cairo's ARGB32 images).
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    std::shared_ptr<const std::vector<uint32_t>> pixels;

    // Sound: the file beside the animation file.
    std::string soundPath;
};

}
