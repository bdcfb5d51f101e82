/*
 * Enters the shop's types in a type registry, each under a fixed string name with its base or
 * interface and a factory. Content files refer to these strings, as in "$type":
 * "Cogfront.GearChanceTablePreset", so a C++ class can be renamed freely but changing its string
 * breaks the files that use it.
 */
#include "gameplay/shop/ShopTypes.h"

#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "gameplay/shop/CheatGearShopController.h"
#include "gameplay/shop/GearChanceTablePreset.h"
#include "gameplay/shop/GearChanceTablePresetTranslator.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/shop/GearShopGlobalConfig.h"
#include "gameplay/shop/RerollController.h"
#include "gameplay/shop/RerollCostDisplayView.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

void RegisterShopTypes(Engine::TypeRegistry& types)
{
    types.Register<CheatGearShopController>("Cogfront.CheatGearShopController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<GearChanceTablePreset>("Cogfront.GearChanceTablePreset")
        .Base<Vesk::Saving::DefinitionTranslation::SavedDefinition>()
        .Factory();
    // The translator goes through its own helper instead of Register; the helper hands back a
    // builder too, so Factory is chained the same way.
    Vesk::Saving::DefinitionTranslation::RegisterDefinitionsTranslator<GearChanceTablePresetTranslator>(
        types, "Cogfront.GearChanceTablePresetTranslator")
        .Factory();
    // A record is registered through the field reader interface alone, with no base named.
    types.Register<GearChanceRecord>("Cogfront.GearChanceRecord").Interface<Engine::IAssetFieldReader>().Factory();
    types.Register<GearShopGlobalConfig>("Cogfront.GearShopGlobalConfig").Base<Engine::ScriptableObject>().Factory();
    types.Register<GearShopController>("Cogfront.GearShopController")
        .Base<Engine::MonoBehaviour>()
        .Interface<IShopLuckVariableOwner>()
        .Factory();
    types.Register<RerollController>("Cogfront.RerollController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<RerollCostDisplayView>("Cogfront.RerollCostDisplayView").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
