/*
 * Hands out one shared provider, built on the first `Instance` call and reused after it, whose
 * sequence of modifiers is empty.
 */
#include "progression/modifiers/UndefinedModifierProvider.h"

#include <memory>

namespace Vesk::Modifiers
{

const Engine::Ptr<IModifierProvider>& UndefinedModifierProvider::Instance()
{
    static const Engine::Ptr<IModifierProvider> instance = std::make_shared<UndefinedModifierProvider>();
    return instance;
}

Engine::Seq<Engine::Ptr<IModifier>> UndefinedModifierProvider::GetCurrentModifiers() { return {}; }

} // namespace Vesk::Modifiers
