/*
 * Builds the list of news instances and keeps the history of which were opened or had their action
 * completed. LoadRoutine empties the list, then turns the config's entries and after them the
 * predefined ones into instances through CreateInstance; only the config's entries pass a display
 * check. The history sits in the NewsSO behind _NewsData, keyed by news ID, and every change to it
 * marks that object dirty. The unread count is refreshed whenever the list or the opened history
 * changes through the methods here.
 */
#include "liveops/news/NewsManager.h"

#include <algorithm>
#include <cctype>

#include "backend/api/IRemoteDataManager.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/api/IAnalytics.h"
#include "integrations/api/WebAssetManager.h"
#include "liveops/news/NewsActionComponents.h"
#include "liveops/news/NewsDetailWindowContext.h"
#include "presentation/dynamicsprites/ClassicDynamicSpriteAssetController.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerUtils.h"
#include "utils/random/RandomIndexEnumerable.h"
#include "view/windows/WindowManager.h"

namespace Vesk::NewsSystem
{

namespace
{

using Core::GlobalManager::AGame;
using Saving::Dirty::DirtyFlag;

// Sets `time` on both paths: an unknown ID gives MinValue along with false.
bool NewsHistoryLookup(const NewsSO::History& history, const std::string& id, Engine::DateTime& time)
{
    const auto found = history.find(id);
    time = found != history.end() ? found->second.Value() : Engine::DateTime::MinValue();
    return found != history.end();
}

bool NewsIsSchemeChar(char c)
{
    // The cast is needed because isalnum is undefined for negative values, which non-ASCII bytes
    // have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// A reminder cycle that is not positive is always due: the item would never count as read.
void NewsWarnAboutReminders(const NewsEntry& entry)
{
    for (const auto& component : entry.Components())
        if (const auto reminder = std::dynamic_pointer_cast<NewsReminderComponent>(component);
            reminder != nullptr && reminder->IsPeriodicReminder() &&
            reminder->ReminderCycle().Value() <= Engine::TimeSpan::zero())
            VDEBUG_LOG_WARNING("[NewsManager] The news '" + entry.ID() +
                               "' has a periodic reminder whose cycle is not positive: it never stays read.");
}

} // namespace

Engine::Ptr<NewsSO> NewsManager::Data() const { return _NewsData != nullptr ? _NewsData->GetValue() : nullptr; }

// Used by the methods that change the history, so a lost record is logged; the lookups call Data
// and stay silent.
Engine::Ptr<NewsSO> NewsManager::RequireData() const
{
    auto data = Data();
    if (data == nullptr)
        VDEBUG_LOG_ERROR("[NewsManager] _NewsData is not set: the news history is not kept.");
    return data;
}

Engine::Ptr<View::WindowDefinition> NewsManager::WindowDefinition() const
{
    // The config's window takes precedence; the manager's own field is the fallback.
    if (_Config != nullptr && _Config->WindowDefinition() != nullptr)
        return _Config->WindowDefinition();
    return _WindowDefinition;
}

int NewsManager::GetNumberOfNewNews() const
{
    return static_cast<int>(
        std::ranges::count_if(_newsInstances, [](const InstancePtr& instance) { return !instance->HasBeenOpened(); }));
}

NewsManager::InstancePtr NewsManager::TryToGetUnopenedPopupNewsInstance(std::span<const InstancePtr> except) const
{
    // Takes the first match in list order, which is not sorted by priority here. `except` is
    // compared by instance, not by news ID.
    const auto found = std::ranges::find_if(_newsInstances, [&](const InstancePtr& instance) {
        return instance->IsPopup() && !instance->HasBeenOpened() && std::ranges::find(except, instance) == except.end();
    });
    return found != _newsInstances.end() ? *found : nullptr;
}

NewsManager::InstancePtr NewsManager::GetRandomNewsInstance() const
{
    // Has to precede the draw, since an empty list has no valid index to pick.
    if (_newsInstances.empty())
        return nullptr;
    const int32_t index =
        Utils::Helpers::Random::RandomHelper::GlobalRng()->NextInt(static_cast<int32_t>(_newsInstances.size()));
    return _newsInstances[static_cast<size_t>(index)];
}

Engine::Ptr<View::WindowDetail> NewsManager::OpenNewsDetailWindow(const InstancePtr& instance,
                                                                  const std::string& location, bool isPopup)
{
    if (instance == nullptr)
        return nullptr;
    Engine::Ptr<View::WindowDefinition> window = WindowDefinition();
    Engine::Ptr<ICustomWindowNewsComponent> custom;
    Engine::Ptr<View::WindowDefinition> customWindow;
    Engine::Ptr<NewsImageOnlyWindowComponent> imageOnly;
    // A custom window wins over an image-only one. If the custom component yields no definition,
    // the image-only check still runs, and when that finds nothing either, the default window
    // stays.
    if (instance->TryGetComponentOfType(custom) && custom->TryGetCustomWindowDefinition(customWindow))
        window = customWindow;
    else if (instance->TryGetComponentOfType(imageOnly))
    {
        if (_Config != nullptr && _Config->ImageOnlyNewsWindow() != nullptr)
            window = _Config->ImageOnlyNewsWindow();
        else
            VDEBUG_LOG_ERROR("[NewsManager] Image only window definition is null, opening as regular window");
    }
    const auto windows = AGame::Service<View::WindowManager>();
    if (windows == nullptr || window == nullptr)
        return nullptr;
    // The context carries the item, the place it was opened from and the popup flag to the window.
    return windows->OpenWindowOnRoot(window, Engine::Any(NewsDetailWindowContext{instance, location, isPopup}));
}

bool NewsManager::HasNewsInstanceBeenOpened(const std::string& id, Engine::DateTime& time) const
{
    const auto data = Data();
    // Without data an item counts as never opened, and `time` is still given a defined value.
    if (data == nullptr)
    {
        time = Engine::DateTime::MinValue();
        return false;
    }
    return NewsHistoryLookup(data->OpenedNews(), id, time);
}

bool NewsManager::HasNewsActionCompleted(const std::string& id, Engine::DateTime& time) const
{
    const auto data = Data();
    if (data == nullptr)
    {
        time = Engine::DateTime::MinValue();
        return false;
    }
    return NewsHistoryLookup(data->ActionCompletedNews(), id, time);
}

void NewsManager::RecordNewsInstanceOpened(const std::string& id)
{
    if (const auto data = RequireData())
    {
        // Overwrites an existing entry, so the history holds the latest opening, not the first.
        data->MutableOpenedNews()[id] = DataStructures::UDateTime(Timer::TimerUtils::UtcNow());
        data->SetDirty(DirtyFlag::OnEndOfFrame);
    }
    // Runs even when there is no data to write to.
    UpdateNumberOfUnreadNews();
}

void NewsManager::RecordNewsActionCompleted(const std::string& id)
{
    if (const auto data = RequireData())
    {
        // Touches only the completed-action history; the item does not become opened through this,
        // so the unread count is not refreshed.
        data->MutableActionCompletedNews()[id] = DataStructures::UDateTime(Timer::TimerUtils::UtcNow());
        data->SetDirty(DirtyFlag::OnEndOfFrame);
    }
}

void NewsManager::ClearHistory()
{
    if (const auto data = RequireData())
    {
        // Both histories are emptied together, so neither opened items nor completed actions are
        // remembered afterwards.
        data->MutableOpenedNews() = {};
        data->MutableActionCompletedNews() = {};
        data->SetDirty(DirtyFlag::OnEndOfFrame);
    }
    UpdateNumberOfUnreadNews();
}

void NewsManager::LogNewsInteraction(const std::string& newsID, const std::string& location, bool actionInvoked)
{
    Engine::Ptr<Analytics::IAnalytics> analytics;
    if (!AGame::TryGetService(analytics))
        return;
    // The flag is sent as the integer 1 or 0.
    Analytics::AnalyticsParameters parameters{
        Analytics::AnalyticsParameter{ANALYTICS_NEWS_ID, newsID},
        Analytics::AnalyticsParameter{ANALYTICS_NEWS_ACTION_INVOKED, int64_t{actionInvoked ? 1 : 0}},
        Analytics::AnalyticsParameter{ANALYTICS_NEWS_LOCATION, location}};
    analytics->LogEvent(ANALYTICS_NEWS_INTERACTION, parameters, true);
}

bool NewsManager::IsAbsoluteAddress(std::string_view text)
{
    // The scheme is the text before the first colon and must start with a letter. "mailto:x"
    // passes, "1a:b" fails on its first character, and a text without a colon fails at once.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || std::isalpha(static_cast<unsigned char>(text[0])) == 0)
        return false;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), NewsIsSchemeChar))
        return false;
    const std::string_view rest = text.substr(colon + 1);
    // Something must follow the colon, without spaces or control characters: "http:" and "http:a
    // b" both fail.
    return !rest.empty() && std::ranges::none_of(rest, [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0 || std::iscntrl(static_cast<unsigned char>(c)) != 0;
    });
}

bool NewsManager::IsWebAddress(std::string_view text)
{
    if (!IsAbsoluteAddress(text))
        return false;
    // Lower-cased because schemes are case-insensitive, so "HTTPS" is accepted as well.
    std::string scheme(text.substr(0, text.find(':')));
    std::ranges::transform(scheme, scheme.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https")
        return false;
    const std::string_view rest = text.substr(scheme.size() + 1);
    if (!rest.starts_with("//"))
        return false;
    // For a rest of "//u@h:80/a" the search from index 2 finds the slash at 8, and 8 - 2 = 6
    // characters give "u@h:80". If no delimiter is found, npos - 2 is still huge and substr stops
    // at the end of the text.
    const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    // Cuts off user information up to the last '@', so "u@h:80" leaves "h:80".
    const std::string_view host =
        authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
    // A leading colon means a port without a host, as in ":80".
    return !host.empty() && host.front() != ':';
}

void NewsManager::TestUri(const std::string& text)
{
    VDEBUG_LOG_ERROR(std::string("[NewsManager] Valid URI -> ") + (IsAbsoluteAddress(text) ? "True" : "False"));
}

Engine::Task<> NewsManager::LoadRoutine(Loader::LoadProgressCallback /*progress*/)
{
    // Starts from an empty list, so loading again does not add the same news twice.
    _newsInstances.clear();
    // Must be set before any entry is processed, because CreateInstance asks it for web sprites.
    _webAssetManager = AGame::Service<WebAssets::WebAssetManager>();
    if (_Config != nullptr)
        UpdateNewsDataFromTitle(_Config->News());
    else
        VDEBUG_LOG_ERROR("[NewsManager] _Config is not set: only the predefined news are shown.");
    // Runs last, so predefined items follow the config's in the list, and also when there is no
    // config.
    ProcessPredefinedNewsEntries();
    co_return;
}

void NewsManager::OnLoaded()
{
    ALoadableServiceManager::OnLoaded();
    UpdateNumberOfUnreadNews();
}

void NewsManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    // LoadRoutine looks this service up, and CreateInstance requests sprites from it.
    dependencies.insert(typeid(WebAssets::WebAssetManager));
    dependencies.insert(typeid(RemoteData::IRemoteDataManager));
    dependencies.insert(typeid(ControlExpressions::ControlExpressionsManager));
    dependencies.insert(typeid(Timer::ITimerManager));
}

NewsManager::InstancePtr NewsManager::CreateInstance(const NewsEntry& entry)
{
    NewsWarnAboutReminders(entry);
    NewsInstance::Values values;
    if (entry.MainGraphicSprite() != nullptr)
        values.MainGraphic =
            std::make_shared<DynamicSprites::ClassicDynamicSpriteAssetController>(entry.MainGraphicSprite());
    // A usable web address replaces the sprite set above. With a bad address, or without the web
    // asset manager, that sprite stays.
    if (!entry.MainGraphicUrl().empty())
    {
        if (!IsWebAddress(entry.MainGraphicUrl()))
            VDEBUG_LOG_WARNING("[NewsManager] The news '" + entry.ID() + "' has a MainGraphicUrl that is not a web " +
                               "address; it is ignored: " + entry.MainGraphicUrl());
        else if (_webAssetManager != nullptr)
            values.MainGraphic = _webAssetManager->GetWebSprite(entry.MainGraphicUrl(), false);
    }
    values.VideoUrl = entry.VideoUrl();
    if (!values.VideoUrl.empty() && !IsWebAddress(values.VideoUrl))
    {
        VDEBUG_LOG_WARNING("[NewsManager] The news '" + entry.ID() + "' has a VideoUrl that is not a web address; it " +
                           "is ignored: " + values.VideoUrl);
        // Only the video is dropped; the item itself is still created.
        values.VideoUrl.clear();
    }
    values.Components = entry.Components();
    // Appended last, so a first-match search, like the one in NewsInstanceView, reaches the
    // entry's own components before this one.
    if (!entry.ControlExpression().empty())
        values.Components.push_back(Engine::MakeObject<ControlExpressionNewsComponent>(entry.ControlExpression(),
                                                                                       entry.ControlText(), nullptr));
    values.ID = entry.ID();
    values.TextConfig = entry.TextConfig();
    values.IsDirectAction = entry.IsDirectAction();
    values.IsPopup = entry.IsPopup();
    values.IsFrontrunner = entry.IsFrontrunner();
    values.OnlyForDevs = entry.OnlyForDevs();
    values.Priority = entry.Priority();
    values.TimeConfig = entry.TimeConfig();
    values.DisplayCondition = entry.DisplayCondition();
    return Engine::MakeObject<NewsInstance>(std::move(values));
}

void NewsManager::AddNewsInstance(const InstancePtr& instance)
{
    // Checked once, at insertion: an item that fails is not kept for a later try.
    if (instance->ShouldBeDisplayed())
        InsertNewsInstanceIntoStack(instance);
}

void NewsManager::InsertNewsInstanceIntoStack(const InstancePtr& instance)
{
    _newsInstances.push_back(instance);
    UpdateNumberOfUnreadNews();
}

void NewsManager::InsertNewsInstanceIntoStack(const std::vector<InstancePtr>& instances)
{
    // Adds the whole batch before one refresh of the unread count, where the single form refreshes
    // per item.
    _newsInstances.insert(_newsInstances.end(), instances.begin(), instances.end());
    UpdateNumberOfUnreadNews();
}

void NewsManager::UpdateNewsDataFromTitle(const std::vector<NewsEntry>& entries)
{
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i)
    {
        const InstancePtr instance = CreateInstance(entries[i]);
        // Earlier entries of equal priority sort first, by at most 0.1.
        const float raise = (1.0f - static_cast<float>(i + 1) / static_cast<float>(count)) * 0.1f;
        // Four entries of priority 5 become 5.075, 5.05, 5.025 and 5. The raise stays below 0.1,
        // so an entry of priority 5 does not overtake one of 6.
        instance->SetPriority(instance->Priority() + raise);
        AddNewsInstance(instance);
    }
}

void NewsManager::ProcessPredefinedNewsEntries()
{
    if (_PredefinedNewsEntries.empty())
        return;
    std::vector<InstancePtr> instances;
    instances.reserve(_PredefinedNewsEntries.size());
    for (const auto& entry : _PredefinedNewsEntries)
        instances.push_back(CreateInstance(entry));
    // Goes straight to the list: predefined items skip the ShouldBeDisplayed check and keep their
    // priority without a raise.
    InsertNewsInstanceIntoStack(instances);
}

} // namespace Vesk::NewsSystem
