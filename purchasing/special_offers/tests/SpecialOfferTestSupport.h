/*
 * Sets up a small game world in which an offers manager can run against a controlled clock. SetUp
 * registers the types, describes the two window prefabs and starts the services; Start then builds
 * the manager from three definitions and a save variable, so it must come after SetUp. The manager
 * reaches its record through that variable, which lets Restart drop the manager and read the
 * record again from the same save folder. Record, ActiveID and the timer readers dereference the
 * manager and are valid only once Start has run.
 */
#pragma once

// A game's special offers made in code: definitions of coin bundles, a manager whose record lives in a persistent
// variable, and a fixture with timers, windows, coins and the currency claimer over the test's save folder.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/serialization/JsonSerializer.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/APersistentVariableDirty.h"
#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "progression/timers/BaseTimerController.h"
#include "progression/timers/TimerManager.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"
#include "purchasing/special_offers/SpecialOfferDefinition.h"
#include "rewards/core/MultiRewardDefinition.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

namespace Vesk::SpecialOffers::Testing
{

using Timer::TimerState;
using PackPtr = Engine::Ptr<ISpecialOfferRewardPack>;

/// A bundle of coins whose availability the test sets.
class CoinBundleOffer final : public SpecialOfferDefinition
{
public:
    using SpecialOfferDefinition::SpecialOfferDefinition;
    bool IsAvailable() const override { return Available; }
    Engine::Ptr<ISpecialOfferRewardPack> CreateSpecialOfferPack() override { return MakePack(); }
    bool Available = true;
};

/// The game's save object holding the record.
class SpecialOfferSaveData final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableSaveObjectDirty
{
public:
    // Made together with the save object, so a default save already holds a record and the manager
    // does not meet a null one on a first run.
    Engine::Ptr<SpecialOffersSO> Record = Engine::MakeObject<SpecialOffersSO>();
    static void DescribeJson(Serialization::JsonDescription<SpecialOfferSaveData>& json)
    {
        // The base class describes its own members first; the record is then stored under the key
        // "so". Changing that key would leave records saved under the old one unread.
        json.Base<APersistentVariableSaveObjectDirty>();
        json.Member("so", &SpecialOfferSaveData::Record);
    }
};

class SpecialOfferSaveVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<SpecialOfferSaveData>
{
protected:
    // Makes a new object on each call, so two variables never share one default record.
    Engine::Ptr<SpecialOfferSaveData> GetDefaultValue() override { return Engine::MakeObject<SpecialOfferSaveData>(); }
};

/// A game's manager: its definitions, the default delays and the record in its save variable.
class TestSpecialOffersManager final : public ASpecialOffersManager
{
public:
    const DefinitionList& SpecialOfferGenerators() const override { return Definitions; }
    // 0.08 hours is 4.8 minutes, which is why a wait of five minutes is enough to bring a test
    // past the cooldown.
    double MinDelayHours() const override { return 0.08; }
    double MinShowDelayHours() const override { return 6.0; }
    // Returns a borrowed pointer: the save object keeps ownership of the record. The result is
    // null while no variable is set or the variable has no value.
    ISpecialOffersSO* SpecialOffersSO() const override
    {
        const auto save = Save ? Save->GetValue() : nullptr;
        return save ? save->Record.get() : nullptr;
    }
    // The flag is the whole save object and not the record inside it, since the save object is
    // what the variable stores.
    Saving::Dirty::IDirtyFlag* RootSaveObject() const override { return Save ? Save->GetValue().get() : nullptr; }
    void LogSpecialOffersData(const std::vector<float>& offerWeights, const std::vector<double>&) override
    {
        // Keeps the weights of the latest call only; the second list is ignored.
        LastWeights = offerWeights;
    }

    DefinitionList Definitions;
    Engine::Ptr<SpecialOfferSaveVariable> Save;
    std::vector<float> LastWeights;
};

inline void RegisterSpecialOfferTestTypes()
{
    auto& types = Engine::TypeRegistry::Global();
    // The registry is global and outlives a single test, while SetUp runs for each one. The
    // module's name serves as the mark that the types are already there, so a second call changes
    // nothing.
    if (types.FindModule("specialoffertests") != nullptr)
        return;
    // Names the purchasing module as a dependency, so SetUp registers that module before it calls
    // this function.
    types.AddModule(Engine::ModuleInfo{"specialoffertests", "Tests", false, {"Vesk.Purchasing"}});
    types.Register<SpecialOfferSaveData>("Tests.SpecialOfferSaveData")
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<SpecialOfferSaveData>());
    types.Register<SpecialOfferSaveVariable>("Tests.SpecialOfferSaveVariable")
        .Base<DataStructures::Variables::AVariable<>>()
        .Interface<Saving::DataContainers::IPersistentDataContainer>()
        .Factory();
}

/// Three coin bundles "a" (10 coins), "b" (20), "c" (30) of 1, 8 and 1 hours; a started timer service, window
/// manager, currency manager (coins) and currency claimer; the manager made by Start.
class SpecialOfferFixture : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        Purchasing::RegisterPurchasingModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        RegisterSpecialOfferTestTypes();
        offerWindow->SetUniqueID("SpecialOffer");
        offerWindow->SetPrefab(
            Engine::Prefab::FromFiller("SpecialOffer", [](const Engine::Ptr<Engine::GameObject>& window) {
                // The controller's type argument is the data the window is opened with: a reward
                // pack here, the manager's update list for the claim window below.
                window->AddComponent<View::WindowController<PackPtr>>();
            }));
        claimWindow->SetUniqueID("SpecialOfferClaim");
        claimWindow->SetPrefab(
            Engine::Prefab::FromFiller("SpecialOfferClaim", [](const Engine::Ptr<Engine::GameObject>& window) {
                window->AddComponent<View::WindowController<Engine::Ptr<ASpecialOffersManager::UpdateList>>>();
            }));
        StartServices();
    }

    void TearDown() override
    {
        // The manager goes first, while the windows and currencies it works with still exist; the
        // base fixture cleans up last.
        manager.reset();
        currencies.reset();
        windows.reset();
        // The converters are global too, so they are put back to keep one test from affecting the
        // next.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    /// The services of one run: timers, windows, coins and the claimer.
    void StartServices()
    {
        auto timers = Engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
        // Timers are checked on every frame, so the single step in Wait is enough for a timer to
        // notice that its time has passed.
        timers->SetCheckFrameInterval(1);
        // Loading has to finish within the call, as no frame is stepped here. A failed assertion
        // leaves only this function; the caller goes on.
        ASSERT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
        windows = Engine::GameObject::Create("Windows")->AddComponent<View::WindowManager>();
        ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
        windows->WindowEventSignal().AddListener(
            [this](View::WindowEventType type, const Engine::Ptr<View::WindowDetail>& detail) {
                // One entry is added per opening; other window events are left out, so a window
                // that opens and closes counts once.
                if (type == View::WindowEventType::Opening)
                    opened.push_back(detail->Definition()->UniqueID());
            });
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<CurrencySystem::BaseCurrencyManager>();
        // The definitions are set before Load so that the coins are known when the currency
        // manager loads.
        currencies->m_CurrencyDefinitions = {coins};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        Engine::GameObject::Create("Claimers")->AddComponent<Rewards::CurrencyRewards::GlobalCurrencyClaimer>();
    }

    /// The manager of this run, its timers bound before it is enabled.
    void Start()
    {
        auto object = Engine::GameObject::Create("SpecialOffers");
        // Adding a component to an active object would enable it at once. The object stays
        // inactive until windows, timers, definitions and save variable are in place, and the
        // SetActive at the end lets the manager start with all of them.
        object->SetActive(false);
        manager = object->AddComponent<TestSpecialOffersManager>();
        manager->SpecialOfferWindow = offerWindow;
        manager->ClaimRewardWindow = claimWindow;
        manager->_specialOfferTimer = object->AddComponent<Timer::BaseTimerController>();
        manager->_specialOfferTimer->SetTimerID("SpecialOffer");
        manager->_specialOfferCooldownTimer = object->AddComponent<Timer::BaseTimerController>();
        manager->_specialOfferCooldownTimer->SetTimerID("SpecialOfferCooldown");
        for (const auto& [id, coinsGiven, hours] :
             {std::tuple{"a", 10, 1.0}, std::tuple{"b", 20, 8.0}, std::tuple{"c", 30, 1.0}})
        {
            auto bundle = Engine::MakeObject<Rewards::MultiRewardDefinition>(
                Engine::MakeObject<Rewards::CurrencyRewards::CurrencyIntRewardDefinition>(coins, coinsGiven));
            // 75 is the discount in percent: a price of 4.99 is a quarter of about 20, shown as
            // 19.99.
            definitions.push_back(Engine::MakeObject<CoinBundleOffer>(id, hours, 75, bundle));
        }
        // The manager gets its own list of the same objects, so setting Available through the
        // fixture's list also changes what the manager sees.
        manager->Definitions.assign(definitions.begin(), definitions.end());
        if (!saveDefinition)
            saveDefinition = MakeDefinition("specialoffers");
        manager->Save = MakeVariable<SpecialOfferSaveVariable>(saveDefinition, "specialOffers");
        object->SetActive(true);
    }

    /// Quits and starts the next run over the same save folder, with a fresh manager.
    void Restart()
    {
        // The old manager is released before the run ends, and the definitions are cleared because
        // Start appends to them; without that the next manager would get six offers.
        manager.reset();
        definitions.clear();
        NextRun();
        // Makes Start create the definition again for the new run. It uses the same name, so it
        // leads to the same saved data.
        saveDefinition = nullptr;
        StartServices();
        Start();
    }

    int Coins() const { return currencies->GetCurrencyPocket<int32_t>(coins)->Value(); }
    ISpecialOffersSO& Record() const { return *manager->SpecialOffersSO(); }
    // The offer is asked for only when one is active; otherwise the result is an empty string.
    std::string ActiveID() const { return manager->IsOfferActive() ? manager->GetActiveOffer()->OfferID() : ""; }
    TimerState OfferTimer() const { return manager->SpecialOfferTimer()->State(); }
    TimerState CooldownTimer() const { return manager->SpecialOfferCooldownTimer()->State(); }
    void Wait(Engine::TimeSpan span)
    {
        // The clock jumps by the whole span at once and one frame follows, so anything that needs
        // further frames takes extra steps in the test.
        clock().Advance(span);
        Step();
    }

    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionInt>("coins", 0);
    Engine::Ptr<View::WindowDefinition> offerWindow = Engine::MakeObject<View::WindowDefinition>();
    Engine::Ptr<View::WindowDefinition> claimWindow = Engine::MakeObject<View::WindowDefinition>();
    Engine::Ptr<Saving::DataContainers::DataContainerDefinition> saveDefinition;
    // Held by their concrete type so that a test can reach Available.
    std::vector<Engine::Ptr<CoinBundleOffer>> definitions;
    Engine::Ptr<View::WindowManager> windows;
    Engine::Ptr<CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<TestSpecialOffersManager> manager;
    // Window ids in the order of opening. Restart does not empty the list, so a test clears it
    // before the part it wants to check.
    std::vector<std::string> opened;
};

} // namespace Vesk::SpecialOffers::Testing
