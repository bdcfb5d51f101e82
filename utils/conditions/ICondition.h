#pragma once

namespace Vesk::Conditions
{

/// A condition object.
class ICondition
{
public:
    virtual ~ICondition() = default;
    /// True when the condition holds.
    virtual bool Evaluate() = 0;
};

} // namespace Vesk::Conditions
