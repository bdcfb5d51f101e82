/*
 * Gives the base module its empty field reading and JSON description, and the one call through
 * which subclasses announce a state change.
 */
#include "liveops/seasons/ASeasonModule.h"

#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/SeasonInstance.h"

namespace Vesk::Seasonality
{

void ASeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

void ASeasonModule::DescribeJson(Serialization::JsonDescription<ASeasonModule>& json) { static_cast<void>(json); }

// Listeners get a null season when the module has no parent or its parent is gone.
void ASeasonModule::DispatchStateChanged() { _stateChanged.Dispatch(ParentSeason(), SharedAs<ASeasonModule>()); }

void ASeasonModuleSaveData::DescribeJson(Serialization::JsonDescription<ASeasonModuleSaveData>& json)
{
    json.Base<APersistentSaveNode>();
}

} // namespace Vesk::Seasonality
