#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/artwork/SymbolDefinition.h"

namespace runtime {

struct ClassBinding;

// Builds display objects from library symbols: a clip (of the symbol's
// bound class, or a plain MovieClip) with its timeline on frame 1, a shape
// with its graphics, a text field with its format, text and box, a button
// with its four states, a bitmap.
//
// Making an instance takes two steps so that a timeline can name, place
// and add the object before its script constructor runs:
//     auto instance = SymbolInstantiator::allocate(symbol);
//     parent->addChild(instance.object);
//     instance.construct();
class SymbolInstantiator {
public:
    // An instance made but not yet constructed.
    struct Instance {
        DisplayObjectPtr object;
        const ClassBinding* binding = nullptr;
        // Runs the bound class's script constructor, if any. Errors it
        // raises propagate.
        void construct() const;
    };

    // Null object for symbols that are not display objects (sounds). An
    // Error when a clip places itself on its own first frame.
    static Instance allocate(const SymbolDefinitionPtr& symbol);
    // allocate, then construct.
    static DisplayObjectPtr instantiate(const SymbolDefinitionPtr& symbol);
    // Builds a button state from its placements; null when it has none.
    static DisplayObjectPtr buildState(const std::vector<Placement>& placements);
    // The transform an instance of the symbol gets from a placement's
    // matrix: a text box's own origin moves the field within the placement.
    static Matrix placedMatrix(const SymbolDefinition* symbol, const Matrix& placement);
};

}
