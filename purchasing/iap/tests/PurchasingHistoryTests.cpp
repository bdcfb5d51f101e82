/*
 * Checks the history of claimed products: when a claim is counted, who is told, and what a later
 * run reads back. The fixture loads a manager against a fake backend and a scripted store, and
 * each purchase is followed by a step so that it is delivered before the next. A last test, which
 * needs no manager, checks the price left after store cut and tax.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/ScriptedStore.h"
#include "purchasing/PurchasingModule.h"
#include "purchasing/iap/HasPlayerMadeIAPCondition.h"
#include "purchasing/iap/IAPChargesDefinition.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/testing/IAPManagerFixture.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Vesk::Purchasing::HistoryTests
{
namespace
{
using namespace Engine::Purchasing;
using namespace Vesk::Purchasing::Testing;
using GameTests::AGame;
using GameState = Vesk::GameServices::IGameServicesManager::State;

class PurchasingHistoryTest : public IAPManagerFixture
{
protected:
    PurchasingHistoryTest() : IAPManagerFixture("purchases") {}

    /// A loaded manager whose backend has answered, with a listener of "x" and the history variable unless told.
    void Load(bool withHistory = true)
    {
        auto gameServices = std::make_shared<FakeGameServices>();
        AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
        listener = Engine::GameObject::Create("Listener")->AddComponent<ScriptedListener>();
        listener->ids = {"x"};
        manager = Engine::GameObject::Create("IAP")->AddComponent<IAPManager>();
        manager->PurchaseListeners().push_back(listener);
        // The variable is assigned before Load, because the manager takes up its history while
        // loading.
        if (withHistory)
            manager->SetPurchasingHistorySaveVariable(
                MakeVariable<PurchasingHistorySaveVariable>(definition, "purchaseHistory"));
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        gameServices->Finish(GameState::Initialized);
        Step();
    }

    // Every start must be accepted, and the Step delivers it, so Buy(3) gives three separate
    // claims and not one blocked by another.
    void Buy(int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            ASSERT_TRUE(manager->InitiatePurchase("x"));
            Step();
        }
    }
};

TEST_F(PurchasingHistoryTest, ARequirementListeningBeforeTheTrackerExistsIsToldOfTheFirstPurchase)
{
    auto requirement = Engine::MakeObject<HasPlayerMadeIAPCondition>();
    int changes = 0;
    requirement->StateChangedSignal().AddListener([&] { ++changes; });
    // Nothing can be tracked yet, so the condition has to wait for the manager: the changes go 0,
    // then 1 when it appears, then 2 at the first claim.
    requirement->RegisterListeners();
    EXPECT_FALSE(requirement->GetValue());
    Load();
    EXPECT_FALSE(manager->HasAnyProductBeenClaimed());
    EXPECT_EQ(changes, 1) << "told once the tracker appeared";
    Buy();
    EXPECT_TRUE(manager->HasAnyProductBeenClaimed());
    EXPECT_TRUE(requirement->GetValue());
    EXPECT_EQ(changes, 2);
    requirement->UnregisterListeners();
    // A claim after unregistering leaves the count at 2.
    Buy();
    EXPECT_EQ(changes, 2);
}

TEST_F(PurchasingHistoryTest, ClaimsAreCountedPerProductAndReadBackInTheNextRun)
{
    Load();
    Buy(3);
    Step();
    NextRun();
    const auto text = ContainerText("purchases").value_or("");
    EXPECT_NE(text.find("iapCounter"), std::string::npos) << text;
    EXPECT_NE(text.find("ClaimCnt"), std::string::npos) << text;
    // A new definition and variable are made after the run has ended, so the count of 3 has to
    // come from the saved text and not from memory.
    definition = MakeDefinition("purchases");
    const auto history = MakeVariable<PurchasingHistorySaveVariable>(definition, "purchaseHistory")->GetValue();
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->ProductEntries().count("x"), 1u);
    EXPECT_EQ(history->ProductEntries().at("x").ClaimCount(), 3);
}

TEST_F(PurchasingHistoryTest, APendingProductDeliveredAgainIsNotCountedUntilAwarded)
{
    Load();
    listener->answer = PurchaseProcessingResult::Pending;
    Buy();
    // Hands the product to the manager directly, as a repeated delivery would. Of three deliveries
    // two are answered with Pending, so only the last is counted.
    manager->ProcessPurchase(manager->GetProduct("x"));
    EXPECT_FALSE(manager->HasProductBeenClaimed("x"));
    listener->answer = PurchaseProcessingResult::Complete;
    manager->ProcessPurchase(manager->GetProduct("x"));
    EXPECT_TRUE(manager->HasProductBeenClaimed("x"));
    EXPECT_EQ(manager->SaveData()->ProductEntries().at("x").ClaimCount(), 1);
}

TEST_F(PurchasingHistoryTest, WithoutAHistoryVariableTheErrorIsLoggedAndPurchasingGoesOn)
{
    Load(false);
    EXPECT_TRUE(
        WasLogged(Engine::LogLevel::Error,
                  "[IAPManager]: _PurchasingHistorySaveVariable not assigned. Please set it in the inspector."));
    Buy();
    // The listener is still asked and the purchase still completes; only the record of the claim
    // is missing.
    EXPECT_EQ(GameTests::Journal(), (std::vector<std::string>{"Listener initiated x", "Listener process x"}));
    EXPECT_FALSE(manager->HasAnyProductBeenClaimed());
}

TEST(IAPChargesDefinitionTest, TheStoreCutAndTheFirstTaxOfTheCurrencyAreTaken)
{
    IAPCharges::IAPChargesDefinition charges;
    charges.TaxCuts() = {{"EUR", 20.0f}, {"EUR", 50.0f}};
    // The store keeps 30%, so 10.0 leaves 7.0. For "EUR" the first entry takes 20% of that, giving
    // 5.6; the second entry is ignored. "eur" finds no tax, since codes are matched by case.
    const std::pair<const char*, double> cases[] = {{"EUR", 5.6}, {"USD", 7.0}, {"eur", 7.0}};
    for (const auto& [code, expected] : cases)
        EXPECT_NEAR(charges.GetPriceWithoutCharges(10.0, code), expected, 1e-6) << code;
}

} // namespace
} // namespace Vesk::Purchasing::HistoryTests
