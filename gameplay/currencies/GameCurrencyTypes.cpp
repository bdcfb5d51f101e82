/*
 * Registers the currency classes with the type registry, giving each a name, a base, a factory
 * and, for some, the interfaces it is known by. The names are plain strings, so renaming a C++
 * class leaves them unchanged.
 */
#include "gameplay/currencies/GameCurrencyTypes.h"

#include "core/loader/ILoadable.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/currencies/CurrencyInfoBubbleController.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/currencies/GlobalCurrencyDisplay.h"
#include "gameplay/currencies/GlobalCurrencyPanel.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterGameCurrencyTypes(Engine::TypeRegistry& types)
{
    // The base named here is the one whose ReadFields the class calls, not its direct
    // AGlobalDataObject template base.
    types.Register<CurrencyGlobalData>("Cogfront.CurrencyGlobalData")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    types.Register<CurrencyManager>("Cogfront.CurrencyManager")
        .Base<Vesk::CurrencySystem::BaseCurrencyManager>()
        .Interface<Vesk::CurrencySystem::ICurrencyManager>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<GlobalCurrencyDisplay>("Cogfront.GlobalCurrencyDisplay")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    // The animated change handler interfaces are not listed; the panel passes itself to the
    // pockets directly.
    types.Register<GlobalCurrencyPanel>("Cogfront.GlobalCurrencyPanel")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Interface<Vesk::Core::IService>()
        .Factory();
    types.Register<CurrencyInfoBubbleController>("Cogfront.CurrencyInfoBubbleController")
        .Base<Vesk::InfoBubbles::AInfoBubbleController<>>()
        .Factory();
}

} // namespace Cogfront
