/*
 * Gives season modules their identity, time windows and contents. A timed module resolves two
 * anchored offsets against its parent season, compares the window with the UTC clock and sets its
 * own timer to the next edge. Initialize, timer expiry and a season state change all lead to
 * RefreshState, which reports only a flip between active and inactive. Title and preset modules
 * can take their contents over from a template module, and each module class reads its base's
 * fields before its own.
 */
#include "liveops/seasons/SeasonModules.h"

#include "core/logging/LogHeader.h"
#include "data/serialization/JsonDescription.h"
#include "liveops/seasons/SeasonTime.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Seasonality
{

using Core::LogHeader;

// Modules without an identifier share the text UNDEFINED_ID, so callers cannot tell them apart by
// it.
std::string UniqueSeasonModule::UniqueID() const { return m_ID ? m_ID->UniqueID() : std::string(UNDEFINED_ID); }

void UniqueSeasonModule::LogMissingIdentifier() const
{
    VDEBUG_LOG_ERROR(LogHeader::Of(*this) + "No module identifier, cannot get save data.");
}

void UniqueSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASeasonModule::ReadFields(fields, context);
    context.ReadReference(fields, "_ID", m_ID);
}

void UniqueSeasonModule::DescribeJson(Serialization::JsonDescription<UniqueSeasonModule>& json)
{
    json.Base<ASeasonModule>();
    json.Member("_ID", &UniqueSeasonModule::m_ID);
}

// An End anchor with a span of 2 days gives day 22 for a season that ends on day 20. The date is
// worked out on each call, so it follows a change of the season's dates.
Engine::DateTime AnchoredTimeSpan::Resolve(const SeasonInstance& season) const
{
    return SeasonTime::AddClamped(season.GetAnchorDate(m_Anchor), TimeSpan());
}

void AnchoredTimeSpan::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_Anchor", m_Anchor);
    context.ReadObject(fields, "_TimeSpan",
                       [this, &context](const Engine::Json& span) { m_TimeSpan.ReadFields(span, context); });
}

void AnchoredTimeSpan::DescribeJson(Serialization::JsonDescription<AnchoredTimeSpan>& json)
{
    json.Member("_Anchor", &AnchoredTimeSpan::m_Anchor);
    json.Member("_TimeSpan", &AnchoredTimeSpan::m_TimeSpan);
}

// Puts the default end at the season's own end, with no offset.
TimedSeasonModule::TimedSeasonModule() : m_End(TimeAnchor::End, Engine::TimeSpans::Zero) {}

TimedSeasonModule::~TimedSeasonModule()
{
    if (_timerHandler)
        _timerHandler->Dispose();
}

void TimedSeasonModule::SetWindow(AnchoredTimeSpan start, AnchoredTimeSpan end)
{
    m_Start = start;
    m_End = end;
}

std::string TimedSeasonModule::TimerID() const
{
    const auto season = ParentSeason();
    // A module "shop" in season "summer:3" gets "shop_summer:3", so the same module in another
    // cycle has a different timer ID. Without a parent season the text stops after the underscore.
    return UniqueID() + "_" + (season && season->ID() ? season->ID()->ToString() : std::string());
}

void TimedSeasonModule::Initialize()
{
    // Initialize can run more than once; the earlier handler is disposed before its pointer is
    // overwritten.
    if (_timerHandler)
        _timerHandler->Dispose();
    _timerHandler = Engine::MakeObject<Timer::TimerHandler>(TimerID());
    _timerHandler->SignalOnTimerStateChange().AddListener(
        Engine::Signal<Timer::TimerState>::Callback::Bind(this, &TimedSeasonModule::OnTimerStateChanged).ToWeak());
    _timerHandler->Enable();
    // Must be set before the refresh, which does nothing while the flag is false.
    _isInitialized = true;
    RefreshState();
}

// Also called on a module that was not initialised, when its season turns out to be over, hence
// the null check on the timer. Clearing the flag makes later season state changes have no effect.
void TimedSeasonModule::Terminate()
{
    _isInitialized = false;
    if (_timerHandler)
    {
        _timerHandler->Dispose();
        _timerHandler = nullptr;
    }
}

void TimedSeasonModule::OnSeasonStateChanged(SeasonState newState)
{
    // The value of the new state does not matter: the window alone decides, and the change is just
    // a prompt to look at the clock again.
    static_cast<void>(newState);
    RefreshState();
}

void TimedSeasonModule::ResolveTimeFrame(const SeasonInstance& season, Engine::DateTime& start,
                                         Engine::DateTime& end) const
{
    start = m_Start.Resolve(season);
    end = m_End.Resolve(season);
}

void TimedSeasonModule::RefreshState()
{
    const auto season = ParentSeason();
    // A season sends its first state change before it initialises its modules; that call ends
    // here, and Initialize does the first real refresh.
    if (!_isInitialized || !season)
        return;
    const bool wasActive = _isActive;
    Engine::DateTime start;
    Engine::DateTime end;
    ResolveTimeFrame(*season, start, end);
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    // The start belongs to the window and the end does not: from day 10 to 12, the module is
    // active at day 10 sharp and no longer at day 12 sharp. A window whose end is not after its
    // start is never active.
    _isActive = start <= now && now < end;
    // Woken at the window's next edge: its start while ahead, its end while inside (starting a timer replaces the
    // running one, so it is removed only when no edge is left).
    if (_timerHandler && now < start)
        _timerHandler->StartTimer(start - now);
    else if (_timerHandler && _isActive)
        _timerHandler->StartTimer(end - now);
    else if (_timerHandler)
        _timerHandler->RemoveTimer();
    // Comes last, once the flag and the timer both match the clock, and only on a flip: a refresh
    // halfway through the window reports nothing.
    if (_isActive != wasActive)
        OnStateChanged(_isActive);
}

void TimedSeasonModule::OnTimerStateChanged(Timer::TimerState state)
{
    if (state == Timer::TimerState::Expired)
        RefreshState();
}

void TimedSeasonModule::OnStateChanged(bool isActive)
{
    static_cast<void>(isActive);
    DispatchStateChanged();
}

void TimedSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    UniqueSeasonModule::ReadFields(fields, context);
    context.ReadObject(fields, "_Start",
                       [this, &context](const Engine::Json& start) { m_Start.ReadFields(start, context); });
    context.ReadObject(fields, "_End", [this, &context](const Engine::Json& end) { m_End.ReadFields(end, context); });
}

void TimedSeasonModule::DescribeJson(Serialization::JsonDescription<TimedSeasonModule>& json)
{
    json.Base<UniqueSeasonModule>();
    json.Member("_Start", &TimedSeasonModule::m_Start);
    json.Member("_End", &TimedSeasonModule::m_End);
}

// DescribeJson leaves out the title and description, so a module takes them over from its template
// here. A template of another class changes nothing.
void TitleSeasonModule::ShareReferencesOf(const ASeasonModule& moduleTemplate)
{
    if (const auto* title = dynamic_cast<const TitleSeasonModule*>(&moduleTemplate))
    {
        m_Title = title->m_Title;
        m_Description = title->m_Description;
    }
}

void TitleSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASeasonModule::ReadFields(fields, context);
    Localization::LocalizedStringJson::Read(fields, "_Title", context, m_Title);
    Localization::LocalizedStringJson::Read(fields, "_Description", context, m_Description);
}

void TitleSeasonModule::DescribeJson(Serialization::JsonDescription<TitleSeasonModule>& json)
{
    json.Base<ASeasonModule>();
}

void VisualPresetSeasonModule::ShareReferencesOf(const ASeasonModule& moduleTemplate)
{
    // Both modules then use the same bundle; the presets are not read a second time.
    if (const auto* look = dynamic_cast<const VisualPresetSeasonModule*>(&moduleTemplate))
        m_Presets = look->m_Presets;
}

void VisualPresetSeasonModule::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    UniqueSeasonModule::ReadFields(fields, context);
    context.ReadObject(fields, "_Presets", [this, &context](const Engine::Json& presets) {
        // Filled in a local first, so m_Presets does not point at a half-read bundle and keeps its
        // old value if reading throws.
        auto bundle = std::make_shared<VisualPresets::VisualPresetDefinedBundle>();
        bundle->ReadFields(presets, context);
        m_Presets = std::move(bundle);
    });
}

void VisualPresetSeasonModule::DescribeJson(Serialization::JsonDescription<VisualPresetSeasonModule>& json)
{
    json.Base<UniqueSeasonModule>();
}

} // namespace Vesk::Seasonality
