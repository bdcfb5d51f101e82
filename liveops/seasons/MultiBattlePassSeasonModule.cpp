/*
 * Keeps one of several battle passes active by saving its identifier and switching the point
 * listeners of every listed pass to match. Passes are held as identifiers and looked up again on
 * each use, while the saved data is fetched once and cached. Initialization and later switches
 * both go through the same activation method, which ends by signalling the change.
 */
#include "liveops/seasons/MultiBattlePassSeasonModule.h"

#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/BattlePassSeasonModule.h"

namespace Vesk::Seasonality
{

void MultiBattlePassSeasonModuleSaveData::SetCurrentActiveBattlePassModule(Engine::Ptr<SeasonModuleID> id)
{
    _currentActiveBattlePassModule = std::move(id);
    // Marks the data dirty even when the identifier is unchanged.
    SetDirty(Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void MultiBattlePassSeasonModuleSaveData::DescribeJson(
    Serialization::JsonDescription<MultiBattlePassSeasonModuleSaveData>& json)
{
    json.Base<ASeasonModuleSaveData>();
    json.Member("_currentActiveBattlePassModule", &MultiBattlePassSeasonModuleSaveData::_currentActiveBattlePassModule);
}

Engine::Ptr<MultiBattlePassSeasonModuleSaveData> MultiBattlePassSeasonModule::SaveData()
{
    // Only a non-null result is cached, so after a null one the next call asks again.
    if (!_saveData)
        _saveData = GetOrCreateSaveData<MultiBattlePassSeasonModuleSaveData>();
    return _saveData;
}

std::vector<Engine::Ptr<BattlePassSeasonModule>> MultiBattlePassSeasonModule::GetBattlePassModules() const
{
    std::vector<Engine::Ptr<BattlePassSeasonModule>> passes;
    for (const auto& id : m_BattlePassModules)
    {
        Engine::Ptr<BattlePassSeasonModule> pass;
        if (id && TryGetModule<BattlePassSeasonModule>(id.get(), pass))
            passes.push_back(std::move(pass));
    }
    return passes;
}

Engine::Ptr<SeasonModuleID> MultiBattlePassSeasonModule::GetActiveBattlePassModule()
{
    const auto data = SaveData();
    return data ? data->CurrentActiveBattlePassModule() : nullptr;
}

void MultiBattlePassSeasonModule::SetActiveBattlePassModule(const Engine::Ptr<SeasonModuleID>& id)
{
    if (const auto data = SaveData())
        data->SetCurrentActiveBattlePassModule(id);
    // The choice is saved and the listeners are switched before the signal goes out, so its
    // handlers see the new state.
    for (const auto& pass : GetBattlePassModules())
        pass->SetPointListenersActive(pass->ID() == id);
    _activePassChanged.Dispatch(id);
}

bool MultiBattlePassSeasonModule::HasUnclaimedRewards() const
{
    for (const auto& pass : GetBattlePassModules())
        if (pass->HasUnclaimedRewards())
            return true;
    return false;
}

void MultiBattlePassSeasonModule::Initialize()
{
    const auto data = SaveData();
    if (!data)
        return;
    // Applies to a season with no saved choice; an existing choice is kept even if it is not first
    // in the list.
    if (!data->CurrentActiveBattlePassModule() && !m_BattlePassModules.empty())
        data->SetCurrentActiveBattlePassModule(m_BattlePassModules.front());
    // Needed for a restored choice too, because this call is what sets the listeners of the
    // passes.
    SetActiveBattlePassModule(data->CurrentActiveBattlePassModule());
}

void MultiBattlePassSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    UniqueSeasonModule::ReadFields(fields, context);
    context.ReadReferenceList(fields, "_BattlePassModules", m_BattlePassModules);
}

void MultiBattlePassSeasonModule::DescribeJson(Serialization::JsonDescription<MultiBattlePassSeasonModule>& json)
{
    json.Base<UniqueSeasonModule>();
    json.Member("_BattlePassModules", &MultiBattlePassSeasonModule::m_BattlePassModules).Replace();
}

} // namespace Vesk::Seasonality
