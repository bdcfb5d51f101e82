#pragma once

#include "progression/modifiers/IModifierProvider.h"

namespace Vesk::Modifiers
{

/// The provider of modifiers that were given none: it offers nothing and never reports a change.
class UndefinedModifierProvider final : public IModifierProvider
{
public:
    /// The one undefined provider.
    static const Engine::Ptr<IModifierProvider>& Instance();

    /// Nothing.
    Engine::Seq<Engine::Ptr<IModifier>> GetCurrentModifiers() override;
    /// A signal nobody raises.
    Engine::Signal<IModifierProvider*>& ModifiersUpdatedSignal() override { return _modifiersUpdatedSignal; }

private:
    Engine::Signal<IModifierProvider*> _modifiersUpdatedSignal;
};

} // namespace Vesk::Modifiers
