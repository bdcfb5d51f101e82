/*
 * Adds the news service and the news pop-up task to the type registry, each with its base type and
 * a factory; the service is also registered as an asset field reader.
 */
#include "meta/news/MetaNewsTypes.h"

#include "core/loader/ILoadable.h"
#include "meta/news/NewsManagerExtended.h"
#include "meta/news/TryOpenNewsPopup.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaNewsTypes(Engine::TypeRegistry& types)
{
    types.Register<NewsManagerExtended>("Cogfront.NewsManagerExtended")
        .Base<Vesk::NewsSystem::NewsManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<TryOpenNewsPopup>("Cogfront.TryOpenNewsPopup").Base<Vesk::TaskQueue::AWindowPopupTask>().Factory();
}

} // namespace Cogfront
