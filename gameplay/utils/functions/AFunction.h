#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"

namespace Cogfront
{

/// A numeric curve authored inline in an asset ({"$type": ...}): the price of an upgrade, the growth of a stat.
/// Callers only evaluate it. Single precision throughout; a result may be NaN or infinite, so callers that need a
/// whole amount go through `FunctionResults::ToAmount`.
class AFunction : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The curve's value at x. Allocates nothing.
    virtual float Evaluate(float x) const = 0;

protected:
    AFunction() = default;
};

} // namespace Cogfront
