/*
 * Turns library symbols into display objects in two steps: allocate picks the object's class and
 * fills the object from the symbol, and Instance::construct runs the script constructor later,
 * once the caller has named, placed and added the object. A bound class from the registry makes
 * the object when it yields a display object of the symbol's kind. Otherwise a plain object of
 * that kind takes its place and the binding is dropped. Setting a clip's definition builds its
 * first frame's children, which can re-enter allocate, so a static stack of symbols under
 * construction stops a symbol from containing itself. Button states reuse allocate for each of
 * their pieces.
 */
#include "runtime/timeline/SymbolInstantiator.h"

#include "runtime/display/Bitmap.h"
#include "runtime/timeline/ClassRegistry.h"
#include "runtime/script/Errors.h"
#include "runtime/timeline/Library.h"
#include "runtime/timeline/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <vector>

namespace runtime {

namespace {

// The clips being built right now, outermost first: a clip that places
// itself on its own first frame would otherwise recurse until the stack
// runs out.
std::vector<const SymbolDefinition*>& buildStack()
{
    // Static local, created on first use; BuildGuard pushes and pops it in step, so it holds only
    // the symbols whose setDefinition is still running.
    static std::vector<const SymbolDefinition*> stack;
    return stack;
}

struct BuildGuard {
    explicit BuildGuard(const SymbolDefinition& symbol)
    {
        auto& stack = buildStack();
        // Matched by address: the same symbol reached again while its own definition is being set
        // means recursion, whether A places A or A places B, which places A.
        if (std::find(stack.begin(), stack.end(), &symbol) != stack.end())
            throw Error("The symbol \"" + symbol.id + "\" contains itself on its first frame.");
        stack.push_back(&symbol);
    }
    // If the constructor throws, nothing was pushed and the destructor does not run, so each pop
    // matches a push, also when setDefinition throws.
    ~BuildGuard() { buildStack().pop_back(); }
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;
};

template<typename T>
std::shared_ptr<T> asOrMake(const DisplayObjectPtr& object)
{
    // A bound object that already is a T, or derives from it, is kept; otherwise a fresh plain T
    // replaces it, and the exact type check at the end of allocate drops the binding.
    if (auto typed = std::dynamic_pointer_cast<T>(object))
        return typed;
    return std::make_shared<T>();
}

}

void SymbolInstantiator::Instance::construct() const
{
    // Does nothing for an empty or unbound instance, so it can be called on whatever allocate
    // returns.
    if (object && binding && binding->construct)
        binding->construct(*object);
}

SymbolInstantiator::Instance SymbolInstantiator::allocate(const SymbolDefinitionPtr& symbol)
{
    Instance instance;
    // Null symbols and sounds give an empty Instance, with no object and no binding.
    if (!symbol || symbol->kind == SymbolDefinition::Kind::Sound)
        return instance;

    // The bound class makes the object when it is a display object; a
    // class of another kind (a broken file) falls back to the plain one.
    if (!symbol->className.empty()) {
        if (const ClassBinding* binding = ClassRegistry::instance().find(symbol->className)) {
            if (auto object = std::dynamic_pointer_cast<DisplayObject>(binding->allocate())) {
                instance.object = std::move(object);
                instance.binding = binding;
            }
        }
    }

    switch (symbol->kind) {
    case SymbolDefinition::Kind::MovieClip: {
        auto clip = asOrMake<MovieClip>(instance.object);
        // The bound object was not a clip, so its class's constructor must not run on the plain
        // clip that replaced it.
        if (clip != instance.object)
            instance.binding = nullptr;
        // The guard lasts to the end of the case, covering setDefinition, which builds frame 1's
        // children and may call allocate again.
        BuildGuard guard(*symbol);
        clip->setDefinition(symbol);
        instance.object = clip;
        break;
    }
    case SymbolDefinition::Kind::Shape: {
        auto shape = asOrMake<Shape>(instance.object);
        shape->setGraphics(symbol->graphics());
        instance.object = shape;
        break;
    }
    case SymbolDefinition::Kind::Text: {
        auto text = asOrMake<TextField>(instance.object);
        text->setFormat(symbol->text().textFormat);
        text->setText(symbol->text().initialText);
        text->setSize(symbol->text().textBox.width, symbol->text().textBox.height);
        instance.object = text;
        break;
    }
    case SymbolDefinition::Kind::Button: {
        auto button = asOrMake<SimpleButton>(instance.object);
        button->setStates(buildState(symbol->button().upState), buildState(symbol->button().overState),
                          buildState(symbol->button().downState), buildState(symbol->button().hitState));
        instance.object = button;
        break;
    }
    case SymbolDefinition::Kind::Bitmap:
        // Always a fresh Bitmap; any bound object is dropped here, and the type check below keeps
        // the binding only if its type is exactly Bitmap.
        instance.object = std::make_shared<Bitmap>(symbol);
        break;
    case SymbolDefinition::Kind::Sound:
        break;
    }
    // The test is an exact typeid match rather than derivation, so a bound object kept by asOrMake
    // passes, while a plain Shape made in place of a bound object fails.
    if (instance.object && instance.binding) {
        // Keep the binding only when the object really is of its class.
        if (std::type_index(typeid(*instance.object)) != instance.binding->type)
            instance.binding = nullptr;
    }
    return instance;
}

DisplayObjectPtr SymbolInstantiator::instantiate(const SymbolDefinitionPtr& symbol)
{
    Instance instance = allocate(symbol);
    // If the constructor throws, the error propagates and the caller never receives the object.
    instance.construct();
    return instance.object;
}

Matrix SymbolInstantiator::placedMatrix(const SymbolDefinition* symbol, const Matrix& placement)
{
    // Only a text symbol whose box origin is not 0,0 gets that origin as an extra translation
    // combined with the placement; every other case returns the placement unchanged.
    if (!symbol || symbol->kind != SymbolDefinition::Kind::Text || (symbol->text().textBox.x == 0 && symbol->text().textBox.y == 0))
        return placement;
    return placement * Matrix { 1, 0, 0, 1, symbol->text().textBox.x, symbol->text().textBox.y };
}

DisplayObjectPtr SymbolInstantiator::buildState(const std::vector<Placement>& placements)
{
    if (placements.empty())
        return nullptr;
    // A state may show several pieces, so it is a sprite holding them in
    // depth order.
    std::vector<const Placement*> ordered;
    for (auto& placement : placements)
        ordered.push_back(&placement);
    // stable_sort keeps placements of equal depth in file order, so of two pieces at depth 3 the
    // one listed first is added first.
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->depth < b->depth; });

    auto state = std::make_shared<Sprite>();
    for (const Placement* placement : ordered) {
        // Pieces are looked up by id in the current library; if the lookup yields null or a sound,
        // allocate returns no object and the piece is skipped.
        SymbolDefinitionPtr symbol = Library::current().find(placement->symbol);
        Instance piece = allocate(symbol);
        if (!piece.object)
            continue;
        if (!placement->instanceName.empty())
            piece.object->setName(placement->instanceName);
        if (!placement->keys.empty()) {
            // Only the first key sets the piece's transform and alpha.
            const PlacementKey& key = placement->keys.front();
            piece.object->setTimelineTransform(placedMatrix(symbol.get(), key.matrix), key.alpha);
        }
        // Added to the state before construct, so the constructor already sees its parent and
        // name, in the two-step order the header describes.
        state->addChild(piece.object);
        piece.construct();
    }
    return state;
}

}
