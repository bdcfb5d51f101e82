#pragma once

#include "platform/sequence/Seq.h"

namespace Vesk::Modifiers
{

class AModifiableVariable;

/// An object whose modifiable variables receive modifiers. A modifier reaches the receivers that implement its owner
/// interface.
class IModifierReceiver
{
public:
    virtual ~IModifierReceiver() = default;
    /// Every modifiable variable of the receiver; the receiver keeps them alive.
    virtual Engine::Seq<AModifiableVariable*> GetAllModifiableVariables() = 0;
};

} // namespace Vesk::Modifiers
