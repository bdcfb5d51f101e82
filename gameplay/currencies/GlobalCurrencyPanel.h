#pragma once

#include <cstdint>
#include <vector>

#include "core/services/IService.h"
#include "currency/flyin/MultiCurrencyChunksManager.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/ICurrencyAnimatedChangeHandler.h"
#include "currency/model/ICurrencyManager.h"
#include "gameplay/currencies/GlobalCurrencyDisplay.h"
#include "view/views/ParentViewBehaviour.h"

namespace Cogfront
{

/// The game's currency panel, a service under its own class from the creation of its object: every shown
/// `GlobalCurrencyDisplay` registers here, and the panel watches the global pocket of its currency. Gains to be
/// animated fly in chunks to the counter (from where they were earned, else from the default origin), spending shows
/// a subtraction chunk at it. A pocket stays watched while any registered counter shows its currency.
class GlobalCurrencyPanel : public Vesk::View::ParentViewBehaviour,
                            public Vesk::CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>,
                            public Vesk::CurrencySystem::ICurrencyAnimatedChangeHandler<double>,
                            public Vesk::Core::IService
{
public:
    using DefinitionPtr = Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>;
    using DisplayPtr = Engine::Ptr<GlobalCurrencyDisplay>;
    template <class T> using Pocket = Vesk::CurrencySystem::ACurrencyPocket<T>;
    template <class T> using AnimatedChange = Vesk::CurrencySystem::CurrencyAnimatedChange<T>;
    template <class T> using Change = Vesk::CurrencySystem::CurrencyChange<T>;

    /// The fly-in of the chunks, and where gains without a start position fly from; set where the panel is built.
    Engine::Ptr<Vesk::CurrencyFlyIn::MultiCurrencyChunksManager> m_MultiCurrencyChunksManager;
    Engine::Ptr<Engine::Transform> m_DefaultFlyInOrigin;

    /// Lists a shown counter once and watches the global pocket of its currency (none: listed, nothing watched).
    void RegisterDisplay(const DisplayPtr& display);
    /// Forgets a registered counter and one watch of its currency's pocket; the pocket is let go with its last watch.
    void UnregisterDisplay(const DisplayPtr& display);
    /// Every registered counter of the currency flashes.
    void IndicateNotEnoughCurrency(const DefinitionPtr& currency);
    /// The first registered counter of the currency.
    bool TryGetDisplay(const DefinitionPtr& currency, DisplayPtr& display) const;

    /// Flies the change to the currency's counter (a fractional delta truncated toward zero); false without one.
    bool TryHandleCurrencyAnimatedChange(Pocket<int32_t>& pocket, const AnimatedChange<int32_t>& change) override;
    bool TryHandleCurrencyAnimatedChange(Pocket<double>& pocket, const AnimatedChange<double>& change) override;
    /// A fall of a watched display value shows a subtraction chunk at the currency's counter.
    void OnCurrencyDisplayValueChange(Pocket<int32_t>* pocket, const Change<int32_t>& change);
    void OnCurrencyDisplayValueChange(Pocket<double>* pocket, const Change<double>& change);

protected:
    /// Links the child views, registers the service and waits for the currency manager.
    void Awake() override;
    /// Lets every watched pocket go and unregisters, before the child views hide.
    void OnDestroy() override;

private:
    using PocketPtr = Engine::Ptr<Pocket<void>>;

    void OnCurrencyManagerAvailable(Engine::Ptr<Vesk::CurrencySystem::ICurrencyManager> currencyManager);
    // The global pocket of the currency while the manager is alive; none otherwise.
    PocketPtr GlobalPocket(const DefinitionPtr& currency) const;
    void Attach(const PocketPtr& pocket);
    void Detach(const PocketPtr& pocket);
    template <class T> void AttachTyped(Pocket<T>& pocket);
    template <class T> void DetachTyped(Pocket<T>& pocket);
    template <class T> typename Pocket<T>::ChangeSignal::Callback DisplayValueListener();
    template <class T> bool FlyIn(Pocket<T>& pocket, const AnimatedChange<T>& change);
    template <class T> void ShowSpending(Pocket<T>* pocket, const Change<T>& change);

    std::vector<DisplayPtr> _displays;
    std::vector<PocketPtr> _watchedCurrencyPockets;
    Engine::Weak<Vesk::CurrencySystem::ICurrencyManager> _currencyManager;
};

} // namespace Cogfront
