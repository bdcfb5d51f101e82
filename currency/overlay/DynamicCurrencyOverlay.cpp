/*
 * Shows currency items in an upper and a lower group, and brings one up when a window asks for its
 * currency or a watched pocket changes. Awake hooks the overlay to the pockets of the configured
 * currencies; gains are handed to the fly-in manager and losses start a spend animation. Items
 * move between _activeItems and the reserve _items: GetActivatedPocket takes one out, and an item
 * that reports Hidden goes back. Timer handlers are pooled too, in one pool shared by all
 * overlays. The listeners hold a raw pointer to the overlay, so UnregisterAll must run before it
 * goes.
 */
#include "currency/overlay/DynamicCurrencyOverlay.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiTweens.h"
#include "platform/json/Json.h"

namespace Vesk::CurrencySystem::Overlay
{

namespace
{
// Compares pointers, so the list must hold the same definition object, not merely one with an
// equal ID.
bool Contains(const ACurrencyOverlay::CurrencyList& currencies, const ACurrencyOverlay::DefinitionPtr& definition)
{
    return std::find(currencies.begin(), currencies.end(), definition) != currencies.end();
}
} // namespace

DynamicCurrencyOverlay::DynamicCurrencyOverlay()
{
    // Room for four reserve items without reallocation; it is not a limit.
    _items.reserve(4);
    // Raw: the overlay takes them off items and pockets before it goes.
    _stateListener =
        ItemSignal::Callback([this](DynamicCurrencyOverlayItem* item) { HandleItemStateUpdatedEvent(item); });
    _currencyListener =
        ItemSignal::Callback([this](DynamicCurrencyOverlayItem* item) { HandleCurrencyUpdatedEvent(item); });
    _intDisplayListener =
        decltype(_intDisplayListener)([this](ACurrencyPocket<int32_t>* pocket, const CurrencyChange<int32_t>& change) {
            OnCurrencyDisplayValueChange(pocket, change);
        });
    _doubleDisplayListener =
        decltype(_doubleDisplayListener)([this](ACurrencyPocket<double>* pocket, const CurrencyChange<double>& change) {
            OnCurrencyDisplayValueChange(pocket, change);
        });
}

DynamicCurrencyOverlay::~DynamicCurrencyOverlay() { UnregisterAll(); }

void DynamicCurrencyOverlay::Awake()
{
    ACurrencyOverlay::Awake();
    // One slot per configured currency, the upper list first: with two upper and one lower, the
    // lower one has slot 2. A slot stays null when its definition or pocket is missing.
    _watchedCurrencyPockets.assign(m_UpCurrencies.size() + m_DownCurrencies.size(), nullptr);
    Engine::Ptr<ICurrencyManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService<ICurrencyManager>(manager))
        return;
    size_t slot = 0;
    for (const CurrencyList* currencies : {&m_UpCurrencies, &m_DownCurrencies})
        for (const DefinitionPtr& definition : *currencies)
        {
            if (definition)
                if (auto pocket = manager->GetCurrencyPocket(definition))
                {
                    _watchedCurrencyPockets[slot] = pocket;
                    TryRegisterCallbacks(pocket);
                }
            // Counted for skipped entries as well, so that slots keep matching the positions in
            // the two lists.
            ++slot;
        }
}

void DynamicCurrencyOverlay::OnDestroy()
{
    ACurrencyOverlay::OnDestroy();
    UnregisterAll();
}

void DynamicCurrencyOverlay::UnregisterAll()
{
    for (const auto& pocket : _watchedCurrencyPockets)
        UnregisterCallbacks(pocket);
    // Emptied so that the destructor's call, after OnDestroy has run, does not go through the
    // pockets again.
    _watchedCurrencyPockets.clear();
    for (const auto& item : _activeItems)
    {
        item->OnStateUpdatedEvent().RemoveListener(_stateListener);
        item->OnCurrencyUpdatedEvent().RemoveListener(_currencyListener);
    }
}

void DynamicCurrencyOverlay::TryRegisterCallbacks(const Engine::Ptr<ACurrencyPocket<>>& pocket)
{
    // The handler is asked to take over animated changes, while the listener hears the display
    // value move. A pocket with any other amount type gets neither.
    if (const auto intPocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(pocket))
    {
        intPocket->RegisterCurrencyAnimatedChangeHandler(this);
        intPocket->SignalOnCurrencyDisplayValueChange().AddListener(_intDisplayListener);
    }
    else if (const auto doublePocket = std::dynamic_pointer_cast<ACurrencyPocket<double>>(pocket))
    {
        doublePocket->RegisterCurrencyAnimatedChangeHandler(this);
        doublePocket->SignalOnCurrencyDisplayValueChange().AddListener(_doubleDisplayListener);
    }
}

void DynamicCurrencyOverlay::UnregisterCallbacks(const Engine::Ptr<ACurrencyPocket<>>& pocket)
{
    // Must mirror the registration above: whatever is added there has to come off here. A null
    // slot fails both casts and is passed over.
    if (const auto intPocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(pocket))
    {
        intPocket->UnregisterCurrencyAnimatedChangeHandler(this);
        intPocket->SignalOnCurrencyDisplayValueChange().RemoveListener(_intDisplayListener);
    }
    else if (const auto doublePocket = std::dynamic_pointer_cast<ACurrencyPocket<double>>(pocket))
    {
        doublePocket->UnregisterCurrencyAnimatedChangeHandler(this);
        doublePocket->SignalOnCurrencyDisplayValueChange().RemoveListener(_doubleDisplayListener);
    }
}

void DynamicCurrencyOverlay::SetIsAnimatingAddedChunks(bool value)
{
    // Only a real change is announced. The event carries no value, so listeners have to read the
    // state themselves.
    if (value == _isAnimatingAddedChunks)
        return;
    _isAnimatingAddedChunks = value;
    _onChunksAnimationStateEvent.Dispatch();
}

void DynamicCurrencyOverlay::SetIsAnimatingSpentChunks(bool value)
{
    if (value == _isAnimatingSpentChunks)
        return;
    _isAnimatingSpentChunks = value;
    _onChunksAnimationStateEvent.Dispatch();
}

// ---- Items ----

Engine::Ptr<DynamicCurrencyOverlay::Item> DynamicCurrencyOverlay::GetActivatedPocket(const DefinitionPtr& definition)
{
    if (!definition)
        return nullptr;
    // A currency has at most one active item, so a shown one is reused before a new one is added.
    for (const auto& item : _activeItems)
        if (item->CurrencyDefinition() == definition)
            return item;
    // The upper list is asked first, so a currency in both lists appears in the upper group.
    if (Contains(m_UpCurrencies, definition))
        return AddOverlayItem(Location::Up, definition);
    if (Contains(m_DownCurrencies, definition))
        return AddOverlayItem(Location::Down, definition);
    // A currency in neither list is not shown by this overlay, and callers must expect null.
    return nullptr;
}

const Engine::Ptr<Engine::Transform>& DynamicCurrencyOverlay::GetParent(Location location) const
{
    switch (location)
    {
    case Location::Up:
        return m_UpParentTransform;
    case Location::Down:
        return m_DownParentTransform;
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw Engine::ArgumentOutOfRangeException("location");
}

Engine::Ptr<DynamicCurrencyOverlay::Item> DynamicCurrencyOverlay::AddOverlayItem(Location location,
                                                                                 const DefinitionPtr& definition)
{
    const Engine::Ptr<Engine::Transform>& parent = GetParent(location);
    Engine::Ptr<Item> item;
    // The template is instantiated only when the reserve is empty. Failing here returns null
    // before anything was added to _activeItems.
    if (_items.empty())
    {
        if (!m_OverlayItemTemplate)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<DynamicCurrencyOverlay>() + "No item template: '" +
                             definition->UniqueID() + "' is not shown");
            return nullptr;
        }
        const auto made = Engine::Instantiate(m_OverlayItemTemplate, parent);
        item = made ? made->GetComponent<Item>() : nullptr;
        if (!item)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<DynamicCurrencyOverlay>() +
                             "The item template has no DynamicCurrencyOverlayItem");
            // The object was already placed under the parent, so it is destroyed rather than left
            // there without an item.
            if (made)
                Engine::Destroy(made);
            return nullptr;
        }
    }
    else
    {
        item = _items.back();
        _items.pop_back();
        // A reserve item keeps the parent of its last use, which may be the other group.
        if (item->transform()->parent() != parent)
            item->transform()->SetParent(parent, false);
        item->gameObject()->SetActive(true);
    }
    item->SetCurrencyDefinition(definition);
    item->OnStateUpdatedEvent().AddListener(_stateListener);
    item->OnCurrencyUpdatedEvent().AddListener(_currencyListener);
    SetupNotification(item, definition);
    // From here on GetActivatedPocket finds the item, and a report of Hidden can release it.
    _activeItems.push_back(item);
    return item;
}

// Undoes AddOverlayItem and puts the item in reserve. The argument must not be a reference to an
// element of _activeItems, because the erase below would shift another item, or nothing, into its
// place.
void DynamicCurrencyOverlay::ReleaseItem(const Engine::Ptr<Item>& item)
{
    Engine::TweenManager::Kill(item.get(), true);
    item->OnStateUpdatedEvent().RemoveListener(_stateListener);
    item->OnCurrencyUpdatedEvent().RemoveListener(_currencyListener);
    if (const auto handler = item->TimerListener())
    {
        // The handler goes back to the shared pool, and the item must let go of it, or two items
        // could end up using the same one.
        ReleaseTimerListener(handler);
        item->SetTimerListener(nullptr);
    }
    std::erase(_activeItems, item);
    _items.push_back(item);
    item->gameObject()->SetActive(false);
}

void DynamicCurrencyOverlay::HandleItemStateUpdatedEvent(DynamicCurrencyOverlayItem* item)
{
    // The item arrives as a raw pointer, so its owning pointer is looked up. A copy of that is
    // passed on, which keeps the item alive and the argument valid while ReleaseItem erases the
    // element. An item that is no longer active is ignored.
    if (item != nullptr && item->CurrentState() == Item::State::Hidden)
        if (const auto found = std::find_if(_activeItems.begin(), _activeItems.end(),
                                            [item](const Engine::Ptr<Item>& held) { return held.get() == item; });
            found != _activeItems.end())
            ReleaseItem(Engine::Ptr<Item>(*found));
    // Runs after a release too, so a hidden item no longer counts towards the flags.
    UpdateChunksAnimationStates();
}

void DynamicCurrencyOverlay::UpdateChunksAnimationStates()
{
    // Takes a pointer to one of the item's getters, so the same search over the active items
    // serves both flags.
    const auto any = [this](bool (Item::*flag)() const) {
        return std::any_of(_activeItems.begin(), _activeItems.end(),
                           [flag](const Engine::Ptr<Item>& item) { return ((*item).*flag)(); });
    };
    // The flags are set one after the other, each with its own event. If the last gain ends just
    // as a spend begins, listeners first see both false and then the spent flag true.
    SetIsAnimatingAddedChunks(any(&Item::IsAnimatingAddedChunks));
    SetIsAnimatingSpentChunks(any(&Item::IsAnimatingSpentChunks));
}

void DynamicCurrencyOverlay::HandleCurrencyUpdatedEvent(DynamicCurrencyOverlayItem* item)
{
    _onDisplayedCurrencyUpdatedEvent.Dispatch(item);
}

// ---- Timer notification ----

std::string DynamicCurrencyOverlay::GetTimerIDForCurrency(const DefinitionPtr& definition) const
{
    // The first entry for the currency wins; an empty result means that it has no timer.
    for (const CurrencyFreeTimerID& entry : m_CurrencyFreeTimerIds)
        if (entry.m_CurrencyDefinition == definition)
            return entry.m_TimerID;
    return {};
}

void DynamicCurrencyOverlay::SetupNotification(const Engine::Ptr<Item>& item, const DefinitionPtr& definition)
{
    // A reused item may still have a handler, which is given back before the new currency is
    // looked at, so no mark of the former currency stays.
    if (const auto held = item->TimerListener())
        ReleaseTimerListener(held);
    item->SetTimerListener(nullptr);
    const std::string timerID = GetTimerIDForCurrency(definition);
    if (timerID.empty())
        return;
    const auto handler = GetTimerListener();
    item->SetTimerListener(handler);
    // The ID is set before the handler is enabled, because a pooled handler may still carry the ID
    // of its last use.
    handler->SetTimerID(timerID);
    // Enabled, so that the mark follows the named timer (a disabled handler never reports one running).
    if (Core::GlobalManager::AGame::IsServiceRegistered<Timer::ITimerManager>())
        handler->Enable();
}

std::vector<Engine::Ptr<Timer::TimerHandler>>& DynamicCurrencyOverlay::TimerListenerPool()
{
    // Static, so handlers outlive a single overlay and can be reused by the next one.
    static std::vector<Engine::Ptr<Timer::TimerHandler>> pool;
    return pool;
}

Engine::Ptr<Timer::TimerHandler> DynamicCurrencyOverlay::GetTimerListener()
{
    auto& pool = TimerListenerPool();
    if (pool.empty())
        return Engine::MakeObject<Timer::TimerHandler>();
    auto handler = std::move(pool.back());
    pool.pop_back();
    return handler;
}

void DynamicCurrencyOverlay::ReleaseTimerListener(const Engine::Ptr<Timer::TimerHandler>& handler)
{
    if (!handler)
        return;
    auto& pool = TimerListenerPool();
    // The pool never grows beyond _maxPoolSize; a handler that finds it full is disposed of
    // instead.
    if (static_cast<int32_t>(pool.size()) >= _maxPoolSize)
    {
        handler->Dispose();
        return;
    }
    // Disabled while pooled, so that it does not go on following a timer for nobody.
    handler->Disable();
    pool.push_back(handler);
}

int32_t DynamicCurrencyOverlay::TimerListenerPoolCount() { return static_cast<int32_t>(TimerListenerPool().size()); }

// ---- Window requests and order ----

void DynamicCurrencyOverlay::SetDisplayedCurrencies(const CurrencyList* windowCurrencies)
{
    // A copy is walked because an item that becomes Hidden is erased from _activeItems, which
    // would break a loop over the list itself.
    const std::vector<Engine::Ptr<Item>> active = _activeItems;
    for (const auto& item : active)
        if (!windowCurrencies || !Contains(*windowCurrencies, item->CurrencyDefinition()))
            item->SetIsRequested(false);
    if (!windowCurrencies)
        return;
    // Requests are withdrawn first and made afterwards. This may add items, and a currency that is
    // not configured here is passed over.
    for (const DefinitionPtr& currency : *windowCurrencies)
        if (const auto item = GetActivatedPocket(currency))
            item->SetIsRequested(true);
    ReorderCurrencies();
}

void DynamicCurrencyOverlay::WillRequireCurrencies(const CurrencyList* windowCurrencies)
{
    // Only withdraws, on a copy for the same reason as above. New items wait for
    // SetDisplayedCurrencies.
    const std::vector<Engine::Ptr<Item>> active = _activeItems;
    for (const auto& item : active)
        if (!windowCurrencies || !Contains(*windowCurrencies, item->CurrencyDefinition()))
            item->SetIsRequested(false);
}

void DynamicCurrencyOverlay::ReorderCurrencies()
{
    // Moving each item to the end in list order leaves the siblings in that order. With gold, gems
    // and energy configured and energy and gold active, gold moves first and energy second, giving
    // gold, energy.
    for (const CurrencyList* currencies : {&m_UpCurrencies, &m_DownCurrencies})
        for (const DefinitionPtr& definition : *currencies)
            for (const auto& item : _activeItems)
                if (item->CurrencyDefinition() == definition)
                {
                    item->transform()->SetAsLastSibling();
                    // One item per currency, so the search can stop here.
                    break;
                }
}

// ---- Not enough ----

void DynamicCurrencyOverlay::IndicateNotEnoughCurrency(const DefinitionPtr& currency)
{
    if (!currency)
        return;
    const std::vector<Engine::Ptr<Item>> active = _activeItems;
    // Matches by unique ID rather than by pointer, so another definition object with the same ID
    // also counts. Only active items react; none is brought up for this.
    for (const auto& item : active)
        if (const auto shown = item->CurrencyDefinition(); shown && shown->UniqueID() == currency->UniqueID())
            AnimateNotEnoughCurrency(item);
}

void DynamicCurrencyOverlay::AnimateNotEnoughCurrency(const Engine::Ptr<Item>& item)
{
    if (item)
        item->AnimateNotEnoughCurrency();
}

void DynamicCurrencyOverlay::CancelAnimationNotEnoughCurrency(const Engine::Ptr<Item>& item)
{
    // Tweens are found by the item as their target, the same way ReleaseItem ends them.
    if (item)
        Engine::TweenManager::Kill(item.get(), true);
}

void DynamicCurrencyOverlay::AnimateIn(float duration)
{
    if (!m_CanvasGroup)
        return;
    // Set outright, so the fade starts from zero whatever alpha an earlier fade left behind.
    m_CanvasGroup->SetAlpha(0.0f);
    Engine::Tweens::DOFade(m_CanvasGroup, 1.0f, duration);
}

void DynamicCurrencyOverlay::AnimateOut(float duration)
{
    if (!m_CanvasGroup)
        return;
    m_CanvasGroup->SetAlpha(1.0f);
    Engine::Tweens::DOFade(m_CanvasGroup, 0.0f, duration);
}

// ---- Changes of the watched pockets ----

template <class T>
bool DynamicCurrencyOverlay::HandleAnimatedChange(ACurrencyPocket<T>& pocket, const CurrencyAnimatedChange<T>& change)
{
    // A loss is shown by the display value's own drop; without the fly-in nothing would move the display.
    if (!(change.Change.ChangeDelta > T{}) || !Engine::IsAlive(m_MultiCurrencyChunksManager))
        return false;
    // A gain brings its item up even if no window has asked for the currency. Without an item the
    // change is declined.
    const auto item = GetActivatedPocket(pocket.Definition());
    if (!item)
        return false;
    // The item gets the promise of the fly-in, which heads for the item's animation target from
    // the change's own start position after its delay.
    item->SetChunksAddedAnimationPromise(m_MultiCurrencyChunksManager->AnimateCurrency<T>(
        change.Change.ChangeDelta, item->AnimationTarget(), pocket.Definition(), change.FromPosition, change.Delay));
    // True tells the pocket that this overlay has taken the change.
    return true;
}

bool DynamicCurrencyOverlay::TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>& pocket,
                                                             const CurrencyAnimatedChange<int32_t>& change)
{
    return HandleAnimatedChange<int32_t>(pocket, change);
}

bool DynamicCurrencyOverlay::TryHandleCurrencyAnimatedChange(ACurrencyPocket<double>& pocket,
                                                             const CurrencyAnimatedChange<double>& change)
{
    return HandleAnimatedChange<double>(pocket, change);
}

template <class T>
void DynamicCurrencyOverlay::HandleDisplayValueChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change)
{
    if (pocket == nullptr)
        return;
    // Any display change of a watched pocket brings its item up, since this adds one when none is
    // active.
    const auto item = GetActivatedPocket(pocket->Definition());
    if (!item)
        return;
    // A change of -30 starts the spend animation. One of +30, or of zero, only adds a wait to an
    // item that is not yet Visible; on a Visible item it does nothing here.
    if (change.ChangeDelta < T{})
        AnimateCurrencySpend<T>(item, *pocket, change);
    else if (item->CurrentState() != Item::State::Visible)
        item->AddWaitingForDisplayAnimation();
}

void DynamicCurrencyOverlay::OnCurrencyDisplayValueChange(ACurrencyPocket<int32_t>* pocket,
                                                          const CurrencyChange<int32_t>& change)
{
    HandleDisplayValueChange<int32_t>(pocket, change);
}

void DynamicCurrencyOverlay::OnCurrencyDisplayValueChange(ACurrencyPocket<double>* pocket,
                                                          const CurrencyChange<double>& change)
{
    HandleDisplayValueChange<double>(pocket, change);
}

template <class T>
void DynamicCurrencyOverlay::AnimateCurrencySpend(const Engine::Ptr<Item>& item, ACurrencyPocket<T>& pocket,
                                                  const CurrencyChange<T>& change)
{
    using DefinitionPromise = CurrencyFlyIn::MultiCurrencyChunksManager::DefinitionPromise;
    // The item receives its promise at once, although the animation may start only later, so it
    // knows of the pending spend while it is still coming in.
    auto shown = Engine::MakeObject<DefinitionPromise>();
    item->SetChunksSpentAnimationPromise(shown);
    const DefinitionPtr definition = pocket.Definition();
    // Weak, because the start may wait for the item to become visible, and by then the manager or
    // the item can be gone.
    const Engine::Weak<CurrencyFlyIn::MultiCurrencyChunksManager> flyIn = m_MultiCurrencyChunksManager;
    const Engine::Weak<Item> weakItem = item;
    // Copied, since the change is only a reference and the start can run after this call has
    // returned.
    const T delta = change.ChangeDelta;
    const auto start = [flyIn, weakItem, definition, delta, shown] {
        const auto manager = flyIn.lock();
        const auto owner = weakItem.lock();
        const auto dropped =
            manager && owner ? manager->AnimateCurrencySpend<T>(delta, owner->AnimationTarget(), definition) : nullptr;
        // The promise is settled on either path: when the dropped chunks are done, or straight
        // away when there is nothing to animate, so the item does not wait for an animation that
        // never began.
        if (dropped)
            dropped->Then([shown](DefinitionPtr currency) { shown->Dispatch(currency); });
        else
            shown->Dispatch(definition);
    };
    // A visible item starts now; any other starts once, when it next becomes visible, so the
    // chunks do not leave from a hidden place.
    if (item->CurrentState() == Item::State::Visible)
        start();
    else
        item->OnStateChangedToVisible().AddOnce(start);
}

void DynamicCurrencyOverlay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ACurrencyOverlay::ReadFields(fields, context);
    context.ReadReference(fields, "_OverlayItemTemplate", m_OverlayItemTemplate);
    context.ReadReferenceList(fields, "_UpCurrencies", m_UpCurrencies);
    context.ReadReferenceList(fields, "_DownCurrencies", m_DownCurrencies);
    // Read in place, into a list sized first: the database empties a reference there when its asset fails later.
    if (const auto ids = fields.find("_CurrencyFreeTimerIds"); ids != fields.end() && ids->is_array())
        m_CurrencyFreeTimerIds.reserve(m_CurrencyFreeTimerIds.size() + ids->size());
    context.ReadArray(fields, "_CurrencyFreeTimerIds", [this, &context](const Engine::Json& element, int) {
        // The space was reserved above, so adding an entry does not move earlier ones and the
        // references already read stay at their addresses.
        CurrencyFreeTimerID& entry = m_CurrencyFreeTimerIds.emplace_back();
        context.ReadReference(element, "_CurrencyDefinition", entry.m_CurrencyDefinition);
        context.Read(element, "_TimerID", entry.m_TimerID);
    });
}

} // namespace Vesk::CurrencySystem::Overlay
