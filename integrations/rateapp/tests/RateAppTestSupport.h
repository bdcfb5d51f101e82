/*
 * Gives the rate-app tests running timer and window services and a way to build managers over
 * them. `SetUp` starts the services and registers the event listeners; `MakeManager` then ties a
 * manager to the shared window definition and to variables from one progress container. `Restart`
 * takes all of this down and starts the services again, so state a test reads afterwards has to
 * come through the save folder. Manager and variable pointers taken before a `Restart` must be
 * fetched again.
 */
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/events/IGlobalEventAggregator.h"
#include "core/globalmanager/AGame.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "integrations/rateapp/RateAppConfig.h"
#include "integrations/rateapp/RateAppEvents.h"
#include "integrations/rateapp/RateAppManager.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerHandler.h"
#include "progression/timers/TimerManager.h"
#include "view/windows/BaseWindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::RateApp::Testing
{

using Core::GlobalManager::AGame;
using DataStructures::Variables::PersistentVariables::PersistentBoolVariable;
using DataStructures::Variables::PersistentVariables::PersistentIntVariable;

/// A save folder with the timer and window services loaded, the rate window built by `BuildWindow` (an empty
/// object unless set), and the rate events recorded.
class RateAppFixture : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        StartServices();
    }
    void TearDown() override
    {
        // A test may have made no manager, or its object may already be gone, so both are checked.
        // The manager goes before the base teardown, while the fixture it was made in still
        // stands.
        if (manager != nullptr && Engine::IsAlive(manager->gameObject()))
            Engine::DestroyImmediate(manager->gameObject());
        manager = nullptr;
        DataContainerFixture::TearDown();
    }
    // Runs from `SetUp` and again from `Restart`, so each run has its own service objects and
    // window definition. A failed ASSERT leaves this function at once, and the steps after it are
    // then not done.
    void StartServices()
    {
        timers = Engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
        timers->SetCheckFrameInterval(1);
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        window = Engine::MakeObject<View::WindowDefinition>();
        window->SetUniqueID("RateApp");
        // The builder reads `BuildWindow` when it runs, so a test that sets it after `SetUp` still
        // shapes the window.
        window->SetPrefab(Engine::Prefab::FromBuilder("RateApp", [this] {
            auto windowRoot = Engine::GameObject::Create("RateApp");
            windowRoot->AddComponent<View::BaseWindowController>();
            if (BuildWindow)
                BuildWindow(windowRoot);
            return windowRoot;
        }));
        // `Restart` clears neither `shownEvents` nor `results`, so both run on over the whole
        // test.
        AGame::GlobalEventAggregator()->Register(
            Core::Events::EventHandler<EventRateAppShown>([this](EventRateAppShown&) { ++shownEvents; }));
        AGame::GlobalEventAggregator()->Register(Core::Events::EventHandler<EventRateAppResult>(
            [this](EventRateAppResult& result) { results.push_back(result.Rating); }));
    }

    /// A manager over the variables saved under `prefix` ("" for the fixture's usual ones), woken with `config`.
    template <class TManager = RateAppManager>
    Engine::Ptr<TManager> MakeManager(Engine::Ptr<RateAppConfig> config = Engine::MakeObject<RateAppConfig>(),
                                      bool withSentVariable = true, const std::string& prefix = "",
                                      const std::type_identity_t<std::function<void(TManager&)>>& configure = nullptr)
    {
        // The object stays inactive while the component is added and set up, so that activating it
        // below wakes a manager that already has its config, window and variables.
        auto object = Engine::GameObject::Create("RateApp");
        object->SetActive(false);
        auto made = object->template AddComponent<TManager>();
        made->SetRateAppConfig(std::move(config));
        made->SetRateAppWindowDefinition(window);
        // The prefix keeps the variables of two managers apart in one container: "b." gives
        // "b.rateShown", "b.rated" and "b.sent".
        made->SetVariables(SavedVariable<PersistentIntVariable>(prefix + "rateShown"),
                           SavedVariable<PersistentBoolVariable>(prefix + "rated"),
                           withSentVariable ? SavedVariable<PersistentBoolVariable>(prefix + "sent") : nullptr);
        // The last chance to call setters that only a derived manager has. The parameter's type
        // takes no part in deducing `TManager`, so a plain lambda can be passed.
        if (configure)
            configure(*made);
        object->SetActive(true);
        manager = made;
        return made;
    }
    /// Ends the run as quitting does and starts the services again over the same save folder.
    void Restart()
    {
        // Runs a frame first, so work put off to the next frame gets its turn before the services
        // go.
        Step();
        // The manager goes first, ahead of the timer and window services it was made over.
        for (const Engine::Ptr<Engine::Component>& service :
             {Engine::Ptr<Engine::Component>(manager), Engine::Ptr<Engine::Component>(timers),
              Engine::Ptr<Engine::Component>(windows)})
            if (service != nullptr && Engine::IsAlive(service->gameObject()))
                Engine::DestroyImmediate(service->gameObject());
        manager = nullptr;
        // With the old container dropped, `Progress` makes a new one, and values can't simply
        // carry over in memory.
        progress = nullptr;
        NextRun();
        StartServices();
    }
    /// A variable of this run's container that saves itself on every change, as the authored ones do.
    template <class V> Engine::Ptr<V> SavedVariable(const std::string& saveID)
    {
        auto variable = MakeVariable<V>(Progress(), saveID);
        variable->SetAutoSave(true);
        return variable;
    }
    /// The one container of this run's variables.
    const Engine::Ptr<Saving::DataContainers::DataContainerDefinition>& Progress()
    {
        if (progress == nullptr)
            progress = MakeDefinition("progress");
        return progress;
    }
    void AdvanceMinutes(int minutes)
    {
        // Moves the fixture's clock without waiting: 10 minutes become 600 seconds. The steps
        // after it let the services run at the new time.
        clock().AdvanceSeconds(minutes * 60.0);
        Step(2);
    }
    double CooldownMinutesLeft()
    {
        Engine::TimeSpan remaining{0};
        // The call's own return value is ignored; `remaining` starts at zero, so the result is 0
        // minutes if nothing is written to it.
        timers->GetRemainingTimeSpan(RateAppManager::COOLDOWN_TIMER_ID, remaining);
        return Engine::TimeSpans::TotalMinutes(remaining);
    }

    // Called with the new root after its window controller is added; set it before opening the
    // window.
    std::function<void(const Engine::Ptr<Engine::GameObject>&)> BuildWindow;
    Engine::Ptr<Timer::TimerManager> timers;
    Engine::Ptr<View::WindowManager> windows;
    Engine::Ptr<View::WindowDefinition> window;
    Engine::Ptr<RateAppManager> manager;
    Engine::Ptr<Saving::DataContainers::DataContainerDefinition> progress;
    int shownEvents = 0;
    std::vector<std::optional<int>> results;
};

} // namespace Vesk::RateApp::Testing
