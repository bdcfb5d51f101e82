#pragma once

#include "platform/object/Object.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Conditions
{

/// A condition that holds when its value does.
class ABoolCondition : public Engine::Object, public ICondition
{
public:
    /// The condition's value.
    virtual bool GetValue() = 0;
    /// GetValue.
    bool Evaluate() override { return GetValue(); }
};

} // namespace Vesk::Conditions
