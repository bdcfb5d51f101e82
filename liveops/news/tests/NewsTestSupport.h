/*
 * Supplies the fakes and fixtures that the news tests share. NewsFixture sets up a save folder, a
 * fixed clock and a real timer manager, and can start a real news manager over them;
 * NewsCommandFixture adds a real ControlExpressionsManager fed by a scripted handler. The fakes
 * for analytics and web pictures keep what they were called with in public members, which a test
 * reads afterwards. SetUp starts the timers, but a test must start the news manager itself, after
 * the expressions manager if its entries carry commands.
 */
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "integrations/api/IAnalytics.h"
#include "integrations/api/WebAssetManager.h"
#include "liveops/news/NewsManager.h"
#include "liveops/LiveopsModule.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/controlexpressions/AControlExpressionAction.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"
#include "progression/controlexpressions/IControlExpressionHandler.h"
#include "progression/timers/TimerManager.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::NewsSystem::Testing
{

/// Every event logged, in order.
class RecordingAnalytics final : public Engine::Object, public Analytics::IAnalytics
{
public:
    // One LogEvent call. The entries of Parameters are reached through pointers, so a test reads
    // them as Parameters[i]->Value.
    struct Event
    {
        std::string Name;
        Analytics::AnalyticsParameters Parameters;
        bool Contextual = false;
    };
    void LogEvent(const std::string& eventName, Analytics::AnalyticsParameters& parameters,
                  bool appendContextualParameters) override
    {
        Events.push_back({eventName, parameters, appendContextualParameters});
    }
    // The rest of the interface does nothing: conversion handlers passed in are dropped and not
    // called back.
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    void AddOnConversionEvent(const ConversionHandler&) override {}
    void RemoveOnConversionEvent(const ConversionHandler&) override {}
    std::vector<Event> Events;
};

/// A web picture that never arrives; counts its loads and disposals.
class FakeWebSprite final : public WebAssets::WebSpriteAssetController
{
public:
    explicit FakeWebSprite(std::string address) : _address(std::move(address)) {}
    const std::string& Address() const override { return _address; }
    void Load() override { ++Loads; }
    // Stays at Loading even after Load(), which matches TryGetCurrentSprite() returning false.
    DynamicSprites::DynamicSpriteState State() const override { return DynamicSprites::DynamicSpriteState::Loading; }
    // Clears the out parameter as well as returning false, so a sprite the caller already held
    // there does not survive the call.
    bool TryGetCurrentSprite(Engine::Ptr<Engine::Sprite>& sprite) const override
    {
        sprite = nullptr;
        return false;
    }
    Engine::Signal<>& OnSpriteUpdated() override { return _updated; }
    // Disposal is just counted; the object stays usable, so a test can still read its counters.
    void Dispose() override { ++Disposals; }
    int Loads = 0;
    int Disposals = 0;

private:
    std::string _address;
    Engine::Signal<> _updated;
};

/// Hands out one source per shared address and a new one per own source; remembers the addresses asked for.
class RecordingWebAssets final : public Engine::Object, public WebAssets::WebAssetManager
{
public:
    // Does not call Load() and ignores the loading flag, so FakeWebSprite::Loads counts the calls
    // made by the code under test. A repeated address is recorded again: asking twice for one
    // picture gives two Addresses but one Shared source.
    SourcePtr GetWebSprite(const std::string& address, bool /*loadInstantly*/) override
    {
        Addresses.push_back(address);
        // The lookup inserts a null pointer for a new address, and the reference lets the next
        // lines fill that same slot.
        auto& source = Shared[address];
        if (source == nullptr)
            source = std::make_shared<FakeWebSprite>(address);
        return source;
    }
    SourcePtr CreateWebSpriteAssetController(const std::string& address) override
    {
        // Own sources are not added to Addresses, and two calls with one address give two separate
        // objects.
        Own.push_back(std::make_shared<FakeWebSprite>(address));
        return Own.back();
    }
    std::vector<std::string> Addresses;
    std::map<std::string, std::shared_ptr<FakeWebSprite>> Shared;
    std::vector<std::shared_ptr<FakeWebSprite>> Own;
};

// A condition that a test can flip while the code under test holds it, because Evaluate() reads
// Holds afresh on every call.
class SwitchCondition final : public Engine::Object, public Conditions::ICondition
{
public:
    bool Evaluate() override { return Holds; }
    bool Holds = true;
};

/// A save folder with the news history in "progress" under "news", a loaded timer service and the clock at
/// 2026-06-01 12:00 UTC.
class NewsFixture : public Saving::Testing::DataContainerFixture
{
protected:
    // The clock is set before the timers start, so the timer service loads at noon and not at
    // whatever time the base fixture left.
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        LiveOps::RegisterLiveopsModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        clock().SetNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12});
        StartTimers();
    }
    // Destroys the news manager while the base fixture's environment still exists; a derived
    // TearDown should therefore do its own work first and call this last.
    void TearDown() override
    {
        DropManager();
        DataContainerFixture::TearDown();
    }

    // A UTC time in June 2026. At(1, 13) is one hour after the fixture's starting clock, and At(2,
    // 0) is twelve hours after it.
    static Engine::DateTime At(int day, int hour, int minute = 0)
    {
        return Engine::DateTime(2026, 6, day, hour, minute, 0, 0, Engine::DateTimeKind::Utc);
    }
    // The texts are derived from the ID, so Entry("a") has the title "title a", the description
    // "desc a" and the short text "short a".
    static NewsEntry Entry(const std::string& id, float priority = 1.0f)
    {
        NewsEntry entry;
        entry.SetID(id);
        entry.SetPriority(priority);
        entry.SetTextConfig(NewsTextConfig("title " + id, "desc " + id, "short " + id));
        return entry;
    }

    // The load has to complete at once, since its result is checked without stepping a frame.
    void StartTimers()
    {
        timers = Engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
        timers->SetCheckFrameInterval(1);
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
    }
    /// A loaded (so registered) manager over the save folder.
    void StartManager(std::vector<NewsEntry> entries, std::vector<NewsEntry> predefined = {})
    {
        // The config, the predefined entries and the save variable are all handed over before
        // Load() runs.
        config = Engine::MakeObject<NewsConfig>();
        config->SetNews(std::move(entries));
        manager = Engine::GameObject::Create("News")->AddComponent<NewsManager>();
        manager->SetConfig(config);
        manager->SetPredefinedNewsEntries(std::move(predefined));
        manager->SetNewsData(MakeVariable<NewsDataVariable>(MakeDefinition("progress"), "news"));
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    // Does nothing if no manager was started or its object is already destroyed, and clearing the
    // pointer allows a second call.
    void DropManager()
    {
        if (manager != nullptr && Engine::IsAlive(manager->gameObject()))
            Engine::DestroyImmediate(manager->gameObject());
        manager = nullptr;
    }
    std::vector<std::string> InstanceIDs() const
    {
        std::vector<std::string> ids;
        for (const auto& instance : manager->NewsInstances())
            ids.push_back(instance->ID());
        return ids;
    }

    Engine::Ptr<Timer::TimerManager> timers;
    Engine::Ptr<NewsConfig> config;
    Engine::Ptr<NewsManager> manager;
};

/// A command that succeeds or fails, may close its window, and calls `onInvoke` (when set) as it runs.
class ScriptedAction final : public ControlExpressions::AControlExpressionAction
{
public:
    ScriptedAction(bool succeeds, bool closes, std::function<void()> onInvoke = {})
        : _succeeds(succeeds), _closes(closes), _onInvoke(std::move(onInvoke))
    {
    }
    // The callback runs before the result is returned, for failing commands too, so a counter in
    // it counts attempts and not successes.
    bool InvokeAction() override
    {
        if (_onInvoke)
            _onInvoke();
        return _succeeds;
    }
    bool ShouldCloseWindowOnInvoke() override { return _closes; }

private:
    bool _succeeds;
    bool _closes;
    std::function<void()> _onInvoke;
};

// "ok", "ok_close" and "fail" are known commands.
class ScriptedHandler final : public Engine::Object, public ControlExpressions::IControlExpressionHandler
{
public:
    bool CanHandle(const std::string& command) override
    {
        return command == "ok" || command == "ok_close" || command == "fail";
    }
    Engine::Ptr<ControlExpressions::AControlExpressionAction> CreateAction(const std::string& command) override
    {
        // "ok" gives (true, false), "ok_close" gives (true, true) and "fail" gives (false, false)
        // for success and closing.
        return Engine::MakeObject<ScriptedAction>(command != "fail", command == "ok_close", OnInvoke);
    }
    /// Given to every command made after it is set.
    std::function<void()> OnInvoke;
};

/// The news fixture with the commands of ScriptedHandler.
class NewsCommandFixture : public NewsFixture
{
protected:
    // Not called by SetUp. The handler must be set before Load(), and it is kept in a member so
    // that a test can set OnInvoke later.
    void StartExpressions()
    {
        handler = Engine::MakeObject<ScriptedHandler>();
        expressions =
            Engine::GameObject::Create("Expressions")->AddComponent<ControlExpressions::ControlExpressionsManager>();
        expressions->SetHandlers({handler});
        ASSERT_TRUE(expressions->Load(nullptr).IsCompletedSuccessfully());
    }
    static NewsEntry CommandEntry(const std::string& id, const std::string& command)
    {
        NewsEntry entry = Entry(id);
        entry.SetControlExpression(command);
        entry.SetControlText("Go " + id);
        return entry;
    }

    Engine::Ptr<ScriptedHandler> handler;
    Engine::Ptr<ControlExpressions::ControlExpressionsManager> expressions;
};

} // namespace Vesk::NewsSystem::Testing
