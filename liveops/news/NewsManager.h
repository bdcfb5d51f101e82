#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "liveops/news/NewsDataVariable.h"
#include "liveops/news/NewsEntry.h"
#include "liveops/news/NewsInstance.h"
#include "liveops/news/NewsSO.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/time/DateTime.h"

namespace Vesk::View
{
class WindowDefinition;
class WindowDetail;
} // namespace Vesk::View

namespace Vesk::WebAssets
{
class WebAssetManager;
} // namespace Vesk::WebAssets

namespace Vesk::NewsSystem
{

/// The authored news: the entries and the windows news open in.
class NewsConfig : public Engine::Object
{
public:
    const std::vector<NewsEntry>& News() const { return _News; }
    void SetNews(std::vector<NewsEntry> news) { _News = std::move(news); }
    const Engine::Ptr<View::WindowDefinition>& WindowDefinition() const { return _WindowDefinition; }
    void SetWindowDefinition(Engine::Ptr<View::WindowDefinition> window) { _WindowDefinition = std::move(window); }
    /// The window of picture-only news.
    const Engine::Ptr<View::WindowDefinition>& ImageOnlyNewsWindow() const { return _ImageOnlyNewsWindow; }
    void SetImageOnlyNewsWindow(Engine::Ptr<View::WindowDefinition> window)
    {
        _ImageOnlyNewsWindow = std::move(window);
    }

private:
    std::vector<NewsEntry> _News;
    Engine::Ptr<View::WindowDefinition> _WindowDefinition;
    Engine::Ptr<View::WindowDefinition> _ImageOnlyNewsWindow;
};

/// The news service: makes the shown news items at load, keeps the player's history of opened items and completed
/// actions, opens an item's detail window and reports interactions to analytics.
class NewsManager : public Loader::ALoadableServiceManager<NewsManager>
{
public:
    using InstancePtr = Engine::Ptr<NewsInstance>;

    static constexpr const char* ANALYTICS_NEWS_INTERACTION = "news_interaction";
    static constexpr const char* ANALYTICS_NEWS_ACTION_INVOKED = "action_invoked";
    static constexpr const char* ANALYTICS_NEWS_LOCATION = "location";
    static constexpr const char* ANALYTICS_NEWS_ID = "news_id";

    // Authored parts.
    void SetPredefinedNewsEntries(std::vector<NewsEntry> entries) { _PredefinedNewsEntries = std::move(entries); }
    /// The detail window used when the configuration has none.
    void SetWindowDefinition(Engine::Ptr<View::WindowDefinition> window) { _WindowDefinition = std::move(window); }
    void SetNewsData(Engine::Ptr<NewsDataVariable> variable) { _NewsData = std::move(variable); }
    void SetConfig(Engine::Ptr<NewsConfig> config) { _Config = std::move(config); }

    const std::vector<InstancePtr>& NewsInstances() const { return _newsInstances; }
    /// The current history, or null without the variable.
    Engine::Ptr<NewsSO> Data() const;
    /// For listeners such as the news list; the manager never raises it.
    Engine::Signal<>& OnNewsChanged() { return _onNewsChanged; }
    /// The configuration's detail window when set, else the fallback.
    Engine::Ptr<View::WindowDefinition> WindowDefinition() const;

    int GetNewsCount() const { return static_cast<int>(_newsInstances.size()); }
    int GetNumberOfNewNews() const;
    /// The first pop-up item, in list order, that has not been opened and is not one of `except`.
    InstancePtr TryToGetUnopenedPopupNewsInstance(std::span<const InstancePtr> except = {}) const;
    InstancePtr GetRandomNewsInstance() const;
    /// Opens the item's window at the root; null without a window manager or a window definition.
    Engine::Ptr<View::WindowDetail> OpenNewsDetailWindow(const InstancePtr& instance, const std::string& location,
                                                         bool isPopup);

    bool HasNewsInstanceBeenOpened(const std::string& id, Engine::DateTime& time) const;
    bool HasNewsActionCompleted(const std::string& id, Engine::DateTime& time) const;
    void RecordNewsInstanceOpened(const std::string& id);
    void RecordNewsActionCompleted(const std::string& id);
    void ClearHistory();
    /// Run after loading and after every change of the list or of the opened history; empty here.
    virtual void UpdateNumberOfUnreadNews() {}
    virtual void LogNewsInteraction(const std::string& newsID, const std::string& location, bool actionInvoked);
    /// Logs, at error level, whether `text` is a well-formed absolute address.
    static void TestUri(const std::string& text);
    /// Whether `text` is a well-formed absolute address (a scheme, ':' and no blanks).
    static bool IsAbsoluteAddress(std::string_view text);
    /// Whether `text` is a well-formed absolute http or https address with a host.
    static bool IsWebAddress(std::string_view text);

    /// Registers the service, then UpdateNumberOfUnreadNews.
    void OnLoaded() override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;

    InstancePtr CreateInstance(const NewsEntry& entry);
    void AddNewsInstance(const InstancePtr& instance);
    void InsertNewsInstanceIntoStack(const InstancePtr& instance);
    void InsertNewsInstanceIntoStack(const std::vector<InstancePtr>& instances);
    void UpdateNewsDataFromTitle(const std::vector<NewsEntry>& entries);
    void ProcessPredefinedNewsEntries();

private:
    Engine::Ptr<NewsSO> RequireData() const;

    std::vector<NewsEntry> _PredefinedNewsEntries;
    Engine::Ptr<View::WindowDefinition> _WindowDefinition;
    Engine::Ptr<NewsDataVariable> _NewsData;
    Engine::Ptr<NewsConfig> _Config;
    Engine::Signal<> _onNewsChanged;
    std::vector<InstancePtr> _newsInstances;
    Engine::Ptr<WebAssets::WebAssetManager> _webAssetManager;
};

} // namespace Vesk::NewsSystem
