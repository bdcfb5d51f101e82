#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"

namespace Vesk::Modifiers
{

class IModifier;
class IModifierReceiver;

/// An authored rule that selects which receivers a modifier reaches ("Player", "Enemy", ...).
class AModifierApplyConstraint : public Engine::ScriptableObject
{
public:
    /// The constraint's identifier.
    virtual std::string UniqueID() const = 0;
    /// Whether a modifier under this constraint may change `receiver`; a null receiver never fits.
    virtual bool CanApplyTo(const IModifierReceiver* receiver) const = 0;
    /// Whether this constraint can be put on `modifier`.
    virtual bool CanConstraint(const IModifier& modifier) const = 0;
};

} // namespace Vesk::Modifiers
