/*
 * Registers the chunk, its managers and the wallet wrappers with the type registry, giving each a
 * full name, a base type and either a factory or an abstract mark.
 */
#include "currency/flyin/CurrencyFlyInTypes.h"

#include "currency/flyin/CurrencyChunk.h"
#include "currency/flyin/GlobalCurrencyChunksManager.h"
#include "currency/flyin/GlobalMultiCurrencyChunksManager.h"
#include "currency/flyin/WalletChunksManager.h"
#include "currency/flyin/WalletChunksWrapper.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::CurrencyFlyIn
{

// Each base that belongs to the fly-in is registered before the types that name it; keep that
// order when adding one. MonoBehaviour and AViewBehaviour are named as bases but not registered
// here.
void RegisterCurrencyFlyInTypes(Engine::TypeRegistry& types)
{
    // Part of every registered name, as in "Vesk.CurrencyFlyIn.CurrencyChunk", so changing it
    // renames all the types below.
    const std::string prefix = "Vesk.CurrencyFlyIn.";
    types.Register<CurrencyChunk>(prefix + "CurrencyChunk").Base<Engine::MonoBehaviour>().Factory();
    types.Register<CurrencyChunksManager>(prefix + "CurrencyChunksManager").Base<View::AViewBehaviour>().Factory();
    // Marked abstract and given no factory: it serves as the base of the two wallet managers
    // below.
    types.Register<AWalletChunksManager>(prefix + "AWalletChunksManager").Base<CurrencyChunksManager>().Abstract();
    types.Register<WalletChunksManager>(prefix + "WalletChunksManager").Base<AWalletChunksManager>().Factory();
    types.Register<GlobalCurrencyChunksManager>(prefix + "GlobalCurrencyChunksManager")
        .Base<AWalletChunksManager>()
        .Factory();
    types.Register<AWalletChunksWrapper>(prefix + "AWalletChunksWrapper").Base<View::AViewBehaviour>().Abstract();
    types.Register<WalletChunksWrapper>(prefix + "WalletChunksWrapper").Base<AWalletChunksWrapper>().Factory();
    types.Register<MultiCurrencyChunksManager>(prefix + "MultiCurrencyChunksManager")
        .Base<View::AViewBehaviour>()
        .Factory();
    types.Register<GlobalMultiCurrencyChunksManager>(prefix + "GlobalMultiCurrencyChunksManager")
        .Base<MultiCurrencyChunksManager>()
        .Factory();
}

} // namespace Vesk::CurrencyFlyIn
