#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "currency/model/ACurrencyPocket.h"
#include "currency/model/CurrencyDefinitionWithStartAmount.h"
#include "currency/model/CurrencyPocketDouble.h"
#include "currency/model/CurrencyPocketInt.h"
#include "currency/model/ICurrencyAnimatedChangeHandler.h"
#include "currency/model/IWalletData.h"
#include "currency/model/SaveObjectLink.h"
#include "data/saving/dirty/DirtyFlag.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/diagnostics/Log.h"
#include "platform/signals/Signal.h"

namespace Vesk::CurrencySystem
{

namespace Detail
{
template <class D> struct IsDefinitionPtr : std::false_type
{
};
template <class D>
struct IsDefinitionPtr<Engine::Ptr<D>> : std::bool_constant<std::is_base_of_v<ABaseCurrencyDefinition, D>>
{
};
} // namespace Detail

/// A set of pockets, one per currency, found by the currency's UniqueID. Every operation becomes a pocket operation,
/// marks the save object with the caller's urgency, and is told on the wallet's signals; animated changes of its
/// pockets are relayed to the handlers registered on the wallet (the wallet is each pocket's first handler).
/// Spending never checks the balance (the manager's TrySpendCurrency does) but refuses negative costs, which would
/// add currency. Main thread only. Handlers are not owned: each unregisters before it goes.
class Wallet : public Engine::Object,
               public ICurrencyAnimatedChangeHandler<int32_t>,
               public ICurrencyAnimatedChangeHandler<double>
{
public:
    using DefinitionPtr = Engine::Ptr<ABaseCurrencyDefinition>;
    using PocketPtr = Engine::Ptr<ACurrencyPocket<>>;
    using SaveObjectRef = Engine::Weak<Saving::Dirty::ISaveObjectDirty>;
    using DirtyFlag = Saving::Dirty::DirtyFlag;
    /// (pocket, change) of any pocket of the wallet.
    using ChangeSignal = Engine::Signal<ACurrencyPocket<>*, const ICurrencyChange*>;
    /// (wallet, pocket) after a pocket was added.
    using PocketCreatedSignal = Engine::Signal<Wallet*, ACurrencyPocket<>*>;
    /// (pocket, newlyCreated) when a pocket is added.
    using PocketInitializedEvent = Engine::Signal<const PocketPtr&, bool>;
    template <class T> using AmountList = std::vector<Engine::Ptr<CurrencyAmount<T>>>;
    template <class T> using Entry = CurrencyPocketChangeEntry<T>;
    /// What the balance operations take as the currency: a Ptr to a currency definition of any class, or nullptr.
    template <class D>
    static constexpr bool IsDefinitionRef = std::is_same_v<D, std::nullptr_t> || Detail::IsDefinitionPtr<D>::value;

    /// No pockets yet.
    Wallet(std::string walletID, Engine::Ptr<IWalletData> walletData, SaveObjectRef saveObjectDirty,
           bool autoCreatePockets);
    /// Creates (AutoCreatePockets on) a pocket for each currency, in order.
    Wallet(std::string walletID, Engine::Ptr<IWalletData> walletData, SaveObjectRef saveObjectDirty,
           const std::vector<DefinitionPtr>& currencyDefinitions);
    /// The same; a pocket that is made new starts at the paired start amount.
    Wallet(std::string walletID, Engine::Ptr<IWalletData> walletData, SaveObjectRef saveObjectDirty,
           const std::vector<Engine::Ptr<ACurrencyDefinitionWithStartAmount>>& currencyDefinitionsWithStartAmounts);
    ~Wallet() override;

    Wallet(const Wallet&) = delete;
    Wallet& operator=(const Wallet&) = delete;

    const std::string& WalletID() const { return _walletID; }
    /// Asking for a currency without a pocket creates the pocket.
    bool AutoCreatePockets = false;
    /// The save object marked dirty (may be missing).
    const SaveObjectRef& SaveObject() const { return _saveObjectDirty.Reference(); }
    /// Callbacks (pocket, newlyCreated) run when a pocket is added.
    PocketInitializedEvent& OnPocketInitializedEvent() { return _onPocketInitializedEvent; }
    /// Signals, created on first use (nothing is raised on one nobody asked for).
    ChangeSignal& SignalOnCurrencyChange();
    ChangeSignal& SignalOnCurrencyDisplayValueChange();
    PocketCreatedSignal& SignalOnPocketCreated();

    // ---- Pockets ----
    void LoadOrCreateCurrencyPockets(const std::vector<DefinitionPtr>& definitions);
    void LoadOrCreateCurrencyPockets(const std::vector<Engine::Ptr<ACurrencyDefinitionWithStartAmount>>& definitions);
    /// The pocket of the currency, created when missing.
    PocketPtr LoadOrCreateCurrencyPocket(const DefinitionPtr& definition);
    /// True when the pocket had to be created (then it starts at the start amount).
    bool LoadOrCreateCurrencyPocket(const Engine::Ptr<ACurrencyDefinitionWithStartAmount>& definition);
    /// The pocket (created with AutoCreatePockets), or none with an error log for a missing currency or id.
    PocketPtr GetCurrencyPocket(const DefinitionPtr& definition);
    template <class T> Engine::Ptr<ACurrencyPocket<T>> GetCurrencyPocket(const DefinitionPtr& definition)
    {
        if (definition)
            if (const PocketSlot* slot = FindSlot(*definition))
                return slot->Typed<T>();
        return std::dynamic_pointer_cast<ACurrencyPocket<T>>(GetCurrencyPocket(definition));
    }
    bool TryGetCurrencyPocket(const DefinitionPtr& definition, PocketPtr& pocket);
    template <class T>
    bool TryGetCurrencyPocket(const DefinitionPtr& definition, Engine::Ptr<ACurrencyPocket<T>>& pocket)
    {
        pocket = GetCurrencyPocket<T>(definition);
        return pocket != nullptr;
    }
    bool CanHoldCurrency(const DefinitionPtr& definition) { return GetCurrencyPocket(definition) != nullptr; }
    /// The pocket exists already (never creates).
    bool ContainsPocketForCurrency(const DefinitionPtr& definition) const;
    /// The pockets in the order they were added.
    const std::vector<PocketPtr>& CurrencyPockets() const { return _pocketsInOrder; }
    const std::vector<PocketPtr>& GetCurrencyPockets() const { return _pocketsInOrder; }

    // ---- Balance operations (typed core forms) ----
    // The definition may be a Ptr to any definition class: a typed one is used as it is, since converting it to
    // DefinitionPtr would take and drop a reference on every operation.
    /// Real value += amount; marks dirty; the display value stays behind until the entry is applied or animated.
    template <class T, class D>
    requires IsDefinitionRef<D>
    Entry<T> AddCurrencySilent(const D& definition, T amount, DirtyFlag flag)
    {
        return Change<T>(definition, flag, [amount](ACurrencyPocket<T>& pocket) { return pocket.Add(amount); });
    }
    /// Real value -= amount (a negative amount is refused with an error log and an invalid entry).
    template <class T, class D>
    requires IsDefinitionRef<D>
    Entry<T> SpendCurrencySilent(const D& definition, T amount, DirtyFlag flag)
    {
        if (IsNegative(amount))
        {
            LogNegativeCost(RawDefinition(definition), Utils::GenericCurrencyUtility<>::FormatNumber<T>(amount, false));
            return Entry<T>::GetInvalid();
        }
        return Change<T>(definition, flag, [amount](ACurrencyPocket<T>& pocket) { return pocket.Subtract(amount); });
    }
    /// Real value := amount.
    template <class T, class D>
    requires IsDefinitionRef<D>
    Entry<T> SetCurrencySilent(const D& definition, T amount, DirtyFlag flag)
    {
        return Change<T>(definition, flag, [amount](ACurrencyPocket<T>& pocket) { return pocket.Set(amount); });
    }
    /// The silent forms, then the display value follows; true when a pocket took the change.
    template <class T, class D>
    requires IsDefinitionRef<D>
    bool AddCurrency(const D& definition, T amount, DirtyFlag flag)
    {
        return ChangeAndApply<T>(
            definition, flag, [amount](ACurrencyPocket<T>& pocket) { return pocket.Add(amount); },
            [amount](PlainPocket<T>& pocket, const Saving::ASaveObject* held) {
                return pocket.StoreAddedHeld(amount, held);
            });
    }
    template <class T, class D>
    requires IsDefinitionRef<D>
    bool SpendCurrency(const D& definition, T amount, DirtyFlag flag)
    {
        if (IsNegative(amount))
        {
            LogNegativeCost(RawDefinition(definition), Utils::GenericCurrencyUtility<>::FormatNumber<T>(amount, false));
            return false;
        }
        return ChangeAndApply<T>(
            definition, flag, [amount](ACurrencyPocket<T>& pocket) { return pocket.Subtract(amount); },
            [amount](PlainPocket<T>& pocket, const Saving::ASaveObject* held) {
                return pocket.StoreSubtractedHeld(amount, held);
            });
    }
    template <class T, class D>
    requires IsDefinitionRef<D>
    bool SetCurrency(const D& definition, T amount, DirtyFlag flag)
    {
        return ChangeAndApply<T>(
            definition, flag, [amount](ACurrencyPocket<T>& pocket) { return pocket.Set(amount); },
            [amount](PlainPocket<T>& pocket, const Saving::ASaveObject* held) {
                return pocket.StoreSetHeld(amount, held);
            });
    }
    /// No real change, no signal, no dirty flag: applying the entry raises only the display value.
    template <class T> Entry<T> FakeAddCurrency(const DefinitionPtr& definition, T amount)
    {
        Engine::Ptr<ACurrencyPocket<T>> pocket = PocketOrLog<T>(definition);
        if (!pocket)
            return Entry<T>::GetInvalid();
        return pocket->GetFakeChangeEntry(amount, CurrencyArithmetic::Add<T>(pocket->Value(), amount));
    }

    // ---- Typed amounts ----
    template <class T> Entry<T> AddCurrencySilent(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return AddCurrencySilent<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T> Entry<T> SpendCurrencySilent(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return SpendCurrencySilent<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T> Entry<T> SetCurrencySilent(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return SetCurrencySilent<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T> bool AddCurrency(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return AddCurrency<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    /// Nothing for a free amount.
    template <class T> bool SpendCurrency(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return !amount.IsFree() && SpendCurrency<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T> bool SetCurrency(const ICurrencyAmount<T>& amount, DirtyFlag flag)
    {
        return SetCurrency<T>(amount.CurrencyDefinition(), amount.Value(), flag);
    }
    template <class T> Entry<T> FakeAddCurrency(const ICurrencyAmount<T>& amount)
    {
        return FakeAddCurrency<T>(amount.CurrencyDefinition(), amount.Value());
    }

    // ---- Untyped amounts: int and double go to their typed forms ----
    /// None for another number type.
    Engine::Ptr<IUpdateCurrencyDisplayValue> AddCurrencySilent(const ICurrencyAmount<>& amount, DirtyFlag flag);
    /// ArgumentOutOfRangeException ("currencyAmount") for another number type.
    Engine::Ptr<IUpdateCurrencyDisplayValue> SpendCurrencySilent(const ICurrencyAmount<>& amount, DirtyFlag flag);
    Engine::Ptr<IUpdateCurrencyDisplayValue> SetCurrencySilent(const ICurrencyAmount<>& amount, DirtyFlag flag);
    /// Nothing for another number type.
    void AddCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag);
    void SpendCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag);
    bool SetCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag);
    Engine::Ptr<IUpdateCurrencyDisplayValue> FakeAddCurrency(const ICurrencyAmount<>& amount);

    // ---- Lists of typed amounts: the single form for each, in order ----
    template <class T> void AddCurrency(const AmountList<T>& amounts, DirtyFlag flag)
    {
        for (const auto& amount : amounts)
            if (amount)
                AddCurrency<T>(*amount, flag);
    }
    template <class T> void SpendCurrency(const AmountList<T>& amounts, DirtyFlag flag)
    {
        for (const auto& amount : amounts)
            if (amount)
                SpendCurrency<T>(*amount, flag);
    }
    template <class T> void SetCurrency(const AmountList<T>& amounts, DirtyFlag flag)
    {
        for (const auto& amount : amounts)
            if (amount)
                SetCurrency<T>(*amount, flag);
    }
    /// Each entry, handed to changeCallback when given.
    template <class T>
    void AddCurrencySilent(const AmountList<T>& amounts, const std::function<void(Entry<T>)>& changeCallback,
                           DirtyFlag flag)
    {
        for (const auto& amount : amounts)
            if (amount)
            {
                Entry<T> entry = AddCurrencySilent<T>(*amount, flag);
                if (changeCallback)
                    changeCallback(entry);
            }
    }
    /// Every entry appended to destList (made when missing); none for a missing or empty list.
    template <class T>
    std::shared_ptr<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>>
    AddCurrencySilent(const AmountList<T>& amounts,
                      std::shared_ptr<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>> destList, DirtyFlag flag)
    {
        return CollectEntries<T>(amounts, std::move(destList), [this, flag](const ICurrencyAmount<T>& amount) {
            return AddCurrencySilent<T>(amount, flag);
        });
    }
    template <class T>
    std::shared_ptr<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>>
    FakeAddCurrency(const AmountList<T>& amounts,
                    std::shared_ptr<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>> destList)
    {
        return CollectEntries<T>(amounts, std::move(destList),
                                 [this](const ICurrencyAmount<T>& amount) { return FakeAddCurrency<T>(amount); });
    }

    // ---- Display value only ----
    template <class T> void AddToCurrencyDisplayValue(const DefinitionPtr& definition, T amount)
    {
        if (auto pocket = PocketOrLog<T>(definition))
            pocket->AddDisplayValue(amount);
    }
    template <class T> void SubtractFromCurrencyDisplayValue(const DefinitionPtr& definition, T amount)
    {
        if (auto pocket = PocketOrLog<T>(definition))
            pocket->SubtractDisplayValue(amount);
    }
    template <class T> void SubtractFromCurrencyDisplayValueWithoutAnimation(const DefinitionPtr& definition, T amount)
    {
        if (auto pocket = PocketOrLog<T>(definition))
            pocket->SubtractDisplayValueWithoutAnimation(amount);
    }
    template <class T> void SetCurrencyDisplayValue(const DefinitionPtr& definition, T amount)
    {
        if (auto pocket = PocketOrLog<T>(definition))
            pocket->SetDisplayValue(amount);
    }

    // ---- Checks ----
    /// True for none or a free amount; false for a negative cost (logged) or a currency the wallet cannot hold.
    bool HasEnoughCurrency(const ICurrencyAmount<>* amount);
    bool HasEnoughCurrencyDisplayValue(const ICurrencyAmount<>* amount);
    template <class T> bool HasEnoughCurrency(const DefinitionPtr& definition, T minAmount)
    {
        return HasEnough<T>(definition, minAmount, false);
    }
    template <class T> bool HasEnoughCurrencyDisplayValue(const DefinitionPtr& definition, T minAmount)
    {
        return HasEnough<T>(definition, minAmount, true);
    }
    template <class T> bool HasEnoughCurrency(const ICurrencyAmount<T>& amount)
    {
        return HasEnoughCurrency<T>(amount.CurrencyDefinition(), amount.Value());
    }
    template <class T> bool HasEnoughCurrencyDisplayValue(const ICurrencyAmount<T>& amount)
    {
        return HasEnoughCurrencyDisplayValue<T>(amount.CurrencyDefinition(), amount.Value());
    }
    /// Every element passes (an empty list does), checked in order.
    template <class T> bool HasEnoughCurrency(const AmountList<T>& amounts) { return AllHeld(amounts, false); }
    template <class T> bool HasEnoughCurrencyDisplayValue(const AmountList<T>& amounts)
    {
        return AllHeld(amounts, true);
    }

    // ---- Handlers ----
    /// Appends a handler (no duplicate test).
    template <class T> void RegisterCurrencyAnimatedChangeHandler(ICurrencyAnimatedChangeHandler<T>* handler)
    {
        HandlersOf<T>().push_back(handler);
    }
    template <class T> void UnregisterCurrencyAnimatedChangeHandler(ICurrencyAnimatedChangeHandler<T>* handler)
    {
        auto& handlers = HandlersOf<T>();
        if (auto found = std::find(handlers.begin(), handlers.end(), handler); found != handlers.end())
            handlers.erase(found);
    }
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>& pocket,
                                         const CurrencyAnimatedChange<int32_t>& change) override;
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<double>& pocket,
                                         const CurrencyAnimatedChange<double>& change) override;

    // ---- Other ----
    bool ResetNegativeValuesToZero() const { return _resetNegativeValuesToZero; }
    /// On: negative balances of existing pockets become zero now (flag Manual) and those of pockets loaded later too.
    void SetResetNegativeValuesToZero(bool reset);
    /// Sets each currency of this wallet in the target (only those it lacks unless overrideValues).
    void CopyCurrenciesToWallet(const Engine::Ptr<Wallet>& targetWallet, bool overrideValues);
    /// SetToZero on every pocket (real values only, no dirty flag).
    void SetInitializedCurrenciesToZero();
    /// "Empty", or every pocket's Print separated by ", ".
    std::string PrintCurrencies() const;
    /// Drops listeners, handlers, callbacks and the pockets; forgets wallet data and save object. The pockets are not
    /// disposed.
    virtual void Dispose();

private:
    template <class T> std::vector<ICurrencyAnimatedChangeHandler<T>*>& HandlersOf()
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return _currencyIntAnimatedChangeHandlers;
        else
            return _currencyDoubleAnimatedChangeHandlers;
    }
    template <class T> static bool IsNegative(T value)
    {
        // The int comparison is the bundle's; a double goes through it for its order of NaN.
        if constexpr (std::is_same_v<T, int32_t>)
            return value < 0;
        else
            return Vesk::Utils::NumericUtils::Operator<>::CompareTo<T>(
                       value, Vesk::Utils::NumericUtils::Operator<>::Zero<T>()) < 0;
    }
    static void LogNegativeCost(const ABaseCurrencyDefinition* definition, const std::string& amount);
    static void LogNotAvailable(const ABaseCurrencyDefinition* definition);

    template <class D> static const ABaseCurrencyDefinition* RawDefinition(const D& definition)
    {
        if constexpr (std::is_same_v<D, std::nullptr_t>)
            return nullptr;
        else
            return definition.get();
    }
    template <class T> Engine::Ptr<ACurrencyPocket<T>> PocketOrLog(const DefinitionPtr& definition)
    {
        Engine::Ptr<ACurrencyPocket<T>> pocket = GetCurrencyPocket<T>(definition);
        if (!pocket)
            LogNotAvailable(definition.get());
        return pocket;
    }
    // A pocket of the map with its typed views, found once when it is added (none for the other number type).
    struct PocketSlot
    {
        PocketPtr Pocket;
        ACurrencyPocket<int32_t>* Whole = nullptr;
        ACurrencyPocket<double>* Fractional = nullptr;
        // Exactly the int or the double pocket, whose change operations are the pocket base's own: the wallet may
        // apply a change of it without building the entry.
        bool Plain = false;
        // The number type of a plain pocket (PlainKind), or none: tells a plain pocket of T by one comparison.
        uint8_t PlainOf = 0;
        // A plain pocket whose record belongs to the wallet's save object (both links are fixed once made; only a
        // Dispose forgets them, and a disposed pocket writes no record).
        bool SavesToWallet = false;
        // When the pocket's display signal was last seen to call only the wallet's forwarder: the change count of its
        // listeners then (Signal::CallsOnly's memory), NotVerified before.
        mutable uint64_t DisplayForwarderOnlyAt = Engine::BaseSignal::NotVerified;

        template <class T> ACurrencyPocket<T>* As() const
        {
            static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double>);
            if constexpr (std::is_same_v<T, int32_t>)
                return Whole;
            else
                return Fractional;
        }
        template <class T> Engine::Ptr<ACurrencyPocket<T>> Typed() const
        {
            ACurrencyPocket<T>* typed = As<T>();
            return typed != nullptr ? Engine::Ptr<ACurrencyPocket<T>>(Pocket, typed) : nullptr;
        }
    };
    using PocketMap = std::unordered_map<std::string, PocketSlot>;
    template <class T> static constexpr uint8_t PlainKind() { return std::is_same_v<T, int32_t> ? 1 : 2; }
    // The class of a plain pocket of T.
    template <class T>
    using PlainPocket = std::conditional_t<std::is_same_v<T, int32_t>, CurrencyPocketInt, CurrencyPocketDouble>;

    // Counts the balance operations under way: a Dispose from one of their listeners keeps the pockets alive until
    // the outermost ends, so that they need not hold their pocket.
    class OperationScope
    {
    public:
        // Inlined: every operation runs one, and the hot ones are already long enough for the inliner to give up.
        [[gnu::always_inline]] explicit OperationScope(Wallet& wallet) : _wallet(wallet)
        {
            ++_wallet._operationsUnderWay;
        }
        [[gnu::always_inline]] ~OperationScope() { _wallet.EndOperation(); }
        OperationScope(const OperationScope&) = delete;
        OperationScope& operator=(const OperationScope&) = delete;

    private:
        Wallet& _wallet;
    };

    // The end of an operation (OperationScope's, or the usual change's own).
    [[gnu::always_inline]] void EndOperation()
    {
        if (--_operationsUnderWay == 0) [[unlikely]]
            ReleaseDisposedPockets();
    }
    // The slot of the definition's pocket when the map has it (no log; never creates).
    [[gnu::always_inline]] const PocketSlot* FindSlot(const ABaseCurrencyDefinition& definition)
    {
        // A stamp belongs to one definition and one value of its id: the same stamp, the same id.
        if (definition.UniqueIDStamp() == _lastFoundStamp) [[likely]]
            return &_lastFound->second;
        return FindSlotByID(definition, definition.UniqueID());
    }
    const PocketSlot* FindSlotByID(const ABaseCurrencyDefinition& definition, const std::string& id);
    void ReleaseDisposedPockets();

    // The pocket of T for an operation, or none (logged as not available); plain tells it is a plain pocket of the
    // map. A pocket the map does not hold (one just made whose creation listeners disposed the wallet) is kept
    // alive by held.
    template <class T, class D>
    [[gnu::always_inline]] ACurrencyPocket<T>*
    OperationPocket(const D& definition, Engine::Ptr<ACurrencyPocket<T>>& held, bool& plain, bool& savesToWallet)
    {
        if (const ABaseCurrencyDefinition* raw = RawDefinition(definition))
            if (const PocketSlot* slot = FindSlot(*raw))
            {
                ACurrencyPocket<T>* pocket = slot->As<T>();
                if (pocket == nullptr) [[unlikely]]
                    LogNotAvailable(raw);
                plain = slot->Plain;
                savesToWallet = slot->SavesToWallet;
                return pocket;
            }
        savesToWallet = false;
        return PocketNotInMap<T>(definition, held, plain);
    }
    template <class T, class D>
    [[gnu::always_inline]] ACurrencyPocket<T>* OperationPocket(const D& definition,
                                                               Engine::Ptr<ACurrencyPocket<T>>& held, bool& plain)
    {
        bool savesToWallet = false;
        return OperationPocket<T>(definition, held, plain, savesToWallet);
    }
    // The pocket the map lacks: created (with AutoCreatePockets) or none, logged.
    template <class T, class D>
    [[gnu::noinline]] ACurrencyPocket<T>* PocketNotInMap(const D& definition, Engine::Ptr<ACurrencyPocket<T>>& held,
                                                         bool& plain)
    {
        held = PocketOrLog<T>(DefinitionPtr(definition));
        plain = false;
        return held.get();
    }
    template <class T, class D, class Operation> Entry<T> Change(const D& definition, DirtyFlag flag, Operation op)
    {
        const OperationScope scope(*this);
        Engine::Ptr<ACurrencyPocket<T>> held;
        bool plain = false;
        ACurrencyPocket<T>* pocket = OperationPocket<T>(definition, held, plain);
        if (pocket == nullptr)
            return Entry<T>::GetInvalid();
        Entry<T> entry = op(*pocket);
        _saveObjectDirty.SetDirty(flag);
        return entry;
    }
    // Change, then the entry applied to the display value. A plain pocket's change is applied without the entry,
    // which would only take and drop a reference to the pocket: the same steps in the same order.
    template <class T, class D, class Operation, class StoreHalf>
    bool ChangeAndApply(const D& definition, DirtyFlag flag, Operation op, StoreHalf store)
    {
        // The usual case first: a plain pocket of T in the map, needing no reference to hold it.
        if (const PocketSlot* slot = PlainSlot<T>(definition)) [[likely]]
        {
            // The scope's steps written out: the scope object, which keeps the wallet, stayed in memory here.
            ++_operationsUnderWay;
            try
            {
                ApplyPlain<T>(static_cast<PlainPocket<T>&>(*slot->As<T>()), slot->SavesToWallet,
                              slot->DisplayForwarderOnlyAt, flag, store);
            }
            catch (...)
            {
                EndOperation();
                throw;
            }
            EndOperation();
            return true;
        }
        return ChangeAndApplyOther<T>(definition, flag, op, store);
    }
    // The slot of the definition's pocket when it is a plain pocket of T (the map is read, nothing runs).
    template <class T, class D> [[gnu::always_inline]] const PocketSlot* PlainSlot(const D& definition)
    {
        if constexpr (std::is_same_v<D, std::nullptr_t>)
            return nullptr;
        else
        {
            if (definition == nullptr)
                return nullptr;
            const PocketSlot* slot = FindSlot(*definition);
            return slot != nullptr && slot->PlainOf == PlainKind<T>() ? slot : nullptr;
        }
    }
    // Every other case of ChangeAndApply: no pocket, one to create, or one of another class.
    template <class T, class D, class Operation, class StoreHalf>
    [[gnu::noinline]] bool ChangeAndApplyOther(const D& definition, DirtyFlag flag, Operation op, StoreHalf store)
    {
        const OperationScope scope(*this);
        Engine::Ptr<ACurrencyPocket<T>> held;
        bool plain = false;
        bool savesToWallet = false;
        ACurrencyPocket<T>* pocket = OperationPocket<T>(definition, held, plain, savesToWallet);
        if (pocket == nullptr)
            return false;
        if (plain) [[likely]]
        {
            uint64_t displayForwarderOnlyAt = Engine::BaseSignal::NotVerified; // no slot to remember it in
            ApplyPlain<T>(static_cast<PlainPocket<T>&>(*pocket), savesToWallet, displayForwarderOnlyAt, flag, store);
            return true;
        }
        Entry<T> entry = op(*pocket);
        _saveObjectDirty.SetDirty(flag);
        return Applied(std::move(entry));
    }
    // The change of a plain pocket, its record written through the wallet's save object when it `savesToWallet`;
    // displayForwarderOnlyAt is its slot's memory of the display signal (PocketSlot::DisplayForwarderOnlyAt), which
    // stays while the operation runs (a Dispose meanwhile keeps the slots until the outermost operation ends).
    template <class T, class StoreHalf>
    [[gnu::always_inline]] void ApplyPlain(PlainPocket<T>& pocket, bool savesToWallet, uint64_t& displayForwarderOnlyAt,
                                           DirtyFlag flag, StoreHalf& store)
    {
        // The save object is used without a reference while no listener runs: the record is written through it.
        const Saving::ASaveObject* heldRoot =
            savesToWallet && _saveObjectDirty.IsAlive() ? _saveObjectDirty.Root() : nullptr;
        const T delta = store(pocket, heldRoot);
        const Forwarders<T>& forwarders = ForwardersOf<T>();
        pocket.RaiseChangeInline(delta,
                                 Heard<T>(pocket._signalOnCurrencyChange, forwarders.Change, _signalOnCurrencyChange));
        // Looked up again: a listener may have dropped the object, or disposed the wallet, which then forgot it.
        _saveObjectDirty.SetDirtyWhileAlive(flag);
        // ApplyChangeToDisplayValue (the change's delta is delta), whose SetDisplayValue a plain pocket does not
        // override.
        pocket.ShowDisplayValue(
            CurrencyArithmetic::Add<T>(pocket._displayValue, delta),
            DisplayHeard<T>(pocket._signalOnCurrencyDisplayValueChange, forwarders.Display, displayForwarderOnlyAt));
    }
    // False when the pocket's signal would call only this wallet's forwarder, and the wallet's signal nobody: the
    // dispatch would do nothing. The pocket's signal is asked first: mostly it has listeners of its own.
    template <class T>
    [[gnu::always_inline]] bool Heard(const typename ACurrencyPocket<T>::ChangeSignal& pocketSignal,
                                      const typename ACurrencyPocket<T>::ChangeSignal::Callback& forwarder,
                                      const std::unique_ptr<ChangeSignal>& walletSignal) const
    {
        if (!pocketSignal.CallsOnly([&forwarder](const auto& listener) { return listener.CallsSameAs(forwarder); }))
            return true;
        return walletSignal && walletSignal->HasListeners();
    }
    // Heard for the display signal, which usually has no listener but the forwarder while nothing shows the pocket:
    // the answer is remembered until its listeners change. (The real-change signal has listeners of its own mostly,
    // where the memory would only add its check.)
    template <class T>
    [[gnu::always_inline]] bool DisplayHeard(const typename ACurrencyPocket<T>::ChangeSignal& pocketSignal,
                                             const typename ACurrencyPocket<T>::ChangeSignal::Callback& forwarder,
                                             uint64_t& forwarderOnlyAt) const
    {
        if (_signalOnCurrencyDisplayValueChange && _signalOnCurrencyDisplayValueChange->HasListeners())
            return true;
        return !pocketSignal.CallsOnly([&forwarder](const auto& listener) { return listener.CallsSameAs(forwarder); },
                                       forwarderOnlyAt);
    }
    template <class T> static bool Applied(Entry<T> entry)
    {
        if (!entry.IsValid())
            return false;
        entry.ApplyToDisplayValue();
        return true;
    }
    template <class T> bool HasEnough(const DefinitionPtr& definition, T minAmount, bool displayValue)
    {
        if (IsNegative(minAmount))
        {
            LogNegativeCost(definition.get(), Utils::GenericCurrencyUtility<>::FormatNumber<T>(minAmount, false));
            return false;
        }
        Engine::Ptr<ACurrencyPocket<T>> pocket = GetCurrencyPocket<T>(definition);
        if (!pocket)
            return false;
        const T held = displayValue ? pocket->DisplayValue() : pocket->Value();
        return Vesk::Utils::NumericUtils::Operator<>::CompareTo<T>(held, minAmount) >= 0;
    }
    template <class T> bool AllHeld(const AmountList<T>& amounts, bool displayValue)
    {
        for (const auto& amount : amounts)
        {
            const auto* untyped = static_cast<const ICurrencyAmount<>*>(amount.get());
            if (!(displayValue ? HasEnoughCurrencyDisplayValue(untyped) : HasEnoughCurrency(untyped)))
                return false;
        }
        return true;
    }
    template <class T, class Make>
    std::shared_ptr<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>>
    CollectEntries(const AmountList<T>& amounts,
                   std::shared_ptr<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>> destList, Make make)
    {
        if (amounts.empty())
            return nullptr;
        if (!destList)
        {
            destList = std::make_shared<std::vector<Engine::Ptr<IUpdateCurrencyDisplayValue>>>();
            destList->reserve(amounts.size());
        }
        for (const auto& amount : amounts)
            if (amount)
                destList->push_back(std::make_shared<Entry<T>>(make(*amount)));
        return destList;
    }
    template <class T> bool HandOut(const CurrencyAnimatedChange<T>& change, ACurrencyPocket<T>& pocket);
    template <class T> void Hook(ACurrencyPocket<T>& pocket);
    template <class T> void Unhook(ACurrencyPocket<T>& pocket);
    template <class T> void ForwardChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change);
    template <class T> void ForwardDisplayChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change);
    // The wallet's listeners of its pockets' signals of T, made once: hooked and unhooked as they are, and compared
    // with a pocket's only listener by two words.
    template <class T> struct Forwarders
    {
        using Callback = typename ACurrencyPocket<T>::ChangeSignal::Callback;
        explicit Forwarders(Wallet* wallet)
            : Change(Callback::Bind(wallet, &Wallet::ForwardChange<T>)),
              Display(Callback::Bind(wallet, &Wallet::ForwardDisplayChange<T>))
        {
        }
        const Callback Change;
        const Callback Display;
    };
    template <class T> const Forwarders<T>& ForwardersOf() const
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return _intForwarders;
        else
            return _doubleForwarders;
    }
    void HookPocket(const PocketPtr& pocket);
    void UnhookPocket(const PocketPtr& pocket);

    PocketPtr InitCurrencyPocket(const DefinitionPtr& definition,
                                 const Engine::Ptr<ACurrencyDefinitionWithStartAmount>& withStartAmount);
    // A record of the other kind: its value converted into a new record of the definition's kind, in its place.
    PocketPtr ConvertMismatchedRecord(const DefinitionPtr& definition, size_t index);
    void ResetNegative(const PocketPtr& pocket);
    void ResetIfLoaded(const PocketPtr& pocket, bool newlyCreated);
    // A negative balance read from the save is taken (the reset rule aside), but not silently.
    void WarnIfSavedNegative(const ACurrencyPocketSO& record) const;

    std::string _walletID;
    PocketInitializedEvent _onPocketInitializedEvent;
    bool _resetNegativeValuesToZero = false;
    std::unique_ptr<ChangeSignal> _signalOnCurrencyChange;
    std::unique_ptr<ChangeSignal> _signalOnCurrencyDisplayValueChange;
    std::unique_ptr<PocketCreatedSignal> _signalOnPocketCreated;
    const Forwarders<int32_t> _intForwarders{this};
    const Forwarders<double> _doubleForwarders{this};
    Engine::Ptr<IWalletData> _walletData;
    PocketMap _safePocketsDictionary;
    std::vector<PocketPtr> _pocketsInOrder;
    // The last pocket found by definition, and the definition's UniqueIDStamp then (0, which no definition has, while
    // there is none): operations on one currency in a row neither hash nor compare its id.
    uint64_t _lastFoundStamp = 0;
    const PocketMap::value_type* _lastFound = nullptr;
    // The operations under way, plus NothingKept until a Dispose keeps what they may still use: only the end of the
    // outermost one after such a Dispose leaves 0, so one decrement and its flags tell both.
    static constexpr int NothingKept = 1 << 30;
    int _operationsUnderWay = NothingKept;
    std::vector<PocketPtr> _pocketsDisposedMeanwhile;
    // The slots a Dispose forgot while operations were under way, which may still read and write them.
    std::vector<PocketMap> _slotsDisposedMeanwhile;
    SaveObjectLink _saveObjectDirty;
    std::vector<ICurrencyAnimatedChangeHandler<int32_t>*> _currencyIntAnimatedChangeHandlers;
    std::vector<ICurrencyAnimatedChangeHandler<double>*> _currencyDoubleAnimatedChangeHandlers;
};

} // namespace Vesk::CurrencySystem
