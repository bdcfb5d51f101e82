#pragma once

// The shop service: whether the shop and each named section are unlocked, and the second grant of a watched offer's
// first purchase.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "meta/api/IShopManager.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"
#include "progression/unlockables/ABoolRequirement.h"
#include "purchasing/offers/OfferManager.h"

namespace Cogfront
{

class IOffer;

/// One named section of the shop and whether it is unlocked.
struct ShopSectionHandler
{
    std::string m_SectionName;
    bool m_IsUnlocked = false;
};

class ShopConfig final : public Engine::ScriptableObject
{
public:
    /// Reads "_UnlockRequirement" (inline, with its "$type") and "_ShopSections" ({"_SectionName", "_IsUnlocked"}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// None: the shop is unlocked.
    Engine::Ptr<Vesk::Unlockables::IRequirement> m_UnlockRequirement;
    std::vector<ShopSectionHandler> m_ShopSections;
};

/// Grants an offer's reward a second time on its first purchase. It lives with the shop service, so a purchase that
/// completes after the shop's view was hidden (a store purchase, a restore) still gets it; each offer once.
class DiamondsDoubleGrant final
{
public:
    using OfferPtr = Vesk::UniversalOffers::OfferManager::OfferPtr;
    using ContextPtr = Vesk::UniversalOffers::OfferManager::ContextPtr;

    DiamondsDoubleGrant();
    ~DiamondsDoubleGrant();
    DiamondsDoubleGrant(const DiamondsDoubleGrant&) = delete;
    DiamondsDoubleGrant& operator=(const DiamondsDoubleGrant&) = delete;

    /// Watches the offer until its first purchase; false (nothing watched) without the game's offer service or for
    /// an offer already bought or granted.
    bool Watch(const Engine::Ptr<IOffer>& offer);
    /// Whether the offer's second reward was granted in this run.
    bool WasGranted(const std::string& offerID) const { return _granted.count(offerID) > 0; }

private:
    void OnOfferPurchased(OfferPtr offer, ContextPtr context);
    void Stop();

    std::vector<Engine::Ptr<IOffer>> _watched;
    std::set<std::string> _granted;
    Engine::Weak<Vesk::UniversalOffers::OfferManager> _offers;
    Engine::Signal<OfferPtr, ContextPtr>::Callback _listener;
};

/// The shop service: loads after remote data, so its config holds the remote values. Registered also under
/// `IShopManager`.
class ShopManager final : public Vesk::Loader::ALoadableServiceManager<ShopManager>, public Engine::IAssetFieldReader
{
public:
    ShopManager();
    ~ShopManager() override;

    /// The config's unlock requirement; true without one.
    bool Unlocked() const;
    /// Raised whenever the unlock requirement's state changes.
    Engine::Signal<>& UnlockedSignal() { return _unlockedSignal; }
    /// True when no section of the config has exactly that name, else the first such section's flag.
    bool IsSectionUnlocked(const std::string& sectionName) const;
    DiamondsDoubleGrant& DiamondsDouble() { return _diamondsDouble; }

    /// Reads "_Config" (a reference).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<ShopConfig> m_Config;

protected:
    void RegisterService() override;
    void UnregisterService() override;
    Engine::Task<> LoadRoutine(Vesk::Loader::LoadProgressCallback progress) override;
    void PopulateDependencies(DependencySet& dependencies) override;
    void OnDestroy() override;

private:
    void DispatchUnlocked() { _unlockedSignal.Dispatch(); }

    Engine::Signal<> _unlockedSignal;
    Engine::Ptr<Vesk::Unlockables::IRequirement> _listenedRequirement;
    Engine::Ptr<IShopManager> _view;
    DiamondsDoubleGrant _diamondsDouble;
};

/// Fulfilled while a shop service is registered and the shop is unlocked.
class ShopUnlockedRequirement final : public Vesk::Unlockables::ABoolRequirement
{
public:
    bool GetValue() override;
    void RegisterListeners() override;
    void UnregisterListeners() override;

private:
    void OnShopChanged() { StateChangedSignal().Dispatch(); }
    Engine::Signal<>::Callback Relay();

    bool _listening = false;
};

} // namespace Cogfront
