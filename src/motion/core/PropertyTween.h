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
class PropertyTween final : public runtime::Object {
public:
    PropertyTween(runtime::ObjectPtr target, std::string property, double start, double change, std::string name,
                  bool isPlugin, std::shared_ptr<PropertyTween> nextNode = nullptr, int priority = 0);

    std::string className() const override { return "motion.core::PropertyTween"; }

    runtime::ObjectPtr target;
    std::string property;
    double start;
    double change;
    std::string name;
    int priority = 0;
    bool isPlugin;
    std::shared_ptr<PropertyTween> nextNode;
    // The list owns its nodes through nextNode; the way back does not own.
    PropertyTween* prevNode = nullptr;
};

using PropertyTweenPtr = std::shared_ptr<PropertyTween>;

}
