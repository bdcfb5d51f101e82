#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "currency/flyin/MultiCurrencyChunksManager.h"
#include "currency/model/ACurrencyPocket.h"
#include "currency/model/ICurrencyAnimatedChangeHandler.h"
#include "currency/overlay/ACurrencyOverlay.h"
#include "currency/overlay/DynamicCurrencyOverlayItem.h"
#include "platform/assets/Prefab.h"
#include "platform/signals/Signal.h"
#include "platform/ui/CanvasGroup.h"

namespace Vesk::CurrencySystem::Overlay
{

/// Currency items under an upper and a lower parent that show only while they matter: while a window needs the
/// currency, while its chunks fly in or drop out, while its display value moves. It handles the positive animated
/// changes of the currencies it shows by handing them to the multi-currency fly-in, and takes itself off the pockets
/// when it goes.
class DynamicCurrencyOverlay : public ACurrencyOverlay,
                               public ICurrencyAnimatedChangeHandler<int32_t>,
                               public ICurrencyAnimatedChangeHandler<double>
{
public:
    enum class Location
    {
        Up = 0,
        Down = 1,
    };
    /// The timer whose state marks a currency's item.
    struct CurrencyFreeTimerID
    {
        DefinitionPtr m_CurrencyDefinition;
        std::string m_TimerID;
    };
    using Item = DynamicCurrencyOverlayItem;
    using ItemSignal = Engine::Signal<DynamicCurrencyOverlayItem*>;

    DynamicCurrencyOverlay();
    ~DynamicCurrencyOverlay() override;

    Engine::Ptr<Engine::Transform> m_UpParentTransform;
    Engine::Ptr<Engine::Transform> m_DownParentTransform;
    /// The alpha of the whole overlay.
    Engine::Ptr<Engine::CanvasGroup> m_CanvasGroup;
    /// An item: its root carries a DynamicCurrencyOverlayItem.
    Engine::Ptr<Engine::Prefab> m_OverlayItemTemplate;
    Engine::Ptr<CurrencyFlyIn::MultiCurrencyChunksManager> m_MultiCurrencyChunksManager;
    /// The currencies that may get an item, per location, in the order of the items.
    CurrencyList m_UpCurrencies;
    CurrencyList m_DownCurrencies;
    /// Optional.
    std::vector<CurrencyFreeTimerID> m_CurrencyFreeTimerIds;

    const Engine::Ptr<CurrencyFlyIn::MultiCurrencyChunksManager>& MultiCurrencyChunksManager() const
    {
        return m_MultiCurrencyChunksManager;
    }
    /// The items in use, in the order they were added.
    const std::vector<Engine::Ptr<Item>>& ActiveItems() const { return _activeItems; }
    bool IsAnimatingAddedChunks() const { return _isAnimatingAddedChunks; }
    void SetIsAnimatingAddedChunks(bool value);
    bool IsAnimatingSpentChunks() const { return _isAnimatingSpentChunks; }
    void SetIsAnimatingSpentChunks(bool value);
    /// Raised when an item shows a display change.
    ItemSignal& OnDisplayedCurrencyUpdatedEvent() { return _onDisplayedCurrencyUpdatedEvent; }
    /// Raised when either chunk flag changes.
    Engine::Signal<>& OnChunksAnimationStateEvent() { return _onChunksAnimationStateEvent; }

    void SetDisplayedCurrencies(const CurrencyList* windowCurrencies) override;
    void WillRequireCurrencies(const CurrencyList* windowCurrencies) override;
    void IndicateNotEnoughCurrency(const DefinitionPtr& currency) override;
    void AnimateNotEnoughCurrency(const Engine::Ptr<Item>& item);
    void CancelAnimationNotEnoughCurrency(const Engine::Ptr<Item>& item);
    /// Fades the whole overlay in (or out) over `duration` seconds.
    void AnimateIn(float duration);
    void AnimateOut(float duration);
    /// Puts the items of each parent in the order of the authored lists, after the parent's other children.
    void ReorderCurrencies();

    /// A gain of a shown currency flies in through the multi-currency fly-in; anything else is left to the other
    /// handlers.
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>& pocket,
                                         const CurrencyAnimatedChange<int32_t>& change) override;
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<double>& pocket,
                                         const CurrencyAnimatedChange<double>& change) override;
    /// Listener of a watched pocket's display value.
    virtual void OnCurrencyDisplayValueChange(ACurrencyPocket<int32_t>* pocket, const CurrencyChange<int32_t>& change);
    virtual void OnCurrencyDisplayValueChange(ACurrencyPocket<double>* pocket, const CurrencyChange<double>& change);
    /// Handles the pocket's animated changes and follows its display value.
    virtual void TryRegisterCallbacks(const Engine::Ptr<ACurrencyPocket<>>& pocket);
    virtual void UnregisterCallbacks(const Engine::Ptr<ACurrencyPocket<>>& pocket);

    /// The timer ID of the currency (empty for none).
    std::string GetTimerIDForCurrency(const DefinitionPtr& definition) const;
    /// A timer handler from the pool shared by every overlay, or a new one.
    static Engine::Ptr<Timer::TimerHandler> GetTimerListener();
    /// Back into the shared pool, disabled; disposed when the pool is full.
    static void ReleaseTimerListener(const Engine::Ptr<Timer::TimerHandler>& handler);
    /// How many handlers wait in the shared pool.
    static int32_t TimerListenerPoolCount();

    /// The item of the currency, added when the currency may have one; none otherwise.
    Engine::Ptr<Item> GetActivatedPocket(const DefinitionPtr& definition);

    /// Reads "_OverlayItemTemplate", "_UpCurrencies", "_DownCurrencies" and "_CurrencyFreeTimerIds"
    /// ([{"_CurrencyDefinition",
    /// "_TimerID"}]).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Watches the pockets of its currencies.
    void Awake() override;
    /// Takes itself off the watched pockets.
    void OnDestroy() override;

private:
    template <class T> bool HandleAnimatedChange(ACurrencyPocket<T>& pocket, const CurrencyAnimatedChange<T>& change);
    template <class T> void HandleDisplayValueChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change);
    template <class T>
    void AnimateCurrencySpend(const Engine::Ptr<Item>& item, ACurrencyPocket<T>& pocket,
                              const CurrencyChange<T>& change);
    Engine::Ptr<Item> AddOverlayItem(Location location, const DefinitionPtr& definition);
    const Engine::Ptr<Engine::Transform>& GetParent(Location location) const;
    void ReleaseItem(const Engine::Ptr<Item>& item);
    void HandleItemStateUpdatedEvent(DynamicCurrencyOverlayItem* item);
    void HandleCurrencyUpdatedEvent(DynamicCurrencyOverlayItem* item);
    void UpdateChunksAnimationStates();
    void UnregisterAll();
    void SetupNotification(const Engine::Ptr<Item>& item, const DefinitionPtr& definition);
    static std::vector<Engine::Ptr<Timer::TimerHandler>>& TimerListenerPool();

    static constexpr int32_t _maxPoolSize = 3;

    ItemSignal _onDisplayedCurrencyUpdatedEvent;
    Engine::Signal<> _onChunksAnimationStateEvent;
    bool _isAnimatingAddedChunks = false;
    bool _isAnimatingSpentChunks = false;
    std::vector<Engine::Ptr<Item>> _items;
    std::vector<Engine::Ptr<Item>> _activeItems;
    std::vector<Engine::Ptr<ACurrencyPocket<>>> _watchedCurrencyPockets;
    ItemSignal::Callback _stateListener;
    ItemSignal::Callback _currencyListener;
    Engine::Delegate<void(ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&)> _intDisplayListener;
    Engine::Delegate<void(ACurrencyPocket<double>*, const CurrencyChange<double>&)> _doubleDisplayListener;
};

} // namespace Vesk::CurrencySystem::Overlay
