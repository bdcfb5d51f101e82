#pragma once

#include <memory>
#include <string>

#include "core/logging/Debug.h"
#include "data/time/UTimeSpan.h"
#include "liveops/seasons/ASeasonModule.h"
#include "liveops/seasons/SeasonInstance.h"
#include "liveops/seasons/SeasonModuleID.h"

namespace Vesk::Timer
{
class TimerHandler;
}
namespace Vesk::Localization
{
class LocalizedString;
}
namespace Vesk::VisualPresets
{
class VisualPresetDefinedBundle;
}

namespace Vesk::Seasonality
{

/// A module named by a module identifier ("_ID"), whose saved data lives in its season under the identifier's save
/// ID.
class UniqueSeasonModule : public ASeasonModule
{
public:
    static constexpr const char* UNDEFINED_ID = "UNDEFINED";
    static constexpr const char* NO_PARENT_SEASON =
        "Parent season is null, cannot get save data. Maybe the module is not initialized yet?";

    const Engine::Ptr<SeasonModuleID>& ID() const { return m_ID; }
    void SetID(Engine::Ptr<SeasonModuleID> id) { m_ID = std::move(id); }
    /// The identifier's unique ID, "UNDEFINED" without one.
    std::string UniqueID() const override;

    /// The parent season's data of this module; none, with an error, without a parent season or an identifier.
    template <class T> Engine::Ptr<T> GetOrCreateSaveData()
    {
        const auto season = ParentSeason();
        if (!season)
        {
            VDEBUG_LOG_ERROR(NO_PARENT_SEASON);
            return nullptr;
        }
        if (!m_ID)
        {
            LogMissingIdentifier();
            return nullptr;
        }
        return season->GetOrCreateModuleData<T>(m_ID->SaveID());
    }

    /// Reads "_ID" (a module identifier asset).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<UniqueSeasonModule>& json);

private:
    void LogMissingIdentifier() const;

    Engine::Ptr<SeasonModuleID> m_ID;
};

/// A span from one of its season's dates.
class AnchoredTimeSpan
{
public:
    AnchoredTimeSpan() = default;
    AnchoredTimeSpan(TimeAnchor anchor, Engine::TimeSpan timeSpan) : m_Anchor(anchor), m_TimeSpan(timeSpan) {}

    TimeAnchor Anchor() const { return m_Anchor; }
    Engine::TimeSpan TimeSpan() const { return m_TimeSpan.Value(); }
    /// The anchor date of `season` plus the span.
    Engine::DateTime Resolve(const SeasonInstance& season) const;

    /// Reads "_Anchor" and "_TimeSpan" (a span object).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
    static void DescribeJson(Serialization::JsonDescription<AnchoredTimeSpan>& json);

private:
    TimeAnchor m_Anchor = TimeAnchor::Start;
    DataStructures::UTimeSpan m_TimeSpan;
};

/// A module active only inside a window anchored to its season's dates ("_Start" to "_End"). It wakes itself at the
/// window's start and end with a timer of its own per season.
class TimedSeasonModule : public UniqueSeasonModule, public ITimedSeasonModule
{
public:
    TimedSeasonModule();
    ~TimedSeasonModule() override;

    const AnchoredTimeSpan& Start() const { return m_Start; }
    const AnchoredTimeSpan& End() const { return m_End; }
    void SetWindow(AnchoredTimeSpan start, AnchoredTimeSpan end);

    /// Whether the UTC time lies inside the window (start included, end excluded), as last evaluated.
    bool IsActive() const override { return _isActive; }
    /// Follows the module's timer, then evaluates the window.
    void Initialize() override;
    /// Disposes the timer handler.
    void Terminate() override;
    /// Evaluates the window again.
    void OnSeasonStateChanged(SeasonState newState) override;
    void ResolveTimeFrame(const SeasonInstance& season, Engine::DateTime& start, Engine::DateTime& end) const override;
    /// The module's timer: its unique ID, "_" and the season's identifier text, so seasons carrying the same module
    /// never share one.
    std::string TimerID() const;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<TimedSeasonModule>& json);

protected:
    /// Called when IsActive changed; dispatches StateChanged here.
    virtual void OnStateChanged(bool isActive);

private:
    void RefreshState();
    void OnTimerStateChanged(Timer::TimerState state);

    AnchoredTimeSpan m_Start;
    AnchoredTimeSpan m_End;
    bool _isActive = false;
    bool _isInitialized = false;
    std::shared_ptr<Timer::TimerHandler> _timerHandler;
};

/// The season's title and description; its unique ID is "TitleModule".
class TitleSeasonModule final : public ASeasonModule
{
public:
    const Engine::Ptr<Localization::LocalizedString>& Title() const { return m_Title; }
    const Engine::Ptr<Localization::LocalizedString>& Description() const { return m_Description; }
    std::string UniqueID() const override { return "TitleModule"; }
    void ShareReferencesOf(const ASeasonModule& moduleTemplate) override;

    /// Reads "_Title" and "_Description" (localized texts).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<TitleSeasonModule>& json);

private:
    Engine::Ptr<Localization::LocalizedString> m_Title;
    Engine::Ptr<Localization::LocalizedString> m_Description;
};

/// The look of everything the season themes ("_Presets").
class VisualPresetSeasonModule final : public UniqueSeasonModule
{
public:
    const Engine::Ptr<VisualPresets::VisualPresetDefinedBundle>& Presets() const { return m_Presets; }
    void ShareReferencesOf(const ASeasonModule& moduleTemplate) override;

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
    static void DescribeJson(Serialization::JsonDescription<VisualPresetSeasonModule>& json);

private:
    Engine::Ptr<VisualPresets::VisualPresetDefinedBundle> m_Presets;
};

template <class T> bool SeasonInstance::TryGetModule(const SeasonModuleID* id, Engine::Ptr<T>& module) const
{
    for (const auto& candidate : _modules)
    {
        auto typed = std::dynamic_pointer_cast<T>(candidate);
        const auto* unique = dynamic_cast<const UniqueSeasonModule*>(candidate.get());
        if (typed && unique != nullptr && unique->ID().get() == id)
        {
            module = std::move(typed);
            return true;
        }
    }
    module = nullptr;
    return false;
}

} // namespace Vesk::Seasonality
