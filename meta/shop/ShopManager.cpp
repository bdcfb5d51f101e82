/*
 * Answers whether the shop and its sections are unlocked, and grants a second reward for watched
 * offers. ShopManager evaluates the requirement from its config and turns that requirement's state
 * changes into its own signal, which ShopUnlockedRequirement relays to its listeners. LoadRoutine
 * attaches to the requirement and OnDestroy detaches. DiamondsDoubleGrant runs independently of
 * the unlock state: Watch subscribes it to the offer manager, and a reported purchase of a watched
 * offer triggers the claim.
 */
#include "meta/shop/ShopManager.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "meta/offers/IOffer.h"
#include "meta/offers/LocalOfferManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "backend/remotedata/RemoteDataManager.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"

namespace Cogfront
{

namespace
{
using Vesk::Core::GlobalManager::AGame;
using Vesk::UniversalOffers::PurchaseState;

// What the gameplay sees of the shop; holds it weakly, so the registry never keeps a destroyed shop alive.
class ShopManagerView final : public Engine::Object, public IShopManager
{
public:
    explicit ShopManagerView(const Engine::Ptr<ShopManager>& owner) : _owner(owner) {}

    bool IsSectionUnlocked(const std::string& sectionName) const override
    {
        const auto owner = _owner.lock();
        // A destroyed shop reports each section as unlocked, the same answer ShopManager gives
        // without a config or for an unknown name.
        return !Engine::IsAlive(owner) || owner->IsSectionUnlocked(sectionName);
    }

private:
    Engine::Weak<ShopManager> _owner;
};
} // namespace

void ShopConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphic(fields, "_UnlockRequirement", m_UnlockRequirement);
    // Sections are collected aside and moved in only when ReadArray reports success, so a failed
    // read keeps the current ones.
    std::vector<ShopSectionHandler> sections;
    if (context.ReadArray(fields, "_ShopSections", [&sections, &context](const Engine::Json& element, int) {
            ShopSectionHandler section;
            context.Read(element, "_SectionName", section.m_SectionName);
            context.Read(element, "_IsUnlocked", section.m_IsUnlocked);
            sections.push_back(std::move(section));
        }))
        m_ShopSections = std::move(sections);
}

// The callback is bound once and kept, so Stop removes the same one that Watch added. It points to
// this object, so a copy would carry a callback to its source.
DiamondsDoubleGrant::DiamondsDoubleGrant()
    : _listener(Engine::Signal<OfferPtr, ContextPtr>::Callback::Bind(this, &DiamondsDoubleGrant::OnOfferPurchased))
{
}

DiamondsDoubleGrant::~DiamondsDoubleGrant() { Stop(); }

bool DiamondsDoubleGrant::Watch(const Engine::Ptr<IOffer>& offer)
{
    const auto offers = GetLocalOfferManager();
    if (!offer || !offers || WasGranted(offer->OfferID()) || offers->IsOfferPurchased(offer->OfferID(), false))
        return false;
    // One subscription serves all watched offers. When the offer service has been replaced, the
    // listener leaves the old manager before joining the new one.
    if (_offers.lock() != offers)
    {
        Stop();
        offers->OfferPurchased().AddListener(_listener);
        _offers = offers;
    }
    const auto sameID = [&offer](const Engine::Ptr<IOffer>& watched) { return watched->OfferID() == offer->OfferID(); };
    // Offers are compared by ID, so watching a second object with the same ID adds nothing and the
    // first stays; Watch still returns true.
    if (std::none_of(_watched.begin(), _watched.end(), sameID))
        _watched.push_back(offer);
    return true;
}

void DiamondsDoubleGrant::OnOfferPurchased(OfferPtr offer, ContextPtr context)
{
    // A store purchase that was not remembered (a restore, a restart) comes without context: it was granted.
    if (!offer || (context && (context->State() == PurchaseState::Undefined || context->HasFailed())))
        return;
    // The match is by ID because the reported offer may be a different object from the watched
    // one.
    const auto found = std::find_if(_watched.begin(), _watched.end(), [&offer](const Engine::Ptr<IOffer>& watched) {
        return watched->OfferID() == offer->OfferID();
    });
    if (found == _watched.end())
        return;
    // This copy keeps the offer alive and usable even if the vector changes during the claim,
    // which could invalidate the iterator.
    const Engine::Ptr<IOffer> watched = *found;
    const auto claimer = AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR("[DiamondsDoubleOfferListener] GlobalRewardClaimer is null");
        return;
    }
    // A failed claim returns before the offer is marked as granted, so it stays watched and a
    // later purchase event can try again.
    if (!claimer->TryClaim(watched->GenerateReward(true, nullptr), watched->ClaimMetaData(), true))
    {
        VDEBUG_LOG_ERROR("[DiamondsDoubleOfferListener] Unable to claim the second reward of '" + watched->OfferID() +
                         "'");
        return;
    }
    // From here on Watch refuses this ID, so the offer cannot return to the list in this run.
    _granted.insert(watched->OfferID());
    _watched.erase(std::find(_watched.begin(), _watched.end(), watched));
}

// Leaves _watched untouched, so offers already watched carry over when Watch moves to another
// manager. Calling it again does nothing, as _offers is then empty.
void DiamondsDoubleGrant::Stop()
{
    if (const auto offers = _offers.lock(); Engine::IsAlive(offers))
        offers->OfferPurchased().RemoveListener(_listener);
    _offers.reset();
}

ShopManager::ShopManager() = default;
ShopManager::~ShopManager() = default;

bool ShopManager::Unlocked() const
{
    // Evaluated on each call and not cached, so the answer follows the requirement's current
    // state.
    return !m_Config || !m_Config->m_UnlockRequirement || m_Config->m_UnlockRequirement->Evaluate();
}

bool ShopManager::IsSectionUnlocked(const std::string& sectionName) const
{
    if (!m_Config)
        return true;
    for (const auto& section : m_Config->m_ShopSections)
        if (section.m_SectionName == sectionName)
            return section.m_IsUnlocked;
    return true;
}

void ShopManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Config", m_Config);
}

void ShopManager::RegisterService()
{
    ALoadableServiceManager<ShopManager>::RegisterService();
    // Created once and kept, so that registering again and unregistering both use the same view
    // object.
    if (!_view)
        _view = std::make_shared<ShopManagerView>(SharedAs<ShopManager>());
    AGame::RegisterService<IShopManager>(_view);
}

void ShopManager::UnregisterService()
{
    if (_view)
        AGame::UnregisterService<IShopManager>(_view);
    ALoadableServiceManager<ShopManager>::UnregisterService();
}

void ShopManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager<ShopManager>::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Vesk::RemoteData::RemoteDataManager));
}

Engine::Task<> ShopManager::LoadRoutine(Vesk::Loader::LoadProgressCallback)
{
    if (m_Config && m_Config->m_UnlockRequirement)
    {
        // Kept apart from the config, so OnDestroy detaches from this very requirement even if
        // m_Config has changed by then.
        _listenedRequirement = m_Config->m_UnlockRequirement;
        _listenedRequirement->RegisterListeners();
        _listenedRequirement->StateChangedSignal().AddListener(
            Engine::Signal<>::Callback::Bind(this, &ShopManager::DispatchUnlocked));
    }
    // Nothing is awaited; co_return makes the function a coroutine that produces the Task.
    co_return;
}

void ShopManager::OnDestroy()
{
    if (_listenedRequirement)
    {
        _listenedRequirement->StateChangedSignal().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &ShopManager::DispatchUnlocked));
        _listenedRequirement->UnregisterListeners();
        _listenedRequirement.reset();
    }
    ALoadableServiceManager<ShopManager>::OnDestroy();
}

bool ShopUnlockedRequirement::GetValue()
{
    Engine::Ptr<ShopManager> shop;
    // A missing shop service counts as locked, while a registered shop without a config or
    // requirement counts as unlocked.
    return AGame::TryGetService(shop) && shop->Unlocked();
}

Engine::Signal<>::Callback ShopUnlockedRequirement::Relay()
{
    // Builds an equal callback on each call, which lets UnregisterListeners remove what
    // RegisterListeners added without storing it.
    return Engine::Signal<>::Callback::Bind(this, &ShopUnlockedRequirement::OnShopChanged);
}

void ShopUnlockedRequirement::RegisterListeners()
{
    _listening = true;
    const Engine::Weak<ShopUnlockedRequirement> self = SharedAs<ShopUnlockedRequirement>();
    // The shop may register later than this requirement starts listening, so subscribing waits for
    // the service. By then the requirement may be gone or no longer listening, hence the weak
    // pointer and the flag.
    AGame::WhenService<ShopManager>()->Then(AGame::ServiceCallback<ShopManager>([self](Engine::Ptr<ShopManager> shop) {
        const auto requirement = self.lock();
        if (requirement && requirement->_listening && Engine::IsAlive(shop))
            shop->UnlockedSignal().AddListener(requirement->Relay());
    }));
}

void ShopUnlockedRequirement::UnregisterListeners()
{
    // If the shop has not registered yet there is no listener to remove, and clearing the flag is
    // what stops the waiting callback from adding one.
    _listening = false;
    if (Engine::Ptr<ShopManager> shop; AGame::TryGetService(shop))
        shop->UnlockedSignal().RemoveListener(Relay());
}

} // namespace Cogfront
