#pragma once

#include <string>
#include <vector>

#include "liveops/seasons/SeasonInstance.h"
#include "liveops/seasons/SeasonModules.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Seasonality::Views
{

/// One aspect of a season on screen, authored inline in a season controller.
class ASeasonComponent : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    ~ASeasonComponent() override;

    const Engine::Ptr<SeasonInstance>& Season() const { return _season; }
    /// Terminates a season shown before, then follows this one and refreshes.
    void Initialize(const Engine::Ptr<SeasonInstance>& season);
    /// Stops following the season and forgets it.
    void Terminate();

    /// Nothing here.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    virtual void InitializeSeason() {}
    virtual void TerminateSeason() {}
    virtual void Refresh() {}

private:
    void OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state);

    Engine::Ptr<SeasonInstance> _season;
};

/// A component showing the first module of class TModule in its season that passes ModuleFilter; its toggle is on
/// while that module is there and active.
template <class TModule> class ASeasonModuleComponent : public ASeasonComponent
{
public:
    const Engine::Ptr<TModule>& Module() const { return _module; }
    const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour>& ModuleToggle() const { return _moduleToggle; }
    void SetModuleToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        _moduleToggle = std::move(toggle);
    }

protected:
    void InitializeSeason() override
    {
        const auto& season = Season();
        if (season && season->TryGetModule<TModule>(
                          _module, [this](const Engine::Ptr<TModule>& candidate) { return ModuleFilter(candidate); }))
        {
            InitializeModule();
            _module->StateChanged().AddListener(
                Engine::Signal<Engine::Ptr<SeasonInstance>, Engine::Ptr<ASeasonModule>>::Callback::Bind(
                    this, &ASeasonModuleComponent::OnModuleStateChanged)
                    .ToWeak());
        }
        else if (Engine::IsAlive(_moduleToggle))
            _moduleToggle->SetState(false, false);
    }
    void TerminateSeason() override
    {
        if (_module)
        {
            _module->StateChanged().RemoveListener(
                Engine::Signal<Engine::Ptr<SeasonInstance>, Engine::Ptr<ASeasonModule>>::Callback::Bind(
                    this, &ASeasonModuleComponent::OnModuleStateChanged)
                    .ToWeak());
            TerminateModule();
        }
        _module = nullptr;
    }
    /// The toggle follows whether the module is there and active; the concrete components call it from their own
    /// refresh, so a toggle switched off for an earlier season comes back on.
    void Refresh() override { RefreshModuleToggle(); }
    void RefreshModuleToggle()
    {
        if (Engine::IsAlive(_moduleToggle))
            _moduleToggle->SetState(_module && _module->IsActive(), false);
    }
    virtual void InitializeModule() {}
    virtual void TerminateModule() {}
    virtual bool ModuleFilter(const Engine::Ptr<TModule>& module) const
    {
        static_cast<void>(module);
        return true;
    }

private:
    void OnModuleStateChanged(Engine::Ptr<SeasonInstance> season, Engine::Ptr<ASeasonModule> module)
    {
        static_cast<void>(season);
        static_cast<void>(module);
        Refresh();
    }

    Engine::Ptr<TModule> _module;
    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> _moduleToggle;
};

/// A module component for the one module of its identifier ("_ID").
template <class TModule> class AUniqueSeasonModuleComponent : public ASeasonModuleComponent<TModule>
{
public:
    const Engine::Ptr<SeasonModuleID>& ID() const { return m_ID; }
    void SetID(Engine::Ptr<SeasonModuleID> id) { m_ID = std::move(id); }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ASeasonModuleComponent<TModule>::ReadFields(fields, context);
        context.ReadReference(fields, "_ID", m_ID);
    }

protected:
    bool ModuleFilter(const Engine::Ptr<TModule>& module) const override { return module && module->ID() == m_ID; }

private:
    Engine::Ptr<SeasonModuleID> m_ID;
};

} // namespace Vesk::Seasonality::Views
