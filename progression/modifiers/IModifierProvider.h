#pragma once

#include "platform/object/Object.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Signal.h"

namespace Vesk::Modifiers
{

class IModifier;

/// A source of modifiers, such as the talents or a mission's scaling.
class IModifierProvider
{
public:
    virtual ~IModifierProvider() = default;
    /// The modifiers it offers now.
    virtual Engine::Seq<Engine::Ptr<IModifier>> GetCurrentModifiers() = 0;
    /// Raised with the provider when its modifiers changed.
    virtual Engine::Signal<IModifierProvider*>& ModifiersUpdatedSignal() = 0;
};

} // namespace Vesk::Modifiers
