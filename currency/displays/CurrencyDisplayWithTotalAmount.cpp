/*
 * Joins a cost with the wallet's total of the same currency and keeps both the text and an
 * affordability toggle current. UpdateText and UpdateVisual fetch the total through GetTotalAmount
 * and pass it on; a null total means no definition, manager or pocket was found. While shown, the
 * display listens to both the real and the display value signal of the manager, and OnGlobalChange
 * lets through just the kind and currency it shows. The manager it subscribed to is remembered
 * weakly, so that StopListening detaches from that same one.
 */
#include "currency/displays/CurrencyDisplayWithTotalAmount.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "presentation/localization/LocalizeStringEventExtensions.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::CurrencySystem::View
{

namespace
{
using WalletHandler = void (CurrencyDisplayWithTotalAmount::*)(ACurrencyPocket<>*, const ICurrencyChange*);
Wallet::ChangeSignal::Callback Handler(CurrencyDisplayWithTotalAmount* display, WalletHandler method)
{
    return Wallet::ChangeSignal::Callback::Bind(display, method);
}

// The pointer starts out null and the lookup's result is not used, so callers test the pointer for
// a missing service.
Engine::Ptr<ICurrencyManager> CurrencyManager()
{
    Engine::Ptr<ICurrencyManager> manager;
    Core::GlobalManager::AGame::TryGetService<ICurrencyManager>(manager);
    return manager;
}
} // namespace

// The handlers are bound to this object's plain pointer, so they have to be off the signals before
// it goes away.
CurrencyDisplayWithTotalAmount::~CurrencyDisplayWithTotalAmount() { StopListening(); }

void CurrencyDisplayWithTotalAmount::UpdateText() { UpdateTextWithTotal(GetTotalAmount()); }

void CurrencyDisplayWithTotalAmount::UpdateVisual()
{
    CurrencyDisplay::UpdateVisual();
    UpdateAmountCheckToggle(GetTotalAmount());
}

void CurrencyDisplayWithTotalAmount::UpdateTextWithTotal(const AmountPtr& totalAmount)
{
    if (!totalAmount || !m_ShowTotalAmount)
    {
        // SetValueText adds the prefix and suffix itself, so it gets the bare number here.
        SetValueText(FormatValue(m_CurrentAmount));
        UpdateAmountCheckToggle(totalAmount);
        return;
    }
    // Each number carries its own prefix and suffix: with prefix "$", amount 50 and total 120, the
    // label reads "$50/$120" for FirstCurrent and "$120/$50" for FirstTotal. The label is set
    // directly below, because SetValueText would wrap the joined text in them once more.
    const std::string currentText = FormattedPrefix() + FormatValue(m_CurrentAmount) + FormattedSuffix();
    const std::string totalText = FormattedPrefix() + FormatValue(totalAmount) + FormattedSuffix();
    switch (m_TotalAmountOrder)
    {
    case CurrencyDisplayTotalAmountOrder::FirstCurrent:
        SetLabelText(m_ValueText, currentText + "/" + totalText);
        break;
    case CurrencyDisplayTotalAmountOrder::FirstTotal:
        SetLabelText(m_ValueText, totalText + "/" + currentText);
        break;
    default:
        // Thrown before the localized text and the toggle are touched, so both keep their earlier
        // state.
        throw Engine::ArgumentOutOfRangeException("_TotalAmountOrder");
    }
    // The localized text gets the two numbers apart, whatever the order, and its own wording
    // decides how they are arranged.
    SetValueAndTotalParameters(currentText, totalText);
    UpdateAmountCheckToggle(totalAmount);
}

// Looks the pocket up anew on each call, so the result follows a changed currency or a manager
// that became available later.
CurrencyDisplay::AmountPtr CurrencyDisplayWithTotalAmount::GetTotalAmount() const
{
    const Engine::Ptr<ABaseCurrencyDefinition> definition = CurrencyDefinition();
    if (!Engine::IsAlive(definition))
        return nullptr;
    const Engine::Ptr<ICurrencyManager> manager = CurrencyManager();
    Engine::Ptr<ACurrencyPocket<>> pocket;
    if (!manager || !manager->TryGetCurrencyPocket(definition, pocket) || !pocket)
        return nullptr;
    return m_UseGlobalDisplayValue ? pocket->DisplayCurrencyAmount() : pocket->CurrencyAmount();
}

void CurrencyDisplayWithTotalAmount::SetShowTotalAmount(bool show)
{
    UpdateVisual();
    m_ShowTotalAmount = show;
}

void CurrencyDisplayWithTotalAmount::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    CurrencyDisplay::ReadFields(fields, context);
    context.Read(fields, "_ShowTotalAmount", m_ShowTotalAmount);
    // Read into a local so that a bad number cannot reach the switch in UpdateTextWithTotal: a
    // value of 2 is reported and the order set before stays.
    CurrencyDisplayTotalAmountOrder order = m_TotalAmountOrder;
    if (context.Read(fields, "_TotalAmountOrder", order))
    {
        if (order == CurrencyDisplayTotalAmountOrder::FirstTotal ||
            order == CurrencyDisplayTotalAmountOrder::FirstCurrent)
            m_TotalAmountOrder = order;
        else
            context.NonFatalError("_TotalAmountOrder", "is neither FirstTotal (0) nor FirstCurrent (1)");
    }
    context.Read(fields, "_UseGlobalDisplayValue", m_UseGlobalDisplayValue);
}

void CurrencyDisplayWithTotalAmount::OnShow()
{
    CurrencyDisplay::OnShow();
    // Drops an earlier subscription first, so that a second show without a hide does not leave
    // each handler registered twice.
    StopListening();
    const Engine::Ptr<ICurrencyManager> manager = CurrencyManager();
    if (!manager)
        return;
    // Without a real value signal neither handler is added and no manager is remembered, which
    // leaves StopListening nothing to undo.
    if (Wallet::ChangeSignal* realSignal = manager->SignalOnCurrencyChange())
    {
        realSignal->AddListener(Handler(this, &CurrencyDisplayWithTotalAmount::OnRealValueChange));
        manager->SignalOnCurrencyDisplayValueChange().AddListener(
            Handler(this, &CurrencyDisplayWithTotalAmount::OnDisplayValueChange));
        _listenedManager = manager;
    }
}

void CurrencyDisplayWithTotalAmount::OnHide()
{
    CurrencyDisplay::OnHide();
    StopListening();
}

// Does nothing without a live toggle and currency. An equal total is enough: 50 against a cost of
// 50 switches on, 49 switches off.
void CurrencyDisplayWithTotalAmount::UpdateAmountCheckToggle(const AmountPtr& totalAmount)
{
    const Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle = m_AmountCheckToggle.lock();
    if (!Engine::IsAlive(toggle) || !Engine::IsAlive(CurrencyDefinition()))
        return;
    // No total (no manager or pocket yet): the player cannot be shown to have it.
    toggle->SetState(totalAmount && totalAmount->CompareTo(m_CurrentAmount.get()) >= 0);
}

void CurrencyDisplayWithTotalAmount::OnRealValueChange(ACurrencyPocket<>* pocket, const ICurrencyChange* change)
{
    static_cast<void>(change);
    OnGlobalChange(pocket, false);
}

void CurrencyDisplayWithTotalAmount::OnDisplayValueChange(ACurrencyPocket<>* pocket, const ICurrencyChange* change)
{
    static_cast<void>(change);
    OnGlobalChange(pocket, true);
}

void CurrencyDisplayWithTotalAmount::OnGlobalChange(ACurrencyPocket<>* pocket, bool displayValue)
{
    // Both signals are subscribed all the time and filtered here, so switching
    // `m_UseGlobalDisplayValue` while shown takes effect without subscribing again.
    if (displayValue != m_UseGlobalDisplayValue || pocket == nullptr)
        return;
    const Engine::Ptr<ABaseCurrencyDefinition> definition = CurrencyDefinition();
    if (!Engine::IsAlive(definition) || pocket->Definition() != definition)
        return;
    UpdateText();
}

// Can be called at any time, also twice: the remembered manager is cleared first, and a missing or
// destroyed one ends the call.
void CurrencyDisplayWithTotalAmount::StopListening()
{
    const Engine::Ptr<ICurrencyManager> manager = _listenedManager.lock();
    _listenedManager.reset();
    if (!manager)
        return;
    if (Wallet::ChangeSignal* realSignal = manager->SignalOnCurrencyChange())
    {
        realSignal->RemoveListener(Handler(this, &CurrencyDisplayWithTotalAmount::OnRealValueChange));
        manager->SignalOnCurrencyDisplayValueChange().RemoveListener(
            Handler(this, &CurrencyDisplayWithTotalAmount::OnDisplayValueChange));
    }
}

} // namespace Vesk::CurrencySystem::View
