#pragma once

#include <cstdint>

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/ACurrencyPocket.h"
#include "platform/signals/Signal.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::CurrencySystem::View
{

class CurrencyDisplay;

/// Binds a currency display to a pocket: while shown (and auto update is on) the display follows the pocket's
/// display value, or its real value with `_DisplayRealValue`. Hidden controllers neither listen nor update.
class ACurrencyController : public Vesk::View::ParentViewBehaviour
{
public:
    using ControllerEvent = Engine::Signal<ACurrencyController*>;

    ACurrencyController() = default;
    ~ACurrencyController() override;

    /// Whether the display follows the pocket while shown.
    bool AutoUpdate() const { return _autoUpdate; }
    /// Stores the flag and registers (true) or unregisters (false).
    void SetAutoUpdate(bool autoUpdate);
    /// Whether the pocket's real value is shown instead of its display value.
    bool DisplayRealValue() const { return m_DisplayRealValue; }
    /// Switches between real and display value, following the other signal from now on.
    void SetDisplayRealValue(bool displayRealValue);

    /// The currency.
    virtual Engine::Ptr<ABaseCurrencyDefinition> CurrencyDefinition() const { return _currencyDefinition; }
    /// The property setter: stores the currency and raises `OnCurrencyDefinitionChange`.
    virtual void CurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition);
    /// Stores the currency and raises `OnCurrencyDefinitionChange`.
    virtual void SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition);

    /// The linked pocket, or none.
    const Engine::Ptr<ACurrencyPocket<>>& CurrencyPocket() const { return _currencyPocket; }
    /// Follows another pocket (none: no pocket); the display is refreshed when the view is shown.
    void LinkCurrencyPocket(const Engine::Ptr<ACurrencyPocket<>>& pocket);

    /// The display: the one set, else the one on the same object (kept once found).
    Engine::Ptr<CurrencyDisplay> GetCurrencyDisplay();
    /// Sets the display.
    void SetDisplay(const Engine::Ptr<CurrencyDisplay>& display) { _display = display; }

    /// Shows the pocket's value on the display (nothing without pocket or display).
    virtual void UpdateValue();
    /// Listens to the linked pocket when it, a currency, visibility and auto update are all there; answers whether
    /// it listens.
    virtual bool TryRegisterCallbacks();
    /// Stops listening to the linked pocket.
    virtual void UnregisterCallbacks();
    /// A followed value of an int pocket changed.
    virtual void OnCurrencyDisplayValueChange(ACurrencyPocket<int32_t>* pocket, const CurrencyChange<int32_t>& change);
    /// A followed value of a double pocket changed.
    virtual void OnCurrencyDisplayValueChange(ACurrencyPocket<double>* pocket, const CurrencyChange<double>& change);

    /// Reads "_autoUpdate" and "_DisplayRealValue"; an override calls the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    ControllerEvent& OnCurrencyDefinitionChange() { return _onCurrencyDefinitionChange; }
    /// Raised after each followed change (the display punch listens here).
    ControllerEvent& OnCurrencyChange() { return _onCurrencyChange; }
    Engine::Signal<CurrencyChange<int32_t>>& OnIntCurrencyChange() { return _onIntCurrencyChange; }
    Engine::Signal<CurrencyChange<double>>& OnDoubleCurrencyChange() { return _onDoubleCurrencyChange; }

protected:
    /// Registers and refreshes when auto update is on.
    void OnShow() override;
    /// LinkCurrencyPocket, refreshing the display only when asked (and the view is shown).
    void LinkCurrencyPocket(const Engine::Ptr<ACurrencyPocket<>>& pocket, bool updateValue);
    /// Unregisters.
    void OnHide() override;

    bool _autoUpdate = true;
    bool m_DisplayRealValue = false;
    Engine::Ptr<ABaseCurrencyDefinition> _currencyDefinition;

private:
    template <class T> bool TryRegister(const Engine::Ptr<ACurrencyPocket<>>& pocket);
    template <class T> void Unregister(const Engine::Ptr<ACurrencyPocket<>>& pocket);
    template <class T> void FollowChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change);

    Engine::Weak<CurrencyDisplay> _display;
    Engine::Ptr<ACurrencyPocket<>> _currencyPocket;
    ControllerEvent _onCurrencyDefinitionChange;
    ControllerEvent _onCurrencyChange;
    Engine::Signal<CurrencyChange<int32_t>> _onIntCurrencyChange;
    Engine::Signal<CurrencyChange<double>> _onDoubleCurrencyChange;
};

} // namespace Vesk::CurrencySystem::View
