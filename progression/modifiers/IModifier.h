#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Vesk::Modifiers
{

class AModifierApplyConstraint;
class IModifierProvider;
class IModifierReceiver;

/// A stat modifier: an identifier, a value, an optional apply constraint and the provider it came from.
class IModifier
{
public:
    virtual ~IModifier() = default;
    /// The identifier; a variable holds one record per identifier and provider.
    virtual const std::string& ID() const = 0;
    /// The apply constraint, or null (then every receiver of the owner kind fits).
    virtual Engine::Ptr<AModifierApplyConstraint> ApplyConstraint() const = 0;
    /// The provider it came from; the undefined provider when it was given none.
    virtual Engine::Ptr<IModifierProvider> Provider() const = 0;
    /// The value as text.
    virtual std::string GetStringValue() const = 0;

    /// A copy of the modifier.
    virtual Engine::Ptr<IModifier> GetCopy() const = 0;
    /// A copy with identifier `id` and provider `provider` (the undefined provider when null); it takes
    /// `defaultConstraint` as its apply constraint when one is given and keeps its own otherwise.
    virtual Engine::Ptr<IModifier> GetCopy(const std::string& id,
                                           const Engine::Ptr<AModifierApplyConstraint>& defaultConstraint,
                                           const Engine::Ptr<IModifierProvider>& provider) const = 0;

    /// Whether it may change `receiver`: a receiver of its owner kind that its constraint, if any, accepts. A null
    /// receiver never fits.
    virtual bool CanApplyTo(const IModifierReceiver* receiver) const = 0;
    /// When it fits, adds or replaces its record, filed under `source` (null: a record of code), in the variable it
    /// changes on `receiver`; false when it does not fit.
    virtual bool ApplyTo(IModifierReceiver& receiver, const IModifierProvider* source) = 0;
};

} // namespace Vesk::Modifiers
