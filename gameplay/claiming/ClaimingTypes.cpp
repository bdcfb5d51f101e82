/*
 * Enters the claiming classes in the type registry under the names content refers to, together
 * with their bases and interfaces. Types with a factory can be built without arguments. The window
 * context, the delayed window part and the result bundle have none, as their constructors need
 * values that exist only once a claim is made.
 */
#include "gameplay/claiming/ClaimingTypes.h"

#include "core/loader/ILoadable.h"
#include "gameplay/claiming/ClaimResultBundle.h"
#include "gameplay/claiming/DelayedWindowClaimResultContextPart.h"
#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterClaimingTypes(Engine::TypeRegistry& types)
{
    types.Register<ChestVisualDefinition>("Cogfront.ChestVisualDefinition").Base<Engine::ScriptableObject>().Factory();
    // Both interfaces matter: one lets claims accept it as meta data, the other lets it read its
    // own fields when authored inline.
    types.Register<ClaimMetaData>("Cogfront.ClaimMetaData")
        .Interface<Vesk::Rewards::Interface::IClaimMetaData>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ClaimWindowContext>("Cogfront.ClaimWindowContext")
        .Interface<Vesk::Rewards::Interface::IClaimWindowContext>();
    types.Register<DelayedWindowClaimResultContextPart>("Cogfront.DelayedWindowClaimResultContextPart")
        .Base<Vesk::Rewards::AClaimResultContextPart>();
    types.Register<ClaimResultBundle>("Cogfront.ClaimResultBundle");
    types.Register<GlobalRewardClaimer>("Cogfront.GlobalRewardClaimer")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Rewards::Interface::IGlobalRewardClaimer>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
