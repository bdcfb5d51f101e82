/*
 * Runs the shop panel, the buttons that open the shop and the marker of a doubled offer. The panel
 * notes its parent, hands itself to the view extensions once they exist, and can then be moved
 * into a host, scrolled to a section and sent back. Button and marker keep a weak reference to
 * what they subscribed to, so that the removal goes to that same object. Removal passes a newly
 * bound callback, so it must name the same object and method as the one added.
 */
#include "meta/shop/ShopViews.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "meta/navigation/ViewExtensions.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/shop/ShopManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/currency/ICurrencyRewardInstance.h"
#include "ui/widgets/layouts/AutoScroller.h"
#include "utils/defines/GlobalRuntimeDefines.h"

namespace Cogfront
{

void ShopOpenSectionContext::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_SectionToScrollTo", m_SectionToScrollTo);
}

void ShopPanelController::SetContext(const Engine::Ptr<AShopOpenContext>& context)
{
    // This comes before the scroller check, so sections switched off earlier return even on a
    // panel that cannot scroll.
    for (const auto& weak : m_Sections)
        if (const auto section = weak.lock(); Engine::IsAlive(section))
            section->gameObject()->SetActive(true);
    // A null context and one of another kind both fail the cast and end as Unknown, which means
    // the top.
    const auto sectionContext = std::dynamic_pointer_cast<ShopOpenSectionContext>(context);
    const ShopSection wanted = sectionContext ? sectionContext->m_SectionToScrollTo : ShopSection::Unknown;
    Engine::Ptr<ShopSectionController> target;
    for (const auto& weak : m_Sections)
        if (const auto section = weak.lock(); Engine::IsAlive(section) && section->m_Section == wanted)
        {
            target = section;
            break;
        }
    const auto scroller = m_AutoScroller.lock();
    if (!Engine::IsAlive(scroller))
        return;
    // A section left at its default number would match Unknown in the search above, so finding a
    // target is not enough to scroll to it.
    if (!target || wanted == ShopSection::Unknown)
    {
        scroller->ScrollToTop(true);
        return;
    }
    auto scrollTarget = target->m_ScrollTarget.lock();
    if (!Engine::IsAlive(scrollTarget))
        scrollTarget = target->gameObject()->GetComponent<Engine::RectTransform>();
    scroller->ScrollTo(scrollTarget);
}

void ShopPanelController::Awake()
{
    ParentViewBehaviour::Awake();
    // The parent is noted before the panel registers, so a later move into a host cannot be taken
    // for the default.
    if (const auto parent = transform()->parent())
        _defaultParent = std::dynamic_pointer_cast<Engine::RectTransform>(parent);
    using Entities::View::Window::Scripts::ViewExtensions;
    Vesk::Core::GlobalManager::AGame::OnServiceWeak<ViewExtensions>(
        Vesk::Core::GlobalManager::AGame::ServiceCallback<ViewExtensions>::BindWeak(
            SharedAs<ShopPanelController>(), &ShopPanelController::OnViewExtensionsRegistered));
}

void ShopPanelController::OnDestroy()
{
    using Entities::View::Window::Scripts::ViewExtensions;
    // Ends the wait begun in Awake, for a panel destroyed before the extensions arrived.
    Vesk::Core::GlobalManager::AGame::CancelOnServiceWeak<ViewExtensions>(
        Vesk::Core::GlobalManager::AGame::ServiceCallback<ViewExtensions>::Bind(
            this, &ShopPanelController::OnViewExtensionsRegistered));
    ParentViewBehaviour::OnDestroy();
}

void ShopPanelController::OnViewExtensionsRegistered(
    Engine::Ptr<Entities::View::Window::Scripts::ViewExtensions> extensions)
{
    if (Engine::IsAlive(extensions) && IsAlive())
        extensions->RegisterShopView(SharedAs<ShopPanelController>());
}

void ShopPanelController::AssignTo(const Engine::Ptr<Engine::RectTransform>& newParent)
{
    const auto own = gameObject()->GetComponent<Engine::RectTransform>();
    if (!Engine::IsAlive(newParent) || !Engine::IsAlive(own))
        return;
    own->SetParent(newParent, false);
    own->SetAnchorMin(newParent->anchorMin());
    own->SetAnchorMax(newParent->anchorMax());
    own->SetSizeDelta(newParent->sizeDelta());
    // Scale and local position are reset because the panel may bring other values from its last
    // host. The anchored position is set last, so that zeroing the local position cannot undo it.
    own->SetLocalScale(Engine::Vector3::one());
    own->SetLocalPosition(Engine::Vector3::zero());
    own->SetAnchoredPosition(newParent->anchoredPosition());
}

// A panel that had no parent stays where it is, since AssignTo ignores a null one.
void ShopPanelController::Release() { AssignTo(_defaultParent.lock()); }

bool AOpenShopWindowButton::CanRegisterButtonListener()
{
    const auto& defines = Vesk::Utils::RuntimeDefines::GlobalRuntimeDefines::CurrentDefines();
    // The define must equal a whole entry: {"NO_ADS", "REMOVE_IAPS"} gives false, an empty list
    // gives true.
    return std::find(defines.begin(), defines.end(), REMOVE_IAPS) == defines.end();
}

void AOpenShopWindowButton::RegisterButtonListener()
{
    const auto button = m_Button.lock();
    if (!Engine::IsAlive(button) || !CanRegisterButtonListener())
        return;
    button->onClick().AddListener(Engine::Signal<>::Callback::Bind(this, &AOpenShopWindowButton::OnButtonClicked));
    // m_Button is public and may change later, so the button actually wired is remembered for
    // OnDestroy.
    _boundButton = button;
}

void AOpenShopWindowButton::OnDestroy()
{
    if (const auto button = _boundButton.lock(); Engine::IsAlive(button))
        button->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &AOpenShopWindowButton::OnButtonClicked));
    AViewBehaviour::OnDestroy();
}

void DiamondsDoubleOfferListener::OnShow()
{
    AViewBehaviour::OnShow();
    const auto display = m_OfferDisplay.lock();
    const auto offer = Engine::IsAlive(display) ? display->OfferInstance() : nullptr;
    Engine::Ptr<ShopManager> shop;
    const auto offers = GetLocalOfferManager();
    // The tests run left to right, so Watch is asked only with an offer, an offer manager and the
    // shop service at hand. If one fails, the marker goes off and nothing is subscribed.
    if (!offer || !offers || !Vesk::Core::GlobalManager::AGame::TryGetService(shop) ||
        !shop->DiamondsDouble().Watch(offer))
    {
        SetToggle(false);
        return;
    }
    if (const auto currency = m_CurrencyDisplay.lock(); Engine::IsAlive(currency))
    {
        const auto summed =
            Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(
                offer->GenerateReward(true, nullptr), false, nullptr);
        // Only the first summed currency is displayed; with no currency in the reward the display
        // keeps its amount.
        if (summed && !summed->empty() && summed->front())
            currency->SetAmount(summed->front()->CurrencyAmount());
    }
    SetToggle(true);
    offers->OfferPurchased().AddListener(Listener());
    _offers = offers;
    _offer = offer;
}

void DiamondsDoubleOfferListener::OnHide()
{
    AViewBehaviour::OnHide();
    if (const auto offers = _offers.lock(); Engine::IsAlive(offers))
        offers->OfferPurchased().RemoveListener(Listener());
    _offers.reset();
    _offer.reset();
}

void DiamondsDoubleOfferListener::OnOfferPurchased(Vesk::UniversalOffers::OfferManager::OfferPtr offer,
                                                   Vesk::UniversalOffers::OfferManager::ContextPtr context)
{
    using Vesk::UniversalOffers::PurchaseState;
    // Offers are matched by id, not by pointer. A purchase without a context counts as done, while
    // an undefined or failed one leaves the marker on.
    if (!_offer || !offer || offer->OfferID() != _offer->OfferID() ||
        (context && (context->State() == PurchaseState::Undefined || context->HasFailed())))
        return;
    SetToggle(false);
}

Engine::Signal<Vesk::UniversalOffers::OfferManager::OfferPtr, Vesk::UniversalOffers::OfferManager::ContextPtr>::Callback
DiamondsDoubleOfferListener::Listener()
{
    return Engine::Signal<Vesk::UniversalOffers::OfferManager::OfferPtr,
                          Vesk::UniversalOffers::OfferManager::ContextPtr>::Callback::
        Bind(this, &DiamondsDoubleOfferListener::OnOfferPurchased);
}

void DiamondsDoubleOfferListener::SetToggle(bool state) const
{
    if (const auto toggle = m_Toggle.lock(); Engine::IsAlive(toggle))
        toggle->SetState(state);
}

} // namespace Cogfront
