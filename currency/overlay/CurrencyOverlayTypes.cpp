/*
 * Registers the overlay's component types under one name prefix, each with its base type. Concrete
 * types get a factory so that they can be made by name.
 */
#include "currency/overlay/CurrencyOverlayTypes.h"

#include "currency/overlay/CurrencyChangeParticles.h"
#include "currency/overlay/DynamicCurrencyOverlay.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::CurrencySystem::Overlay
{

void RegisterCurrencyOverlayTypes(Engine::TypeRegistry& types)
{
    // A full name is the prefix plus the class name, such as
    // "Vesk.CurrencySystem.Overlay.AnimatedLayout". Renaming one breaks the data that refers to
    // it.
    const std::string prefix = "Vesk.CurrencySystem.Overlay.";
    types.Register<AnimatedLayout>(prefix + "AnimatedLayout").Base<Engine::MonoBehaviour>().Factory();
    types.Register<CurrencyOverlayItem>(prefix + "CurrencyOverlayItem")
        .Base<Vesk::View::ParentViewBehaviour>()
        .Factory();
    types.Register<DynamicCurrencyOverlayItem>(prefix + "DynamicCurrencyOverlayItem")
        .Base<CurrencyOverlayItem>()
        .Factory();
    // Marked abstract and given no factory: it serves as the base of the overlay registered next.
    types.Register<ACurrencyOverlay>(prefix + "ACurrencyOverlay").Base<Vesk::View::ParentViewBehaviour>().Abstract();
    types.Register<DynamicCurrencyOverlay>(prefix + "DynamicCurrencyOverlay").Base<ACurrencyOverlay>().Factory();
    types.Register<CurrencyChangeParticles>(prefix + "CurrencyChangeParticles")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
}

} // namespace Vesk::CurrencySystem::Overlay
