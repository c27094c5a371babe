#pragma once

#include "runtime/script/Object.h"

#include <memory>
#include <string>

namespace motion::core {

// One node of a tween's list of tweened properties: the object and the
// property it writes, where the property starts and how far it moves. A
// list is built by putting each new node in front of the current first
// node; the tween keeps the first node and owns the rest through the
// forward links.
//
// The node resolves its property when it is made: a property the target's
// class declares is then written through its row, without a lookup by
// name; any other (a dynamic property of a plain object) is written by
// name.
class PropertyTween final : public runtime::Object {
public:
    PropertyTween(runtime::ObjectPtr target, std::string property, double start, double change, std::string name,
                  bool isPlugin, std::shared_ptr<PropertyTween> nextNode = nullptr, int priority = 0);
    // A node of the target's own property, named after it, whose row the
    // caller has already resolved (null when it writes by name).
    PropertyTween(runtime::ObjectPtr target, const runtime::PropertyTable::Property* setter, std::string property,
                  double start, double change, std::shared_ptr<PropertyTween> nextNode);

    std::string className() const override { return "motion.core::PropertyTween"; }

    // Writes the value of the property at this ratio of the change.
    void write(double ratio)
    {
        double value = start + ratio * change;
        if (setter)
            setter->setNumber(*target, value);
        else
            target->setProperty(property, runtime::Value(value));
    }

    // What a frame's write reads comes first, on as few cache lines as
    // can be.
    runtime::ObjectPtr target;
    // The target's declared row for the property, or null.
    const runtime::PropertyTable::Property* setter = nullptr;
    double start;
    double change;
    bool isPlugin;
    std::shared_ptr<PropertyTween> nextNode;
    std::string property;
    std::string name;
    int priority = 0;
    // The list owns its nodes through nextNode; the way back does not own.
    PropertyTween* prevNode = nullptr;
};

using PropertyTweenPtr = std::shared_ptr<PropertyTween>;

}
