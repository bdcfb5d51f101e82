#pragma once

#include <vector>

#include "platform/object/Object.h"
#include "progression/modifiers/IModifierProvider.h"

namespace Vesk::Modifiers
{

/// A provider over a fixed list of modifiers, for instance a mission's scaling. The list may be filled after
/// construction; whoever changes it once the provider is registered raises `ModifiersUpdatedSignal`.
class SimpleModifierProvider : public Engine::Object, public IModifierProvider
{
public:
    /// A provider over `modifiers`.
    explicit SimpleModifierProvider(std::vector<Engine::Ptr<IModifier>> modifiers = {});

    /// The modifiers of the list as it is now, in order.
    Engine::Seq<Engine::Ptr<IModifier>> GetCurrentModifiers() override;
    /// Raised with the provider when its modifiers changed.
    Engine::Signal<IModifierProvider*>& ModifiersUpdatedSignal() override { return _modifiersUpdatedSignal; }

    /// The list, to fill or change.
    std::vector<Engine::Ptr<IModifier>>& Modifiers() { return _modifiers; }

private:
    std::vector<Engine::Ptr<IModifier>> _modifiers;
    Engine::Signal<IModifierProvider*> _modifiersUpdatedSignal;
};

} // namespace Vesk::Modifiers
