#pragma once

#include <cstdint>
#include <vector>

#include "liveops/seasons/SeasonInstance.h"
#include "liveops/seasons/SeasonModuleID.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/EnumRange.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "utils/conditions/ABoolCondition.h"
#include "utils/conditions/BoolActivationRule.h"
#include "view/views/AViewBehaviour.h"

namespace Vesk::Seasonality::Views
{

/// Which seasons qualify.
class ISeasonFilter
{
public:
    virtual ~ISeasonFilter() = default;
    virtual bool Filter(const SeasonInstance& season) const = 0;
};

/// Every filter passes ("_ActivationRule" IsTrue; an empty list passes), or not every one does (IsFalse; an empty
/// list never passes).
class CompoundSeasonFilter final : public Engine::Object, public ISeasonFilter, public Engine::IAssetFieldReader
{
public:
    void SetActivationRule(Conditions::BoolActivationRule rule) { m_ActivationRule = rule; }
    void SetFilters(std::vector<Engine::Ptr<ISeasonFilter>> filters) { m_Filters = std::move(filters); }
    bool Filter(const SeasonInstance& season) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Conditions::BoolActivationRule m_ActivationRule = Conditions::BoolActivationRule::IsTrue;
    std::vector<Engine::Ptr<ISeasonFilter>> m_Filters;
};

enum class FilterRule : int32_t
{
    Contains = 0,
    NotContains = 1,
};

/// Whether the season has (Contains) or lacks (NotContains) the unique module of "_ModuleID".
class UniqueModuleSeasonFilter final : public Engine::Object, public ISeasonFilter, public Engine::IAssetFieldReader
{
public:
    void Set(FilterRule rule, Engine::Ptr<SeasonModuleID> moduleID)
    {
        m_ActivationRule = rule;
        m_ModuleID = std::move(moduleID);
    }
    bool Filter(const SeasonInstance& season) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    FilterRule m_ActivationRule = FilterRule::Contains;
    Engine::Ptr<SeasonModuleID> m_ModuleID;
};

/// Whether an active unique module of "_ModuleID" runs in an active season.
class IsUniqueSeasonModuleActiveCondition final : public Conditions::ABoolCondition
{
public:
    void SetModuleID(Engine::Ptr<SeasonModuleID> id) { m_ModuleID = std::move(id); }
    bool GetValue() override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<SeasonModuleID> m_ModuleID;
};

/// When shown, its toggle follows the timed module of "_ModuleID" in the first running season that has it.
class DisplayIfTimedModuleActive final : public View::AViewBehaviour
{
public:
    void SetModuleID(Engine::Ptr<SeasonModuleID> id) { m_ModuleID = std::move(id); }
    void SetIsActiveToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        _isActiveToggle = std::move(toggle);
    }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;

private:
    Engine::Ptr<SeasonModuleID> m_ModuleID;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> _isActiveToggle;
};

} // namespace Vesk::Seasonality::Views

template <> struct Engine::EnumRange<Vesk::Seasonality::Views::FilterRule>
{
    static constexpr auto First = Vesk::Seasonality::Views::FilterRule::Contains,
                          Last = Vesk::Seasonality::Views::FilterRule::NotContains;
};
