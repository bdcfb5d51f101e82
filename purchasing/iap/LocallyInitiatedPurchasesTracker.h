#pragma once

#include <string>

#include "core/services/AService.h"
#include "core/services/IService.h"
#include "data/variables/preferences/PlayerPrefsStringListVariable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/purchasing/Product.h"
#include "platform/signals/Signal.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Vesk::Purchasing::LocallyInitiatedPurchases
{

/// Tells purchases started on this device from restored ones and ones made elsewhere.
class ILocallyInitiatedPurchases : public Vesk::Core::IService
{
public:
    ~ILocallyInitiatedPurchases() override;
    virtual Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>>& OnLocallyInitializedPurchaseClaimed() = 0;
    virtual Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>>& OnRestorePurchaseClaimed() = 0;
    virtual bool IsLocallyInitiatedPurchase(const std::string& productID) = 0;
    virtual bool IsLocallyInitiatedPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product) = 0;
};

/// Remembers, in the preference store, the product IDs of purchases started here and not yet finished (in starting
/// order, repeats kept), so that a purchase awarded after a restart still counts as started here.
class LocallyInitiatedPurchasesTracker : public Vesk::Core::AService<ILocallyInitiatedPurchases>,
                                         public ILocallyInitiatedPurchases,
                                         public Engine::IAssetFieldReader
{
public:
    /// Reads "_PurchaseIDs".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    using IDsVariable = DataStructures::Variables::PersistentVariables::PlayerPrefsStringListVariable;

    Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>>& OnLocallyInitializedPurchaseClaimed() override
    {
        return _onLocallyInitializedPurchaseClaimed;
    }
    Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>>& OnRestorePurchaseClaimed() override
    {
        return _onRestorePurchaseClaimed;
    }
    bool IsLocallyInitiatedPurchase(const std::string& productID) override;
    bool IsLocallyInitiatedPurchase(const Engine::Ptr<Engine::Purchasing::Product>& product) override;

    void SetPurchaseIDs(Engine::Ptr<IDsVariable> variable) { m_PurchaseIDs = std::move(variable); }

protected:
    /// Registers, then waits for the purchase service and follows its purchases.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchasingManager(Engine::Ptr<IPurchasingManager> manager);
    void OnInitiatingPurchase(std::string productID);
    void OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool purchased, bool consumed,
                          Engine::Purchasing::PurchaseFailureReason reason);
    void OnPurchaseClaimed(Engine::Ptr<Engine::Purchasing::Product> product);
    std::vector<std::string>& IDs();
    bool RemoveOne(const std::string& productID);
    void Save();

    Engine::Ptr<IDsVariable> m_PurchaseIDs;
    Engine::Weak<IPurchasingManager> _manager;
    Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>> _onLocallyInitializedPurchaseClaimed;
    Engine::Signal<Engine::Ptr<Engine::Purchasing::Product>> _onRestorePurchaseClaimed;
    std::vector<std::string> _noVariable;
};

} // namespace Vesk::Purchasing::LocallyInitiatedPurchases
