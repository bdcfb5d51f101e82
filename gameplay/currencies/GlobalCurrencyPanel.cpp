/*
 * Connects shown currency counters to the global pockets of their currencies and turns pocket
 * changes into chunk animations. Registering a counter resolves its pocket through the currency
 * manager and attaches the panel to it, both as handler of animated changes and as listener to
 * display values. Gains then arrive through TryHandleCurrencyAnimatedChange and end in FlyIn,
 * while falls arrive through OnCurrencyDisplayValueChange and end in ShowSpending. Both look the
 * counter up by the pocket's definition. The list of watched pockets holds one entry per watching
 * counter, and so acts as a reference count.
 */
#include "gameplay/currencies/GlobalCurrencyPanel.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "core/globalmanager/AGame.h"
#include "platform/text/NumericConversion.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::CurrencySystem::ICurrencyManager;

namespace
{

// The whole chunk units of a delta: a fractional one is truncated toward zero.
template <class T> int32_t PanelChunkUnits(T delta)
{
    if constexpr (std::is_same_v<T, int32_t>)
        return delta;
    else
        return Engine::SaturatingCast<int32_t>(delta);
}

bool PanelManagerAlive(const Engine::Ptr<ICurrencyManager>& manager)
{
    // The interface itself has no liveness check, so the manager is cast to Engine::Object. An
    // implementation that is not an Engine::Object counts as alive as long as the pointer is set.
    const auto* object = dynamic_cast<const Engine::Object*>(manager.get());
    return manager != nullptr && (object == nullptr || object->IsAlive());
}

} // namespace

void GlobalCurrencyPanel::RegisterDisplay(const DisplayPtr& display)
{
    if (!Engine::IsAlive(display) || std::ranges::find(_displays, display) != _displays.end())
        return;
    // Listed before the pocket is looked up, so TryGetDisplay and IndicateNotEnoughCurrency find
    // the counter even when there is no pocket to watch.
    _displays.push_back(display);
    const PocketPtr pocket = GlobalPocket(display->CurrencyDefinition());
    if (pocket == nullptr)
        return;
    // Added even if the pocket is already in the list, because UnregisterDisplay removes one entry
    // per counter.
    _watchedCurrencyPockets.push_back(pocket);
    Attach(pocket);
}

void GlobalCurrencyPanel::UnregisterDisplay(const DisplayPtr& display)
{
    const auto listed = std::ranges::find(_displays, display);
    if (display == nullptr || listed == _displays.end())
        return;
    _displays.erase(listed);
    const PocketPtr pocket = GlobalPocket(display->CurrencyDefinition());
    const auto watched = std::ranges::find(_watchedCurrencyPockets, pocket);
    if (pocket == nullptr || watched == _watchedCurrencyPockets.end())
        return;
    // Erases a single entry. With two counters on one pocket, the first to leave reduces two
    // entries to one and the pocket stays attached; the second leaves none and it is detached.
    _watchedCurrencyPockets.erase(watched);
    // Another shown counter of the currency still needs its fly-ins.
    if (std::ranges::find(_watchedCurrencyPockets, pocket) == _watchedCurrencyPockets.end())
        Detach(pocket);
}

void GlobalCurrencyPanel::IndicateNotEnoughCurrency(const DefinitionPtr& currency)
{
    // A copy: a flash may hide a counter.
    const std::vector<DisplayPtr> displays = _displays;
    for (const DisplayPtr& display : displays)
        if (Engine::IsAlive(display) && display->CurrencyDefinition() == currency)
            display->AnimateNotEnoughCurrency();
}

bool GlobalCurrencyPanel::TryGetDisplay(const DefinitionPtr& currency, DisplayPtr& display) const
{
    // Registration order decides between counters of the same currency, and dead ones are passed
    // over.
    for (const DisplayPtr& registered : _displays)
        if (Engine::IsAlive(registered) && registered->CurrencyDefinition() == currency)
        {
            display = registered;
            return true;
        }
    display = nullptr;
    return false;
}

bool GlobalCurrencyPanel::TryHandleCurrencyAnimatedChange(Pocket<int32_t>& pocket,
                                                          const AnimatedChange<int32_t>& change)
{
    // A virtual function cannot be a template, so the overloads for both amount types forward to
    // one shared template.
    return FlyIn(pocket, change);
}

bool GlobalCurrencyPanel::TryHandleCurrencyAnimatedChange(Pocket<double>& pocket, const AnimatedChange<double>& change)
{
    return FlyIn(pocket, change);
}

void GlobalCurrencyPanel::OnCurrencyDisplayValueChange(Pocket<int32_t>* pocket, const Change<int32_t>& change)
{
    ShowSpending(pocket, change);
}

void GlobalCurrencyPanel::OnCurrencyDisplayValueChange(Pocket<double>* pocket, const Change<double>& change)
{
    ShowSpending(pocket, change);
}

void GlobalCurrencyPanel::Awake()
{
    ParentViewBehaviour::Awake();
    const auto self = SharedAs<GlobalCurrencyPanel>();
    // Registered in Awake, so that counters shown later can find the panel through AGame.
    AGame::RegisterService<GlobalCurrencyPanel>(self);
    AGame::OnServiceWeak<ICurrencyManager>(
        AGame::ServiceCallback<ICurrencyManager>::BindWeak(self, &GlobalCurrencyPanel::OnCurrencyManagerAvailable));
}

void GlobalCurrencyPanel::OnDestroy()
{
    AGame::CancelOnServiceWeak<ICurrencyManager>(
        AGame::ServiceCallback<ICurrencyManager>::Bind(this, &GlobalCurrencyPanel::OnCurrencyManagerAvailable));
    // AttachTyped gave the pockets a plain pointer to this panel, so they must be detached before
    // it goes away. A pocket watched by several counters comes up several times here.
    for (const PocketPtr& pocket : _watchedCurrencyPockets)
        Detach(pocket);
    _watchedCurrencyPockets.clear();
    // With the list empty, a counter that still calls UnregisterDisplay finds itself unlisted and
    // returns early.
    _displays.clear();
    AGame::UnregisterService<GlobalCurrencyPanel>(SharedAs<GlobalCurrencyPanel>());
    ParentViewBehaviour::OnDestroy();
}

void GlobalCurrencyPanel::OnCurrencyManagerAvailable(Engine::Ptr<ICurrencyManager> currencyManager)
{
    // Stored weakly, so the panel does not keep the manager alive; GlobalPocket locks it on each
    // use.
    _currencyManager = currencyManager;
}

GlobalCurrencyPanel::PocketPtr GlobalCurrencyPanel::GlobalPocket(const DefinitionPtr& currency) const
{
    const auto manager = _currencyManager.lock();
    if (currency == nullptr || !PanelManagerAlive(manager))
        return nullptr;
    return manager->GetCurrencyPocket(currency);
}

void GlobalCurrencyPanel::Attach(const PocketPtr& pocket)
{
    // The untyped pocket reveals its amount type only through the casts. A pocket of neither type
    // is left unattached, and Detach mirrors this.
    if (const auto typed = std::dynamic_pointer_cast<Pocket<int32_t>>(pocket))
        AttachTyped<int32_t>(*typed);
    else if (const auto fractional = std::dynamic_pointer_cast<Pocket<double>>(pocket))
        AttachTyped<double>(*fractional);
}

void GlobalCurrencyPanel::Detach(const PocketPtr& pocket)
{
    if (const auto typed = std::dynamic_pointer_cast<Pocket<int32_t>>(pocket))
        DetachTyped<int32_t>(*typed);
    else if (const auto fractional = std::dynamic_pointer_cast<Pocket<double>>(pocket))
        DetachTyped<double>(*fractional);
}

template <class T> void GlobalCurrencyPanel::AttachTyped(Pocket<T>& pocket)
{
    pocket.RegisterCurrencyAnimatedChangeHandler(this);
    pocket.SignalOnCurrencyDisplayValueChange().AddListener(DisplayValueListener<T>());
}

template <class T> void GlobalCurrencyPanel::DetachTyped(Pocket<T>& pocket)
{
    pocket.UnregisterCurrencyAnimatedChangeHandler(this);
    // Adding and removing both build the callback with DisplayValueListener, so they name the same
    // object and member function without a stored handle.
    pocket.SignalOnCurrencyDisplayValueChange().RemoveListener(DisplayValueListener<T>());
}

template <class T>
typename GlobalCurrencyPanel::Pocket<T>::ChangeSignal::Callback GlobalCurrencyPanel::DisplayValueListener()
{
    using Listener = void (GlobalCurrencyPanel::*)(Pocket<T>*, const Change<T>&);
    // OnCurrencyDisplayValueChange is overloaded, and the cast selects the version for T.
    return Pocket<T>::ChangeSignal::Callback::Bind(
        this, static_cast<Listener>(&GlobalCurrencyPanel::OnCurrencyDisplayValueChange));
}

template <class T> bool GlobalCurrencyPanel::FlyIn(Pocket<T>& pocket, const AnimatedChange<T>& change)
{
    DisplayPtr display;
    // Leaves before anything is animated, and false tells the caller that the panel did not take
    // the change.
    if (!TryGetDisplay(pocket.Definition(), display) || !Engine::IsAlive(m_MultiCurrencyChunksManager))
        return false;
    // The change's own start position wins over the default origin. If neither is available, the
    // empty optional is passed on.
    std::optional<Engine::Vector3> start = change.FromPosition;
    if (!start && Engine::IsAlive(m_DefaultFlyInOrigin))
        start = m_DefaultFlyInOrigin->position();
    m_MultiCurrencyChunksManager->AnimateCurrency<int32_t>(PanelChunkUnits(change.Change.ChangeDelta),
                                                           display->AnimationTarget(), pocket.Definition(), start,
                                                           change.Delay);
    return true;
}

template <class T> void GlobalCurrencyPanel::ShowSpending(Pocket<T>* pocket, const Change<T>& change)
{
    // Only falls pass: a delta of -5 goes on with its sign kept, while 0 and +5 stop here, since
    // gains are shown by FlyIn.
    if (pocket == nullptr || !(change.ChangeDelta < T{}))
        return;
    DisplayPtr display;
    if (!TryGetDisplay(pocket->Definition(), display) || !Engine::IsAlive(m_MultiCurrencyChunksManager))
        return;
    m_MultiCurrencyChunksManager->AnimateCurrencySpend<int32_t>(PanelChunkUnits(change.ChangeDelta),
                                                                display->AnimationTarget(), pocket->Definition());
}

} // namespace Cogfront
