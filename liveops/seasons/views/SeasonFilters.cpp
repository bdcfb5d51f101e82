/*
 * Answers yes-or-no questions about seasons and their modules, for season searches, for conditions
 * and for one view. The two filters judge the season they are handed, while the condition and the
 * view ask the SeasonalityManager themselves, afresh at each call, and answer no when that service
 * is absent.
 */
#include "liveops/seasons/views/SeasonFilters.h"

#include "core/globalmanager/AGame.h"
#include "liveops/seasons/SeasonalityManager.h"

namespace Vesk::Seasonality::Views
{

using Core::GlobalManager::AGame;

bool CompoundSeasonFilter::Filter(const SeasonInstance& season) const
{
    bool all = true;
    // A null entry counts as a filter that fails. With one passing and one failing filter, all
    // ends false: IsTrue then answers false and IsFalse answers true.
    for (const auto& filter : m_Filters)
        if (!filter || !filter->Filter(season))
        {
            all = false;
            break;
        }
    return m_ActivationRule == Conditions::BoolActivationRule::IsTrue ? all : !all;
}

void CompoundSeasonFilter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ActivationRule", m_ActivationRule);
    context.ReadPolymorphicList(fields, "_Filters", m_Filters);
}

bool UniqueModuleSeasonFilter::Filter(const SeasonInstance& season) const
{
    Engine::Ptr<UniqueSeasonModule> module;
    const bool contains = season.TryGetModule<UniqueSeasonModule>(m_ModuleID.get(), module);
    return m_ActivationRule == FilterRule::Contains ? contains : !contains;
}

void UniqueModuleSeasonFilter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ActivationRule", m_ActivationRule);
    context.ReadReference(fields, "_ModuleID", m_ModuleID);
}

bool IsUniqueSeasonModuleActiveCondition::GetValue()
{
    Engine::Ptr<SeasonalityManager> manager;
    Engine::Ptr<UniqueSeasonModule> module;
    return AGame::TryGetService(manager) &&
           manager->TryGetActiveUniqueModule<UniqueSeasonModule>(m_ModuleID.get(), module);
}

void IsUniqueSeasonModuleActiveCondition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolCondition::ReadFields(fields, context);
    context.ReadReference(fields, "_ModuleID", m_ModuleID);
}

// The toggle is worked out at the moment of showing and is not updated by this class while the
// view stays open.
void DisplayIfTimedModuleActive::OnShow()
{
    View::AViewBehaviour::OnShow();
    bool active = false;
    Engine::Ptr<SeasonalityManager> manager;
    if (AGame::TryGetService(manager))
        for (const auto& season : manager->GetSeasons(
                 [](const SeasonInstance& candidate) { return candidate.CurrentState() == SeasonState::InProgress; }))
        {
            Engine::Ptr<TimedSeasonModule> module;
            if (season->TryGetModule<TimedSeasonModule>(m_ModuleID.get(), module))
            {
                // The first running season that has the module decides, even when its module is
                // inactive: a later season with an active one is not looked at.
                active = module->IsActive();
                break;
            }
        }
    if (Engine::IsAlive(_isActiveToggle))
        _isActiveToggle->SetState(active, false);
}

void DisplayIfTimedModuleActive::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AViewBehaviour::ReadFields(fields, context);
    context.ReadReference(fields, "_ModuleID", m_ModuleID);
}

} // namespace Vesk::Seasonality::Views
