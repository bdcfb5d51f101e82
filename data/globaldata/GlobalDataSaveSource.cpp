/*
 * Adapts the static registry to the interface the save serializer reads, holding no state of its
 * own.
 */
#include "data/globaldata/GlobalDataSaveSource.h"

#include "data/globaldata/GlobalData.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IConverterProvider.h"

namespace Vesk::Data
{

bool GlobalDataSaveSource::IsGlobalDataLoaded() const { return GlobalData::IsRuntimeLoaded(); }

std::vector<std::shared_ptr<const Saving::IConverterProvider>> GlobalDataSaveSource::ConverterProviders() const
{
    std::vector<std::shared_ptr<const Saving::IConverterProvider>> providers;
    // The pointers are moved out of GetAll's temporary result; the registry keeps its own.
    for (Engine::Ptr<Saving::IConverterProvider>& provider : GlobalData::GetAll<Saving::IConverterProvider>())
        providers.push_back(std::move(provider));
    return providers;
}

void GlobalDataSaveSource::Install()
{
    // Created on the first call; later calls hand over the same object.
    static const auto source = std::make_shared<const GlobalDataSaveSource>();
    Saving::AJsonDataStorage::SetGlobalDataSource(source);
}

} // namespace Vesk::Data
