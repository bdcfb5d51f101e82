/*
 * Creates the in-game advert SDK from its prefab, hands it the game version and callbacks, then
 * polls it once per frame until it is ready. Purchases run the other way: the SDK asks for a
 * product, the purchasing service is told to sell it, and the matching result goes back to the
 * SDK. The callbacks and the load hold the loader weakly, since they may outlast it, and check
 * that it is alive before touching its members.
 */
#include "adverts/purchasing/AdInMoManagerLoader.h"

#include <fmt/format.h>

#include "adverts/core/BaseAdsManager.h"
#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/version/GameVersion.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameWaits.h"

namespace Vesk::Adverts::AdInMoAds
{

namespace
{

using Vesk::Core::GlobalManager::AGame;

// Looked up on every call, so an advert service registered after the SDK was set up is still
// found. The result is null without a service or when it is of another kind, and then the sound is
// left alone.
Engine::Ptr<BaseAdsManager> AdInMoSoundOwner()
{
    Engine::Ptr<IAds> ads;
    if (!AGame::TryGetService<IAds>(ads))
        return nullptr;
    return std::dynamic_pointer_cast<BaseAdsManager>(ads);
}

} // namespace

Engine::Task<> AdInMoManagerLoader::LoadRoutine(Vesk::Loader::LoadProgressCallback progress)
{
    static_cast<void>(progress);
    std::weak_ptr<AdInMoManagerLoader> self = SharedAs<AdInMoManagerLoader>();
    const auto copy = m_AdInMoPrefab ? Engine::Instantiate(m_AdInMoPrefab, transform()) : nullptr;
    // A missing prefab, a failed copy and a copy without the component all end as a null manager,
    // so one check covers the three.
    _manager = copy ? copy->GetComponent<Engine::AdInMoManager>() : nullptr;
    if (!_manager)
    {
        VDEBUG_LOG_ERROR("[AdInMoManagerLoader] The AdInMo template makes no SDK manager; in-game adverts stay off");
        co_return;
    }
    Engine::Task<> firstFrame = Engine::Tasks::NextFrame();
    co_await firstFrame;
    if (auto alive = self.lock(); !alive || !alive->IsAlive())
        co_return;

    const auto game = AGame::Instance();
    // The patch number is padded to three digits: 1.4.7 becomes "1.4.007", while 2.10.123 stays
    // "2.10.123".
    if (const auto version = game ? game->GameVersion() : nullptr)
        _manager->SetAppVersion(version->GetString(3, "", "003"));
    else
        VDEBUG_LOG_ERROR("[AdInMoManagerLoader] The game has no version; the AdInMo SDK gets none");
    _manager->SetPauseGameCallback([self] {
        if (auto alive = self.lock(); alive && alive->IsAlive())
            alive->CallbackPauseGame();
    });
    _manager->SetResumeGameCallback([self] {
        if (auto alive = self.lock(); alive && alive->IsAlive())
            alive->CallbackResumeGame();
    });
    // The load does not wait for the purchasing service. The SDK gets its purchase callback
    // whenever that service is registered.
    AGame::WhenService<Vesk::Purchasing::IPurchasingManager>()->Then(
        AGame::ServiceCallback<Vesk::Purchasing::IPurchasingManager>::BindWeak(
            SharedAs<AdInMoManagerLoader>(), &AdInMoManagerLoader::OnPurchasingRegistered));

    // The SDK may never get ready: the load keeps waiting, as the SDK asks, but says so once.
    float waited = 0.0f;
    bool warned = false;
    while (true)
    {
        {
            // The strong pointer lives in its own block so that it is released before the wait
            // below; held across it, the suspended load would keep the loader alive. The loader is
            // tested first because `_manager` is its member.
            const auto alive = self.lock();
            if (!alive || !alive->IsAlive() || !Engine::IsAlive(alive->_manager) || alive->_manager->IsReady())
                break;
        }
        // Unscaled time, so slowing or pausing the game's clock does not put off the warning. With
        // frames of 0.5 seconds it comes at the 20th check.
        waited += Engine::Time::unscaledDeltaTime();
        if (!warned && waited >= ReadyWarningSeconds)
        {
            warned = true;
            VDEBUG_LOG_ERROR(fmt::format(
                "[AdInMoManagerLoader] The AdInMo SDK is not ready after {} seconds; the load keeps waiting",
                ReadyWarningSeconds));
        }
        Engine::Task<> nextFrame = Engine::Tasks::NextFrame();
        co_await nextFrame;
    }
}

void AdInMoManagerLoader::OnPurchasingRegistered(Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasingManager)
{
    if (!purchasingManager || !Engine::IsAlive(_manager))
        return;
    _purchasingManager = std::move(purchasingManager);
    std::weak_ptr<AdInMoManagerLoader> self = SharedAs<AdInMoManagerLoader>();
    _manager->SetInAppPurchaseCallback([self](const std::string& productId) {
        if (auto alive = self.lock(); alive && alive->IsAlive())
            alive->HandleInAppPurchaseRequest(productId);
    });
}

void AdInMoManagerLoader::CallbackPauseGame()
{
    if (auto ads = AdInMoSoundOwner())
        ads->MuteSoundsAndMusic();
}

void AdInMoManagerLoader::CallbackResumeGame()
{
    if (auto ads = AdInMoSoundOwner())
        ads->UnmuteSoundsAndMusic();
}

void AdInMoManagerLoader::HandleInAppPurchaseRequest(const std::string& productId)
{
    if (!_purchasingManager)
        return;
    _currentlyRequestedIAP = productId;
    using Result = Vesk::Purchasing::IPurchasingManager::OnPurchaseResultDelegate;
    auto& results = _purchasingManager->OnPurchaseResultEvent();
    // Removing before adding keeps one listener however many requests come in. It is added before
    // the purchase starts, so a result delivered during that call is not missed.
    results.RemoveListener(Result::Callback::Bind(this, &AdInMoManagerLoader::OnPurchaseResult));
    results.AddListener(
        Result::Callback::BindWeak(SharedAs<AdInMoManagerLoader>(), &AdInMoManagerLoader::OnPurchaseResult));
    _purchasingManager->InitiatePurchase(productId);
}

void AdInMoManagerLoader::OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased,
                                           bool consumed, Engine::Purchasing::PurchaseFailureReason reason)
{
    static_cast<void>(consumed);
    // Results of other products leave the listener in place. After requests for "a" and then "b",
    // the result for "a" is ignored and the wait for "b" goes on.
    if (!product || product->definition().id != _currentlyRequestedIAP)
        return;
    using Result = Vesk::Purchasing::IPurchasingManager::OnPurchaseResultDelegate;
    // Unsubscribing comes before the SDK check, so the listener also goes when the SDK has been
    // destroyed.
    if (_purchasingManager)
        _purchasingManager->OnPurchaseResultEvent().RemoveListener(
            Result::Callback::Bind(this, &AdInMoManagerLoader::OnPurchaseResult));
    if (!Engine::IsAlive(_manager))
        return;
    const std::string& id = product->definition().id;
    const std::string& currencyCode = product->metadata().isoCurrencyCode;
    const auto price = static_cast<float>(product->metadata().localizedPrice.ToDouble());
    if (purchased)
        _manager->ReportPurchaseSuccess(id, currencyCode, price, product->transactionID());
    else
        _manager->ReportPurchaseFailure(id, currencyCode, price, Engine::Purchasing::PurchaseFailureReasonName(reason));
}

void AdInMoManagerLoader::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_AdInMoPrefab", m_AdInMoPrefab);
}

} // namespace Vesk::Adverts::AdInMoAds
