/*
 * Sets up a game with a display pool and a parent transform, and supplies displays whose behaviour
 * is easy to observe. A test makes a template with MakeTemplate, turns it into a preset with
 * MakePreset and lets displays be made from that. The display doubles write their releases to the
 * shared journal, so the order of releases can be compared as a list of strings.
 */
#pragma once

// Templates, presets and reward doubles for the reward display tests.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "currency/displays/CurrencyDefinitionDisplay.h"
#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "rewards/RewardsModule.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/displays/CurrencyRewardDisplays.h"
#include "rewards/displays/RewardDisplaysPool.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace RewardDisplayTesting
{

using Engine::GameObject;
using Engine::Ptr;
using namespace Vesk::Rewards::Display;
using Vesk::Rewards::Interface::IRewardInstance;

/// A toggle that only keeps its state.
class StateToggle : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool /*immediate*/) override {}
};

/// Shows NamedRewards (those of `Only` when set); journals "release <name>" when released.
class NamedRewardDisplay : public ABaseRewardInstanceDisplay
{
public:
    std::string Only;
    // Holds the name of the last reward displayed. It is not reset on release, so the release
    // entry can still name that reward.
    std::string Shown;

    bool CanDisplay(const Ptr<IRewardInstance>& rewardInstance) const override
    {
        // The cast gives null for a null reward or one of another type, and both are refused. With
        // Only empty every NamedReward passes; with Only "a", one named "b" does not.
        auto named = std::dynamic_pointer_cast<Vesk::Rewards::Testing::NamedReward>(rewardInstance);
        return named && (Only.empty() || named->Name == Only);
    }
    void DisplayRewardInstance(const Ptr<IRewardInstance>& rewardInstance) override
    {
        // Expects a NamedReward, which is what CanDisplay tests for; the result of the cast is
        // used directly.
        Shown = std::dynamic_pointer_cast<Vesk::Rewards::Testing::NamedReward>(rewardInstance)->Name;
    }
    void ReleaseToPool() override
    {
        // Written before the base call, because that call hands the display back to its pool or
        // destroys the component.
        GameTests::Journal().push_back("release " + Shown);
        ABaseRewardInstanceDisplay::ReleaseToPool();
    }
};

/// A multi display that journals "release container" when released.
class JournalingMultiDisplay : public MultiRewardInstanceDisplay
{
public:
    void ReleaseToPool() override
    {
        // The base call comes first here, so entries that nested displays write during it stand
        // before "release container" in the journal.
        MultiRewardInstanceDisplay::ReleaseToPool();
        GameTests::Journal().push_back("release container");
    }
};

// Pass false for `pooled` to get a preset that makes a new display for each request instead of
// asking the pool.
template <class TPreset> Ptr<TPreset> MakePreset(const Ptr<GameObject>& displayTemplate, bool pooled = true)
{
    auto preset = Engine::MakeObject<TPreset>();
    preset->SetDisplayTemplate(displayTemplate);
    preset->Pooled = pooled;
    return preset;
}

/// A root object, the rewards registered and a display pool service.
class DisplayFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The reward types are registered before the game is created, and the pool and parent
        // objects are made only after that.
        Vesk::Rewards::RegisterRewardsModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        pool = GameObject::Create("Pool")->AddComponent<RewardDisplaysPool>();
        parent = GameObject::Create("Parent")->transform();
    }

    /// The children of `transform`, in order.
    static std::vector<Ptr<Engine::Transform>> Children(const Ptr<Engine::Transform>& transform)
    {
        std::vector<Ptr<Engine::Transform>> children;
        for (int index = 0; index < transform->childCount(); ++index)
            children.push_back(transform->GetChild(index));
        return children;
    }

    /// A template object made by `Instantiate`, so that presets can copy it; `fill` sets up each new root.
    Ptr<GameObject> MakeTemplate(const std::string& name, std::function<void(const Ptr<GameObject>&)> fill)
    {
        // The fixture holds on to each prefab for the whole test, and `fill` is moved into it, so
        // whatever the filler captures must live as long.
        prefabs.push_back(Engine::Prefab::FromFiller(name, std::move(fill)));
        auto made = Engine::Instantiate(prefabs.back());
        // Switched off only after `fill` has set up the root; the template serves for copying and
        // for questions such as CanDisplay, not for showing.
        made->SetActive(false);
        return made;
    }

    Engine::RebootRegistry reboots;
    std::vector<Ptr<Engine::Prefab>> prefabs;
    Ptr<RewardDisplaysPool> pool;
    Ptr<Engine::Transform> parent;
    // Both currencies are member initialisers, so they are made with the fixture object, before
    // SetUp registers the reward types or creates the game.
    Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("coins");
    Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> gems =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("gems");
};

} // namespace RewardDisplayTesting
