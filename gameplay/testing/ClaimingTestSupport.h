/*
 * Runs the reward claimer in a small game and turns what it does into text and numbers a test can
 * compare. A claim passes from the claimer to one of its registered claimers; SpotClaimer answers
 * for named rewards and leaves a SpotPart in the result context. When a PlainClaimWindow closes,
 * it hands that context back to the global claimer to be shown, and the parts note where they
 * appeared. ClaimingFixture wires this together in SetUp and offers helpers to make rewards, read
 * balances and inspect or close the open window.
 */
#pragma once

// The game's reward claimer loaded over a currency manager of coins and gems, with plain windows in place of the
// claim windows, for tests of claiming and chests.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/chests/ChestRewardClaimer.h"
#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "progression/sequences/GlobalSequencer.h"
#include "rewards/core/IEmptyRewardInstance.h"
#include "rewards/core/IMultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "rewards/testing/RewardTestDoubles.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowManager.h"

namespace Cogfront::Testing
{

using Vesk::Rewards::Testing::NamedReward;

/// Notes where it was shown into a shared list: "<name> at screen 540,960" or "<name> at <transform's object>".
class SpotPart : public Vesk::Rewards::AClaimResultContextPart
{
public:
    SpotPart(std::string name, std::shared_ptr<std::vector<std::string>> spots)
        : Name(std::move(name)), Spots(std::move(spots))
    {
    }

    std::string Name;
    // Shared with the claimer that made the part, so notes from all its parts land in one list, in
    // the order they were shown.
    std::shared_ptr<std::vector<std::string>> Spots;

    // Refusing to merge keeps one part for each claimed reward, even when two have the same name.
    bool TryMerge(const Engine::Ptr<Vesk::Rewards::AClaimResultContextPart>&) override { return false; }
    void PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot) override
    {
        // A missing source is noted rather than dereferenced: a part named "A" then leaves "A at
        // nothing".
        Spots->push_back(Name + " at " + (sourceRoot ? sourceRoot->gameObject()->Name() : std::string("nothing")));
    }
    void PerformVisualClaim(Engine::Vector3 sourceScreenPos) override
    {
        Spots->push_back(fmt::format("{} at screen {},{}", Name, sourceScreenPos.x, sourceScreenPos.y));
    }
};

/// Claims named rewards (but those in `Refused`) and leaves a SpotPart for each.
class SpotClaimer : public Vesk::Rewards::ARewardClaimer<NamedReward>
{
public:
    using ARewardClaimer<NamedReward>::TryClaim;

    // Names to turn down. Both methods read the set at call time, so a test can change it between
    // claims.
    std::set<std::string> Refused;
    std::shared_ptr<std::vector<std::string>> Spots = std::make_shared<std::vector<std::string>>();

    bool IsFullyClaimable(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance) override
    {
        // Looks at the kind and name of the reward only. One that is already claimed still passes
        // here and is turned down by TryClaim.
        Engine::Ptr<NamedReward> named;
        return TryCastToTargetInstance(rewardInstance, named) && !Refused.contains(named->Name);
    }
    bool TryClaim(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& rewardInstance,
                  Engine::Ptr<Vesk::Rewards::ClaimResultContext>& resultContext) override
    {
        Engine::Ptr<NamedReward> named;
        // The cast must come first: it fills `named`, which the later conditions read. A refusal
        // returns before anything changes, so neither the reward nor the context is touched.
        if (!TryCastToTargetInstance(rewardInstance, named) || named->IsClaimed() || Refused.contains(named->Name))
            return false;
        // The context is optional. Without one the claim still succeeds, but no part is left and
        // nothing will be noted later.
        if (resultContext)
            resultContext->AddContextPart(Engine::MakeObject<SpotPart>(named->Name, Spots));
        // Marking the reward makes a second TryClaim on it return false, so it cannot leave two
        // parts.
        named->SetIsClaimed(true);
        return true;
    }
    void Dispose() override {}
};

/// A plain window in place of the claim window: when it starts closing it shows its claim from the centre of the
/// screen, as the claim window does.
class PlainClaimWindow : public Vesk::View::WindowController<Engine::Ptr<ClaimWindowContext>>
{
protected:
    void OnWindowClosing() override
    {
        WindowController::OnWindowClosing();
        // A window opened without a context has no claim to show and just closes.
        if (Context())
            Vesk::Core::GlobalManager::AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>()
                ->PerformVisualClaim(Context()->ClaimContext, {});
    }
};

/// A reward tree as text: "30 coins", a chest by its id ("chest A"), a named reward by its name, "Empty", "[a, b]";
/// a claimed node ends with "*".
inline std::string Describe(const Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>& reward)
{
    // A null reward gets its own word, which also covers null children, since the function calls
    // itself for the contents of a multi reward.
    if (!reward)
        return "null";
    std::string text = "?";
    // The first cast that fits decides the text, so a reward of several kinds is described by the
    // earliest branch. A kind that no branch knows stays "?".
    if (auto named = std::dynamic_pointer_cast<NamedReward>(reward))
        text = named->Name;
    else if (auto amount = std::dynamic_pointer_cast<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(reward))
        text = std::to_string(amount->Value()) + " " + amount->CurrencyDefinition()->UniqueID();
    else if (auto chest = std::dynamic_pointer_cast<ChestRewardInstance>(reward))
        text = "chest " + chest->ChestDefinition()->UniqueID();
    else if (std::dynamic_pointer_cast<Vesk::Rewards::Interface::IEmptyRewardInstance>(reward))
        text = "Empty";
    else if (auto multi = std::dynamic_pointer_cast<Vesk::Rewards::Interface::IMultiRewardInstance>(reward))
    {
        text = "[";
        // A multi reward without a child list reads "[]", the same as one whose list is empty.
        if (const auto children = multi->Rewards())
            for (size_t i = 0; i < children->size(); ++i)
                text += (i > 0 ? ", " : "") + Describe((*children)[i]);
        text += "]";
    }
    // The mark belongs to each node separately. A claimed bundle with 30 claimed coins and 5
    // unclaimed gems reads "[30 coins*, 5 gems]*".
    return reward->IsClaimed() ? text + "*" : text;
}

/// The claimer loaded with a silent wallet claimer, the chest claimer and a SpotClaimer, over coins (100) and gems
/// (5), the global sequencer and the window manager; the claim windows are plain windows "Claim" and "Overlay".
class ClaimingFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    using RewardPtr = Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>;

    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        // Everything made below hangs under this object, so TearDown can remove it all with a
        // single destroy.
        services = Engine::GameObject::Create("Services");
        sequencer = Engine::GameObject::Create("Sequencer", services->transform())
                        ->AddComponent<Vesk::SequenceActions::GlobalSequencer>();
        // No step is run between the loads, so each one has to be complete when Load returns;
        // otherwise the assertion ends SetUp here.
        ASSERT_TRUE(sequencer->Load(nullptr).IsCompletedSuccessfully());
        windows =
            Engine::GameObject::Create("Windows", services->transform())->AddComponent<Vesk::View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        currencies = Engine::GameObject::Create("Currencies", services->transform())
                         ->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        // The definitions are set before Load, so the manager has both currencies when it loads.
        currencies->m_CurrencyDefinitions = {coins, gems};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());

        claimer = Engine::GameObject::Create("Claimer", services->transform())->AddComponent<GlobalRewardClaimer>();
        // The windows and the list of claimers are likewise in place before the claimer loads.
        // `spots` goes into that list as the fixture's own instance, not as a copy.
        claimer->m_ClaimWindow = Window("Claim");
        claimer->m_SimpleOverlayClaimWindow = Window("Overlay");
        auto wallet = Engine::MakeObject<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>();
        wallet->ClaimSilently = true;
        *claimer->m_Claimers = {wallet, Engine::MakeObject<ChestRewardClaimer>(), spots};
        ASSERT_TRUE(claimer->Load(nullptr).IsCompletedSuccessfully());
        Step();
    }

    void TearDown() override
    {
        // Running tweens are stopped first, so none is left acting on objects that are about to be
        // destroyed.
        Engine::TweenManager::KillAll();
        if (Engine::IsAlive(services))
            Engine::DestroyImmediate(services);
        // The converter registry is global and outlives the test, so it is put back to its
        // defaults for the next one.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    static Engine::Ptr<Vesk::View::WindowDefinition> Window(const std::string& name)
    {
        auto window = Engine::MakeObject<Vesk::View::WindowDefinition>();
        window->SetUniqueID(name);
        // The filler receives a root object and only adds the window component to it; it does not
        // create an object itself.
        window->SetPrefab(Engine::Prefab::FromFiller(
            name, [](const Engine::Ptr<Engine::GameObject>& root) { root->AddComponent<PlainClaimWindow>(); }));
        return window;
    }

    RewardPtr Coins(int32_t amount) const
    {
        // Only makes an unclaimed reward over the fixture's own currency; the balance stays at 100
        // until something claims it.
        return Engine::MakeObject<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(coins, amount);
    }
    RewardPtr Gems(int32_t amount) const
    {
        return Engine::MakeObject<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(gems, amount);
    }
    int32_t Balance(const Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt>& currency) const
    {
        // The amount the pocket really holds. Shown below reads the displayed amount instead, so a
        // test can tell a claim that was made from one that has also been shown.
        return currencies->GetCurrencyPocket<int32_t>(currency)->Value();
    }
    int32_t Shown(const Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt>& currency) const
    {
        return currencies->GetCurrencyPocket<int32_t>(currency)->DisplayValue();
    }

    // The one open window's name, "none" or "several".
    std::string OpenWindow() const
    {
        const auto& open = windows->OpenedWindows();
        if (open.size() != 1)
            return open.empty() ? "none" : "several";
        return open.front()->WindowDefinition()->ID();
    }
    // The context the one open window was opened with.
    Engine::Ptr<ClaimWindowContext> OpenContext() const
    {
        // Stays null when no window or more than one is open, so a caller should check it before
        // use.
        Engine::Ptr<ClaimWindowContext> context;
        if (windows->OpenedWindows().size() == 1)
            windows->OpenedWindows().front()->Context().TryGet(context);
        return context;
    }
    void CloseOpenWindow()
    {
        // Needs at least one open window, since front() of an empty list is undefined. With
        // several open, only the first is closed.
        windows->CloseWindowImmediately(windows->OpenedWindows().front());
        // The steps let work that follows the closing run before the test looks at the result.
        Step(3);
    }

    Engine::RebootRegistry reboots;
    // Both currencies are made with the fixture object, before SetUp, which hands them to the
    // currency manager. Tests pass these same pointers to Balance and Shown.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("coins", 100);
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> gems =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("gems", 5);
    // Kept as a member so that a test can fill Refused and read Spots while the global claimer
    // uses the same object.
    Engine::Ptr<SpotClaimer> spots = Engine::MakeObject<SpotClaimer>();
    Engine::Ptr<Engine::GameObject> services;
    Engine::Ptr<Vesk::SequenceActions::GlobalSequencer> sequencer;
    Engine::Ptr<Vesk::View::WindowManager> windows;
    Engine::Ptr<Vesk::CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<GlobalRewardClaimer> claimer;
};

} // namespace Cogfront::Testing
