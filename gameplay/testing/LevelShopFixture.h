#pragma once

// A level's shop over the sample game's content, for tests of the shop and of dragging: run coins, modifiers, three
// shop slots and a gear machine with its factory.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/ACurrencyPocket.h"
#include "data/globaldata/GlobalData.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/shop/GearShopController.h"
#include "gameplay/testing/GameplayContent.h"
#include "gameplay/testing/GearMachineScene.h"
#include "gameplay/testing/SampleGameFixture.h"
#include "platform/assets/Addressables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront::Testing
{

/// The sample game's content and global data loaded, the modifier manager, a currency manager of run coins, a gear
/// machine of `MachineSize()` (action 5, percentage 7 and multiplier 1 run coins) and a shop of three slots.
class LevelShopFixture : public SampleGameFixture
{
protected:
    void SetUp() override
    {
        SampleGameFixture::SetUp();
        if (HasFatalFailure())
            return;

        modifiers = Engine::GameObject::Create("Modifiers")->AddComponent<Vesk::Modifiers::ModifierManager>();
        ASSERT_TRUE(modifiers->Load(nullptr).IsCompletedSuccessfully());
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<CurrencyManager>();
        currencies->m_CurrencyDefinitions = {CurrencyGlobalData::RunCoins()};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());

        BeforeMachine();
        machine.emplace(MachineSize());
        machine->action->SetPrice(5);
        machine->percentage->SetPrice(7);
        machine->multiplier->SetPrice(1);
        std::vector<Engine::Ptr<ShopSlotController>> slots;
        for (int i = 0; i < 3; ++i)
            slots.push_back(Engine::GameObject::Create("Slot")->AddComponent<ShopSlotController>());
        const auto shopObject = Engine::GameObject::Create("Shop");
        shopObject->SetActive(false);
        shop = shopObject->AddComponent<GearShopController>();
        shop->SetSceneReferences(machine->factory, slots);
        shopObject->SetActive(true);
    }

    void TearDown() override
    {
        machine.reset();
        for (const Engine::Ptr<Engine::Component>& service :
             std::initializer_list<Engine::Ptr<Engine::Component>>{currencies, modifiers, shop})
            if (Engine::IsAlive(service))
                Engine::DestroyImmediate(service->gameObject());
        SampleGameFixture::TearDown();
    }

    /// The gear machine's grid size.
    virtual Engine::Vector2Int MachineSize() const { return Engine::Vector2Int(1, 1); }
    /// Called once the services exist, before the machine and the shop are made.
    virtual void BeforeMachine() {}

    int32_t RunCoins() const { return currencies->GetCurrencyPocket<int32_t>(CurrencyGlobalData::RunCoins())->Value(); }
    void SetRunCoins(int32_t coins)
    {
        currencies->SetCurrency<int32_t>(CurrencyGlobalData::RunCoins(), coins, Vesk::Saving::Dirty::DirtyFlag::Manual);
    }

    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
    Engine::Ptr<CurrencyManager> currencies;
    std::optional<GearMachineScene> machine;
    Engine::Ptr<GearShopController> shop;
};

} // namespace Cogfront::Testing
