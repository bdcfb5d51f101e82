/*
 * Registers the list element base as abstract and as a reader of asset fields, under its full
 * name, in the registry given.
 */
#include "utils/rangeindexlist/RangeIndexListTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/rangeindexlist/ARangeIndexListElement.h"

namespace Vesk::Utils::RangeIndexList
{

void RegisterRangeIndexListTypes(Engine::TypeRegistry& types)
{
    types.Register<ARangeIndexListElement>("Vesk.Utils.RangeIndexList.ARangeIndexListElement")
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
}

} // namespace Vesk::Utils::RangeIndexList
