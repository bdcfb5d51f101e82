#pragma once

#include <string>

#include "core/loader/ALoadableServiceManager.h"
#include "platform/adnetworks/AdInMoSdk.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/purchasing/Product.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Adverts::AdInMoAds
{

/// Brings the in-game advertising SDK's manager into the game: the game version, the game's sound paused and resumed
/// on request, and the products the SDK sells bought through the purchasing service. It registers once the SDK is
/// ready.
class AdInMoManagerLoader : public Vesk::Loader::ALoadableServiceManager<AdInMoManagerLoader>,
                            public Engine::IAssetFieldReader
{
public:
    /// Game time after which a load still waiting for the SDK says so; it keeps waiting.
    static constexpr float ReadyWarningSeconds = 10.0f;

    Engine::Ptr<Engine::Prefab> m_AdInMoPrefab;

    /// The SDK's manager, once made.
    const Engine::Ptr<Engine::AdInMoManager>& Manager() const { return _manager; }
    const std::string& CurrentlyRequestedIAP() const { return _currentlyRequestedIAP; }

    /// The SDK's pause and resume: the advert service's sound, when it is a `BaseAdsManager`.
    virtual void CallbackPauseGame();
    virtual void CallbackResumeGame();
    /// The SDK asks to sell `productId`: only the latest request's result is reported.
    void HandleInAppPurchaseRequest(const std::string& productId);
    void OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased, bool consumed,
                          Engine::Purchasing::PurchaseFailureReason reason);

    /// Reads "_AdInMoPrefab".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;

private:
    void OnPurchasingRegistered(Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasingManager);

    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> _purchasingManager;
    std::string _currentlyRequestedIAP;
    Engine::Ptr<Engine::AdInMoManager> _manager;
};

} // namespace Vesk::Adverts::AdInMoAds
