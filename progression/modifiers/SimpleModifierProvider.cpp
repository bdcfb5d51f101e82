#include "progression/modifiers/SimpleModifierProvider.h"

namespace Vesk::Modifiers
{

SimpleModifierProvider::SimpleModifierProvider(std::vector<Engine::Ptr<IModifier>> modifiers)
    : _modifiers(std::move(modifiers))
{
}

Engine::Seq<Engine::Ptr<IModifier>> SimpleModifierProvider::GetCurrentModifiers()
{
    // A copy, so a walk never reaches into a provider that is gone.
    return Engine::Seq<Engine::Ptr<IModifier>>::FromVector(_modifiers);
}

} // namespace Vesk::Modifiers
