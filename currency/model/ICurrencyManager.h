#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/IService.h"
#include "currency/model/CurrencyExtensionMethods.h"
#include "currency/model/Wallet.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::CurrencySystem
{

class CurrencyDataStorage;

/// The service through which the game reads and changes balances. Balance operations forward to the global wallet
/// (the templates below); the checks over several amounts, the checked spending and the custom wallets are the
/// manager's own. Registered only once its file is loaded.
class ICurrencyManager : public Core::IService
{
public:
    using DefinitionPtr = Engine::Ptr<ABaseCurrencyDefinition>;
    using DirtyFlag = Saving::Dirty::DirtyFlag;
    using AmountList = CurrencyExtensionMethods::AmountList;
    template <class T> using TypedList = CurrencyExtensionMethods::TypedList<T>;

    /// The global wallet's change signal, or none before the wallet exists.
    virtual Wallet::ChangeSignal* SignalOnCurrencyChange() = 0;
    /// The global wallet's display-change signal (requires the wallet).
    virtual Wallet::ChangeSignal& SignalOnCurrencyDisplayValueChange() = 0;
    /// The currencies the global wallet makes pockets for at load, in order.
    virtual const std::vector<DefinitionPtr>& CurrencyDefinitions() const = 0;
    /// The storage of the currency file.
    virtual Engine::Ptr<CurrencyDataStorage> GetCurrencyDataStorage() const = 0;

    /// Every amount is held, checked in order (an empty list is).
    virtual bool HasEnoughCurrency(const AmountList& amounts) = 0;
    /// The amounts added up per currency first, then every total checked: two costs of 60 fail against 100.
    virtual bool HasEnoughCurrencyTotal(const AmountList& amounts) = 0;
    /// Spends the amount only when it is held (a negative cost never is); answers the check.
    virtual bool TrySpendCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag) = 0;
    /// Spends every amount only when the totals per currency are held; answers the check.
    virtual bool TrySpendCurrency(const AmountList& amounts, DirtyFlag flag) = 0;

    /// Custom wallets kept in the same file ("Called when CurrencyManager is not yet initialized" before loading).
    virtual bool ContainsCustomWallet(const std::string& walletID) = 0;
    virtual Engine::Ptr<Wallet> GetOrCreateCustomWallet(const std::string& walletID) = 0;
    virtual bool TryGetCustomWallet(const std::string& walletID, Engine::Ptr<Wallet>& wallet) = 0;
    virtual bool DeleteWalletEntry(const std::string& walletID, bool disposeWallet) = 0;

    // ---- Forwarded to the global wallet ----
    bool CanHoldCurrency(const DefinitionPtr& definition) { return Global().CanHoldCurrency(definition); }
    Engine::Ptr<ACurrencyPocket<>> GetCurrencyPocket(const DefinitionPtr& definition)
    {
        return Global().GetCurrencyPocket(definition);
    }
    template <class T> Engine::Ptr<ACurrencyPocket<T>> GetCurrencyPocket(const DefinitionPtr& definition)
    {
        return Global().GetCurrencyPocket<T>(definition);
    }
    const std::vector<Engine::Ptr<ACurrencyPocket<>>>& GetCurrencyPockets() { return Global().GetCurrencyPockets(); }
    template <class P> bool TryGetCurrencyPocket(const DefinitionPtr& definition, P& pocket)
    {
        return Global().TryGetCurrencyPocket(definition, pocket);
    }
    bool HasEnoughCurrency(const ICurrencyAmount<>* amount) { return Global().HasEnoughCurrency(amount); }
    template <class T> bool HasEnoughCurrency(const ICurrencyAmount<T>& amount)
    {
        return Global().HasEnoughCurrency(amount);
    }
    template <class T> bool HasEnoughCurrency(const TypedList<T>& amounts)
    {
        return Global().HasEnoughCurrency(amounts);
    }
    template <class T> bool HasEnoughCurrency(const DefinitionPtr& definition, T minAmount)
    {
        return Global().HasEnoughCurrency<T>(definition, minAmount);
    }
    bool HasEnoughCurrencyDisplayValue(const ICurrencyAmount<>* amount)
    {
        return Global().HasEnoughCurrencyDisplayValue(amount);
    }
    template <class T> bool HasEnoughCurrencyDisplayValue(const ICurrencyAmount<T>& amount)
    {
        return Global().HasEnoughCurrencyDisplayValue(amount);
    }
    template <class T> bool HasEnoughCurrencyDisplayValue(const TypedList<T>& amounts)
    {
        return Global().HasEnoughCurrencyDisplayValue(amounts);
    }
    template <class T> bool HasEnoughCurrencyDisplayValue(const DefinitionPtr& definition, T minAmount)
    {
        return Global().HasEnoughCurrencyDisplayValue<T>(definition, minAmount);
    }
    template <class... A> decltype(auto) SetCurrencySilent(A&&... args)
    {
        return Global().SetCurrencySilent(std::forward<A>(args)...);
    }
    template <class... A> decltype(auto) SetCurrency(A&&... args)
    {
        return Global().SetCurrency(std::forward<A>(args)...);
    }
    template <class... A> decltype(auto) AddCurrencySilent(A&&... args)
    {
        return Global().AddCurrencySilent(std::forward<A>(args)...);
    }
    template <class... A> decltype(auto) AddCurrency(A&&... args)
    {
        return Global().AddCurrency(std::forward<A>(args)...);
    }
    template <class... A> decltype(auto) SpendCurrencySilent(A&&... args)
    {
        return Global().SpendCurrencySilent(std::forward<A>(args)...);
    }
    template <class... A> decltype(auto) SpendCurrency(A&&... args)
    {
        return Global().SpendCurrency(std::forward<A>(args)...);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SetCurrencySilent(const DefinitionPtr& definition, T amount, DirtyFlag flag)
    {
        return Global().SetCurrencySilent<T>(definition, amount, flag);
    }
    template <class T> bool SetCurrency(const DefinitionPtr& definition, T amount, DirtyFlag flag)
    {
        return Global().SetCurrency<T>(definition, amount, flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> AddCurrencySilent(const DefinitionPtr& definition, T amount, DirtyFlag flag)
    {
        return Global().AddCurrencySilent<T>(definition, amount, flag);
    }
    template <class T> bool AddCurrency(const DefinitionPtr& definition, T amount, DirtyFlag flag)
    {
        return Global().AddCurrency<T>(definition, amount, flag);
    }
    template <class T>
    CurrencyPocketChangeEntry<T> SpendCurrencySilent(const DefinitionPtr& definition, T amount, DirtyFlag flag)
    {
        return Global().SpendCurrencySilent<T>(definition, amount, flag);
    }
    template <class T> bool SpendCurrency(const DefinitionPtr& definition, T amount, DirtyFlag flag)
    {
        return Global().SpendCurrency<T>(definition, amount, flag);
    }
    template <class T> void SetCurrencyDisplayValue(const DefinitionPtr& definition, T amount)
    {
        Global().SetCurrencyDisplayValue<T>(definition, amount);
    }
    template <class T> void AddToCurrencyDisplayValue(const DefinitionPtr& definition, T amount)
    {
        Global().AddToCurrencyDisplayValue<T>(definition, amount);
    }
    template <class T> void SubtractFromCurrencyDisplayValue(const DefinitionPtr& definition, T amount)
    {
        Global().SubtractFromCurrencyDisplayValue<T>(definition, amount);
    }
    template <class T> void SubtractFromCurrencyDisplayValueWithoutAnimation(const DefinitionPtr& definition, T amount)
    {
        Global().SubtractFromCurrencyDisplayValueWithoutAnimation<T>(definition, amount);
    }
    /// The wallet's AddCurrencySilent with a callback per entry.
    template <class T>
    void AddCurrencySilentCallback(const TypedList<T>& amounts,
                                   const std::function<void(CurrencyPocketChangeEntry<T>)>& changeCallback,
                                   DirtyFlag flag)
    {
        Global().AddCurrencySilent<T>(amounts, changeCallback, flag);
    }
    /// TrySpendCurrency of typed amounts.
    template <class T> bool TrySpendCurrency(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return TrySpendCurrency(static_cast<const ICurrencyAmount<>&>(amount), flag);
    }
    template <class T> bool TrySpendCurrency(const TypedList<T>& amounts, DirtyFlag flag)
    {
        return TrySpendCurrency(AmountList(amounts.begin(), amounts.end()), flag);
    }

protected:
    /// The global wallet; InvalidOperationException before it exists.
    virtual Wallet& Global() = 0;
};

} // namespace Vesk::CurrencySystem
