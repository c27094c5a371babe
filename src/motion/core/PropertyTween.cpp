/*
 * Builds a tween's property nodes. Each node works out at construction how it will write its
 * property, and is put in front of an existing first node by pointing that node's back link at it.
 * The second constructor takes a row the caller has already resolved and names the node after its
 * property.
 */
#include "motion/core/PropertyTween.h"

namespace motion::core {

PropertyTween::PropertyTween(runtime::ObjectPtr target, std::string property, double start, double change,
                             std::string name, bool isPlugin, std::shared_ptr<PropertyTween> nextNode, int priority)
    : target(std::move(target))
    , start(start)
    , change(change)
    , isPlugin(isPlugin)
    , property(std::move(property))
    , name(std::move(name))
{
    // A null target, or a property its class does not declare, leaves setter null, so write() sets
    // the property by name.
    setter = this->target ? this->target->declaredSetter(this->property) : nullptr;
    if (nextNode) {
        // The old first node now links back to this one; the link back does not own it.
        nextNode->prevNode = this;
        this->nextNode = std::move(nextNode);
    }
    this->priority = priority;
}

PropertyTween::PropertyTween(runtime::ObjectPtr target, const runtime::PropertyTable::Property* setter,
                             std::string property, double start, double change,
                             std::shared_ptr<PropertyTween> nextNode)
    : target(std::move(target))
    , setter(setter)
    , start(start)
    , change(change)
    , isPlugin(false)
    , property(std::move(property))
    , name(this->property)
{
    if (nextNode) {
        nextNode->prevNode = this;
        this->nextNode = std::move(nextNode);
    }
}

}
