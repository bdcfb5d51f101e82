/*
 * Supplies two separate bases for the tests. FlyInFixture has a running game, a fly target and, on
 * request, a wallet with nothing behind it, and steps frames until a condition holds.
 * CurrencySceneFixture instead registers the currency types and loads a full manager from a save
 * folder. Derived fixtures call the base SetUp first and the base TearDown last, since what they
 * build relies on the game or the registered types.
 */
#pragma once

// A scene for the fly-in tests: a root object, a canvas rect the chunks fly to, chunk templates with an icon and a
// label, and currencies.

#include <string>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "currency/CurrencyModule.h"
#include "currency/flyin/CurrencyChunk.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/BaseWalletData.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencySkin.h"
#include "currency/model/Wallet.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "utils/pools/ObjectPools.h"

namespace FlyInTestSupport
{

using Engine::GameObject;
using Engine::Ptr;
using Vesk::CurrencyFlyIn::CurrencyChunk;

using CurrencyTesting::MakeCurrency;

// A chunk: a UI rect with its icon and amount label (or, with `rect` false, a plain object).
inline Ptr<Engine::Prefab> ChunkTemplate(const std::string& name, bool rect = true)
{
    // rect is captured by value, so the filler stays valid after this function has returned.
    return Engine::Prefab::FromFiller(name, [rect](const Ptr<GameObject>& root) {
        if (rect)
            root->AddComponent<Engine::RectTransform>();
        const auto chunk = root->AddComponent<CurrencyChunk>();
        chunk->icon = root->AddComponent<Engine::Image>();
        const auto label = GameObject::Create("Label");
        label->AddComponent<Engine::RectTransform>();
        label->transform()->SetParent(root->transform(), false);
        // The label sits on a child object, and Label below reads the amount through this
        // reference.
        chunk->valueText = label->AddComponent<Engine::RichTextLabel>();
    });
}

// No wallet is made in SetUp; tests that need one call MakeWallet, while others use just the
// currencies and the target.
class FlyInFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        target = GameObject::Create("Display")->AddComponent<Engine::RectTransform>();
        // Away from the origin where from lies, so a position check can tell a chunk starting at
        // the display from one starting at the source.
        target->SetPosition({100.0f, 50.0f, 0.0f});
        Step();
    }

    void TearDown() override
    {
        wallet.reset();
        GameFixture::TearDown();
    }

    Ptr<Vesk::CurrencySystem::Wallet> MakeWallet()
    {
        // Starts from empty wallet data, so the pockets begin with the amounts of their
        // definitions: 100 gold and 0.5 dust.
        wallet = Engine::MakeObject<Vesk::CurrencySystem::Wallet>(
            "test", Engine::MakeObject<Vesk::CurrencySystem::BaseWalletData>(),
            Vesk::CurrencySystem::Wallet::SaveObjectRef(), true);
        return wallet;
    }

    // Steps frames until `done` holds or `seconds` have passed; answers whether it held.
    template <class Predicate> bool StepUntil(Predicate done, double seconds = 5.0)
    {
        // The division is cut off and one frame added, so a short time is not lost: at 1/64 s a
        // frame, 1.4 s is 89.6 and gives 90 frames. Even 0.0 seconds allows one frame. The
        // condition is tested before each step, so one that already holds runs none, and again at
        // the end, so the last frame counts too.
        const int frames = static_cast<int>(seconds / FrameDelta()) + 1;
        for (int frame = 0; frame < frames && !done(); ++frame)
            Step();
        return done();
    }

    static std::string Label(const Ptr<GameObject>& chunk)
    {
        return chunk->GetComponent<CurrencyChunk>()->valueText->text();
    }

    Ptr<Engine::RectTransform> target;
    Ptr<Vesk::CurrencySystem::Wallet> wallet;
    Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> gold =
        MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("gold", 100);
    Ptr<Vesk::CurrencySystem::CurrencyDefinitionDouble> dust =
        MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionDouble>("dust", 0.5);
    const Engine::Vector3 from{0.0f, 0.0f, 0.0f};
};

// The game's currency manager over the test's save folder, with the modules' types registered.
class CurrencySceneFixture : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        auto& types = Engine::TypeRegistry::Global();
        Vesk::CurrencySystem::RegisterCurrencyModule(types, reboots);
    }

    void TearDown() override
    {
        // A test may have destroyed the manager itself while this pointer is still set, so being
        // non-null is not enough.
        if (Engine::IsAlive(managerObject))
            Engine::DestroyImmediate(managerObject);
        DataContainerFixture::TearDown();
    }

    // Loads the manager of these currencies from the save folder.
    void StartManager(std::vector<Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>> currencies)
    {
        // Replaces the pointer without destroying the former object; callers that start a second
        // manager destroy the first beforehand.
        managerObject = GameObject::Create("CurrencyManager");
        manager = managerObject->AddComponent<Vesk::CurrencySystem::BaseCurrencyManager>();
        manager->m_CurrencyDefinitions = std::move(currencies);
        // No frame is stepped here, so loading has to finish inside the call. A failed ASSERT only
        // leaves this helper, and the calling test carries on.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        ASSERT_TRUE(manager->Initialized());
    }

    Engine::RebootRegistry reboots;
    Ptr<GameObject> managerObject;
    Ptr<Vesk::CurrencySystem::BaseCurrencyManager> manager;
};

} // namespace FlyInTestSupport
