/*
 * Keeps a currency display in step with a pocket by listening to one of the pocket's two change
 * signals. Linking, showing and the flag setters all go through TryRegisterCallbacks, which holds
 * the conditions for listening, and hiding or relinking goes through UnregisterCallbacks. A change
 * then runs through the typed handler into FollowChange, which updates the display before raising
 * this controller's own events. Pockets come in int and double forms, so the typed helpers find
 * the right one by a cast.
 */
#include "currency/displays/ACurrencyController.h"

#include "currency/displays/CurrencyDisplay.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/GameObject.h"

namespace Vesk::CurrencySystem::View
{

namespace
{
// Naming the exact member type lets the cast below choose between the two overloads of
// OnCurrencyDisplayValueChange.
template <class T> using ChangeHandler = void (ACurrencyController::*)(ACurrencyPocket<T>*, const CurrencyChange<T>&);
// Adding and removing both build their callback here, so a removal names the same controller and
// method as the listener that was added.
template <class T> typename ACurrencyPocket<T>::ChangeSignal::Callback HandlerOf(ACurrencyController* controller)
{
    return ACurrencyPocket<T>::ChangeSignal::Callback::Bind(
        controller, static_cast<ChangeHandler<T>>(&ACurrencyController::OnCurrencyDisplayValueChange));
}
} // namespace

ACurrencyController::~ACurrencyController()
{
    // A pocket is shared and can outlive the controller, and its signals hold a callback bound to
    // this raw pointer, so the callback has to go before the object does.
    Unregister<int32_t>(_currencyPocket);
    Unregister<double>(_currencyPocket);
}

void ACurrencyController::SetAutoUpdate(bool autoUpdate)
{
    // Stored first because TryRegisterCallbacks reads the flag and would refuse while it is still
    // false.
    _autoUpdate = autoUpdate;
    if (autoUpdate)
        TryRegisterCallbacks();
    else
        UnregisterCallbacks();
}

void ACurrencyController::SetDisplayRealValue(bool displayRealValue)
{
    if (displayRealValue == m_DisplayRealValue)
        return;
    // The old listener must go before registering again, or both signals would feed the display.
    UnregisterCallbacks();
    m_DisplayRealValue = displayRealValue;
    // A refresh is needed only when listening resumed; with auto update on, a hidden controller
    // catches up in OnShow.
    if (TryRegisterCallbacks())
        UpdateValue();
}

void ACurrencyController::CurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    SetCurrencyDefinition(definition);
}

void ACurrencyController::SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    _currencyDefinition = definition;
    _onCurrencyDefinitionChange.Dispatch(this);
}

void ACurrencyController::LinkCurrencyPocket(const Engine::Ptr<ACurrencyPocket<>>& pocket)
{
    LinkCurrencyPocket(pocket, true);
}

void ACurrencyController::LinkCurrencyPocket(const Engine::Ptr<ACurrencyPocket<>>& pocket, bool updateValue)
{
    // Must run while _currencyPocket is still the old pocket; after the assignment the old one
    // could no longer be reached and would go on calling this controller.
    UnregisterCallbacks();
    _currencyPocket = pocket;
    TryRegisterCallbacks();
    if (updateValue && IsVisible())
        UpdateValue();
}

Engine::Ptr<CurrencyDisplay> ACurrencyController::GetCurrencyDisplay()
{
    // Kept once found; looked up again while missing, since the display may be added after the controller.
    Engine::Ptr<CurrencyDisplay> display = _display.lock();
    if (!display)
    {
        display = GetComponent<CurrencyDisplay>();
        _display = display;
    }
    return Engine::IsAlive(display) ? display : nullptr;
}

void ACurrencyController::UpdateValue()
{
    const Engine::Ptr<CurrencyDisplay> display = GetCurrencyDisplay();
    if (!_currencyPocket || !display)
        return;
    // Both branches give an amount object, and the same flag picks the signal in TryRegister, so a
    // refresh and a followed change show the same kind of value.
    display->SetAmount(m_DisplayRealValue ? _currencyPocket->CurrencyAmount()
                                          : _currencyPocket->DisplayCurrencyAmount());
}

bool ACurrencyController::TryRegisterCallbacks()
{
    // The currency is only a condition here; the pocket alone decides which signal is used.
    if (!_currencyPocket || !_currencyDefinition || !IsVisible() || !_autoUpdate)
        return false;
    // A double pocket fails the int cast, so the second call registers it; an int pocket stops at
    // the first. A pocket of neither type gives false.
    return TryRegister<int32_t>(_currencyPocket) || TryRegister<double>(_currencyPocket);
}

void ACurrencyController::UnregisterCallbacks()
{
    // The cast fails for the type the pocket does not have, so at most one of these calls does
    // anything; with no pocket neither does.
    Unregister<int32_t>(_currencyPocket);
    Unregister<double>(_currencyPocket);
}

void ACurrencyController::OnCurrencyDisplayValueChange(ACurrencyPocket<int32_t>* pocket,
                                                       const CurrencyChange<int32_t>& change)
{
    FollowChange<int32_t>(pocket, change);
}

void ACurrencyController::OnCurrencyDisplayValueChange(ACurrencyPocket<double>* pocket,
                                                       const CurrencyChange<double>& change)
{
    FollowChange<double>(pocket, change);
}

void ACurrencyController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ParentViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_autoUpdate", _autoUpdate);
    context.Read(fields, "_DisplayRealValue", m_DisplayRealValue);
}

void ACurrencyController::OnShow()
{
    ParentViewBehaviour::OnShow();
    // With auto update off, showing the view leaves the display's amount as it is.
    if (!_autoUpdate)
        return;
    TryRegisterCallbacks();
    UpdateValue();
}

void ACurrencyController::OnHide()
{
    ParentViewBehaviour::OnHide();
    UnregisterCallbacks();
}

template <class T> bool ACurrencyController::TryRegister(const Engine::Ptr<ACurrencyPocket<>>& pocket)
{
    auto typed = std::dynamic_pointer_cast<ACurrencyPocket<T>>(pocket);
    if (!typed)
        return false;
    auto& signal = m_DisplayRealValue ? typed->SignalOnCurrencyChange() : typed->SignalOnCurrencyDisplayValueChange();
    signal.AddListener(HandlerOf<T>(this));
    return true;
}

template <class T> void ACurrencyController::Unregister(const Engine::Ptr<ACurrencyPocket<>>& pocket)
{
    auto typed = std::dynamic_pointer_cast<ACurrencyPocket<T>>(pocket);
    if (!typed)
        return;
    // Removed from both signals, so it does not matter what m_DisplayRealValue was when the
    // listener was added.
    typed->SignalOnCurrencyChange().RemoveListener(HandlerOf<T>(this));
    typed->SignalOnCurrencyDisplayValueChange().RemoveListener(HandlerOf<T>(this));
}

// Suppose the real value rises to 120 while the display value is still 100: in real mode the
// change carries 100, so 120 is read from the pocket. In display mode the carried value is used
// directly. The events are raised even when there is no display, the typed one first and the
// general one last.
template <class T> void ACurrencyController::FollowChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change)
{
    // The real-change signal carries the display value of that moment, not the new real value.
    if (const Engine::Ptr<CurrencyDisplay> display = GetCurrencyDisplay())
        display->SetAmount<T>(m_DisplayRealValue && pocket != nullptr ? pocket->Value() : change.CurrentValue);
    if constexpr (std::is_same_v<T, int32_t>)
        _onIntCurrencyChange.Dispatch(change);
    else
        _onDoubleCurrencyChange.Dispatch(change);
    _onCurrencyChange.Dispatch(this);
}

} // namespace Vesk::CurrencySystem::View
