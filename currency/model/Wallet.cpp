/*
 * Finds pockets by currency id and makes missing ones, either from the record in the wallet data
 * or anew with a record added there. Untyped amounts are sorted by number type and passed to the
 * typed int or double operations. Once made, a pocket is hooked, so that its balance and display
 * changes reach the wallet's own signals and its animated changes reach the wallet's handlers.
 * Dispose undoes the hooks and lets go of the data, but keeps pockets and slots that running
 * operations may still use until the outermost one ends.
 */
#include "currency/model/Wallet.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <typeinfo>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ACurrencyPocketSO.h"
#include "currency/model/CurrencyPocketDouble.h"
#include "currency/model/CurrencyPocketDoubleSO.h"
#include "currency/model/CurrencyPocketInt.h"
#include "currency/model/CurrencyPocketIntSO.h"
#include "platform/object/TypeName.h"

namespace Vesk::CurrencySystem
{
namespace
{

// A saved value as double, whatever the record's kind; false for a kind of record that holds no plain number.
bool TryReadRecordValue(const ACurrencyPocketSO& record, double& value)
{
    // An int32_t fits a double exactly, so widening loses nothing. On false the output is left as
    // it was.
    if (const auto* whole = dynamic_cast<const CurrencyPocketIntSO*>(&record))
    {
        value = whole->Value().Value();
        return true;
    }
    if (const auto* fractional = dynamic_cast<const CurrencyPocketDoubleSO*>(&record))
    {
        value = fractional->Value().Value();
        return true;
    }
    return false;
}

// A double as int: halves to even, clamped to the int range, NaN as 0.
int32_t ToWhole(double value)
{
    // NaN compares false with both bounds below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value))
        return 0;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(value);
    // Clamped before the cast, since casting a double outside the int range is undefined: 3e9
    // gives 2147483647.
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}
} // namespace

// The base is built before the members, so it reads walletID before the move empties it. No
// pockets are made here; they come later through LoadOrCreateCurrencyPockets or GetCurrencyPocket.
Wallet::Wallet(std::string walletID, Engine::Ptr<IWalletData> walletData, SaveObjectRef saveObjectDirty,
               bool autoCreatePockets)
    : Engine::Object(walletID), AutoCreatePockets(autoCreatePockets), _walletID(std::move(walletID)),
      _walletData(std::move(walletData)), _saveObjectDirty(std::move(saveObjectDirty))
{
}

Wallet::Wallet(std::string walletID, Engine::Ptr<IWalletData> walletData, SaveObjectRef saveObjectDirty,
               const std::vector<DefinitionPtr>& currencyDefinitions)
    : Wallet(std::move(walletID), std::move(walletData), std::move(saveObjectDirty), true)
{
    // The delegated constructor has set every member by now, which InitCurrencyPocket needs.
    // SignalOnPocketCreated stays silent for these pockets, because nobody can have asked for it
    // yet.
    for (const DefinitionPtr& definition : currencyDefinitions)
        InitCurrencyPocket(definition, nullptr);
}

Wallet::Wallet(std::string walletID, Engine::Ptr<IWalletData> walletData, SaveObjectRef saveObjectDirty,
               const std::vector<Engine::Ptr<ACurrencyDefinitionWithStartAmount>>& currencyDefinitionsWithStartAmounts)
    : Wallet(std::move(walletID), std::move(walletData), std::move(saveObjectDirty), true)
{
    // Null entries are skipped. The start amount is paid only to a pocket without a saved record.
    for (const auto& withStartAmount : currencyDefinitionsWithStartAmounts)
        if (withStartAmount)
            InitCurrencyPocket(withStartAmount->BaseCurrencyDefinition(), withStartAmount);
}

Wallet::~Wallet()
{
    // The pockets may outlive the wallet: they must not call back into it.
    for (const PocketPtr& pocket : _pocketsInOrder)
        UnhookPocket(pocket);
}

Wallet::ChangeSignal& Wallet::SignalOnCurrencyChange()
{
    // Made on the first request, so a wallet without listeners has nothing to dispatch. Dispose
    // removes the listeners but keeps the object, so a reference taken earlier stays valid while
    // the wallet lives.
    if (!_signalOnCurrencyChange)
        _signalOnCurrencyChange = std::make_unique<ChangeSignal>();
    return *_signalOnCurrencyChange;
}

Wallet::ChangeSignal& Wallet::SignalOnCurrencyDisplayValueChange()
{
    if (!_signalOnCurrencyDisplayValueChange)
        _signalOnCurrencyDisplayValueChange = std::make_unique<ChangeSignal>();
    return *_signalOnCurrencyDisplayValueChange;
}

Wallet::PocketCreatedSignal& Wallet::SignalOnPocketCreated()
{
    // Pockets made before the first call are not announced; a caller that needs them has to read
    // the existing pockets too.
    if (!_signalOnPocketCreated)
        _signalOnPocketCreated = std::make_unique<PocketCreatedSignal>();
    return *_signalOnPocketCreated;
}

void Wallet::LoadOrCreateCurrencyPockets(const std::vector<DefinitionPtr>& definitions)
{
    for (const DefinitionPtr& definition : definitions)
        LoadOrCreateCurrencyPocket(definition);
}

void Wallet::LoadOrCreateCurrencyPockets(
    const std::vector<Engine::Ptr<ACurrencyDefinitionWithStartAmount>>& definitions)
{
    for (const auto& definition : definitions)
        LoadOrCreateCurrencyPocket(definition);
}

Wallet::PocketPtr Wallet::LoadOrCreateCurrencyPocket(const DefinitionPtr& definition)
{
    // An existing pocket is answered unchanged. A null definition falls through to
    // InitCurrencyPocket, which answers null for it.
    if (definition)
        if (const PocketSlot* slot = FindSlot(*definition))
            return slot->Pocket;
    return InitCurrencyPocket(definition, nullptr);
}

bool Wallet::LoadOrCreateCurrencyPocket(const Engine::Ptr<ACurrencyDefinitionWithStartAmount>& definition)
{
    // True means that this call made the pocket, from a saved record or anew; false covers an
    // existing pocket, a null argument and a failed creation alike.
    if (!definition || ContainsPocketForCurrency(definition->BaseCurrencyDefinition()))
        return false;
    return InitCurrencyPocket(definition->BaseCurrencyDefinition(), definition) != nullptr;
}

Wallet::PocketPtr Wallet::GetCurrencyPocket(const DefinitionPtr& definition)
{
    if (!definition)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() +
                         "Trying to get currency pocket with 'null' currencyDefinition");
        return nullptr;
    }
    // The map holds no empty id.
    if (const PocketSlot* slot = FindSlot(*definition))
        return slot->Pocket;
    // Checked only after the lookup, so a found pocket does not pay for it.
    if (definition->UniqueID().empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() + "Trying to get currency pocket with 'null' or empty ID");
        return nullptr;
    }
    // With AutoCreatePockets a plain read can change the wallet: it may add a pocket, append a
    // record to the wallet data and raise the creation signal.
    return AutoCreatePockets ? InitCurrencyPocket(definition, nullptr) : nullptr;
}

const Wallet::PocketSlot* Wallet::FindSlotByID(const ABaseCurrencyDefinition& definition, const std::string& id)
{
    const auto found = _safePocketsDictionary.find(id);
    if (found == _safePocketsDictionary.end())
        return nullptr;
    // Remembers the hit under the definition's stamp for later lookups. A miss leaves the
    // remembered entry alone.
    _lastFoundStamp = definition.UniqueIDStamp();
    // This points into the map, so it must be forgotten before the map is emptied, as Dispose
    // does.
    _lastFound = &*found;
    return &found->second;
}

void Wallet::ReleaseDisposedPockets()
{
    // The outermost operation ended after a Dispose kept what it used. Moved out first: a pocket's destruction may
    // start another operation. The slots go before the pockets, which then go in their order.
    _operationsUnderWay = NothingKept;
    const std::vector<PocketPtr> released = std::move(_pocketsDisposedMeanwhile);
    _pocketsDisposedMeanwhile.clear();
    std::vector<PocketMap> releasedSlots = std::move(_slotsDisposedMeanwhile);
    _slotsDisposedMeanwhile.clear();
    // The slots share ownership of the pockets, which the released list still holds, so clearing
    // them destroys no pocket yet.
    releasedSlots.clear();
}

bool Wallet::TryGetCurrencyPocket(const DefinitionPtr& definition, PocketPtr& pocket)
{
    // Shares the automatic creation of GetCurrencyPocket, so true may mean a pocket made just now.
    // ContainsPocketForCurrency is the test that creates nothing. On false the output is null.
    pocket = GetCurrencyPocket(definition);
    return pocket != nullptr;
}

bool Wallet::ContainsPocketForCurrency(const DefinitionPtr& definition) const
{
    if (!definition)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() +
                         "Trying to get currency pocket with 'null' currencyDefinition");
        return false;
    }
    if (definition->UniqueID().empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() + "Trying to get currency pocket with 'null' or empty ID");
        return false;
    }
    return _safePocketsDictionary.contains(definition->UniqueID());
}

// Does not look for an existing pocket; LoadOrCreateCurrencyPocket and GetCurrencyPocket do that
// before they call it. Answers null for a null definition, an empty id, or a definition that
// creates no pocket.
Wallet::PocketPtr Wallet::InitCurrencyPocket(const DefinitionPtr& definition,
                                             const Engine::Ptr<ACurrencyDefinitionWithStartAmount>& withStartAmount)
{
    if (!definition)
        return nullptr;
    const std::string id = definition->UniqueID();
    if (id.empty())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() +
                         ".InitCurrencyPocket() Currency definition has null or empty UniqueID");
        return nullptr;
    }
    PocketPtr pocket;
    bool newlyCreated = false;
    // No wallet data and no record list are treated alike: nothing was saved, so a new pocket is
    // made.
    IWalletData::PocketList* records = _walletData ? _walletData->CurrencyPocketSOs() : nullptr;
    if (records != nullptr)
        for (size_t index = 0; index < records->size(); ++index)
        {
            const Engine::Ptr<ACurrencyPocketSO>& record = (*records)[index];
            if (!record || record->CurrencyID() != id)
                continue;
            WarnIfSavedNegative(*record);
            // A record of another number type does not end the load: its value is carried into a
            // new pocket, whose record takes the same place in the list.
            pocket = definition->CanInitializeFrom(record.get())
                         ? definition->InitCurrencyPocket(record, _saveObjectDirty.Reference())
                         : ConvertMismatchedRecord(definition, index);
            // The wallet data refuses a second record of the same currency, so the first match is
            // enough.
            break;
        }
    if (!pocket)
    {
        pocket = definition->CreateNewCurrencyPocket(_saveObjectDirty.Reference());
        if (!pocket)
            return nullptr;
        // Appending can move the whole list in memory, so it happens under the save object's lock,
        // away from a background save reading it. Without wallet data the pocket still works but
        // has no entry in a saved wallet.
        if (_walletData)
            _saveObjectDirty.Locked([&] { _walletData->AddCurrencyPocketSO(pocket->PocketSO()); });
        // Stays false for a converted record. A saved 250 that changes from int to double is
        // therefore still a loaded balance: no start amount is paid on top, and ResetIfLoaded
        // examines it.
        newlyCreated = true;
    }
    PocketSlot& slot = _safePocketsDictionary[id];
    slot.Pocket = pocket;
    // Both casts are done once here and kept in the slot; the one that does not fit the pocket's
    // number type stays null.
    slot.Whole = dynamic_cast<ACurrencyPocket<int32_t>*>(pocket.get());
    slot.Fractional = dynamic_cast<ACurrencyPocket<double>*>(pocket.get());
    // An exact type comparison: a class derived from either pocket passes the casts above but does
    // not count as Plain.
    slot.Plain = typeid(*pocket) == typeid(CurrencyPocketInt) || typeid(*pocket) == typeid(CurrencyPocketDouble);
    slot.PlainOf = !slot.Plain ? 0 : slot.Whole != nullptr ? PlainKind<int32_t>() : PlainKind<double>();
    // What was learnt of another pocket's display signal says nothing of this one's.
    slot.DisplayForwarderOnlyAt = Engine::BaseSignal::NotVerified;
    // Plain is tested first because the static casts are valid only for the exact pocket classes.
    // SavesTo is false when the wallet's link has no save object base.
    slot.SavesToWallet =
        slot.Plain &&
        (slot.Whole != nullptr ? static_cast<const CurrencyPocketInt&>(*slot.Whole).SavesTo(_saveObjectDirty)
                               : static_cast<const CurrencyPocketDouble&>(*slot.Fractional).SavesTo(_saveObjectDirty));
    _pocketsInOrder.push_back(pocket);
    // Dispatched once the slot is in the map, because a listener may come back to the wallet for
    // this currency: ResetIfLoaded does so through SetCurrency when a loaded balance is negative.
    _onPocketInitializedEvent.Dispatch(pocket, newlyCreated);
    if (newlyCreated && withStartAmount)
        withStartAmount->OnPocketCreated(pocket);
    // Comes after the reset and the start amount, so the display value starts from the final
    // balance, and before HookPocket, so the wallet's forwarders are not yet attached to pass this
    // first step on.
    pocket->SyncDisplayValue(false);
    HookPocket(pocket);
    if (_signalOnPocketCreated)
        _signalOnPocketCreated->Dispatch(this, pocket.get());
    return pocket;
}

// Expects index to name a non-null record of this currency, which the search in InitCurrencyPocket
// has established.
Wallet::PocketPtr Wallet::ConvertMismatchedRecord(const DefinitionPtr& definition, size_t index)
{
    IWalletData::PocketList& records = *_walletData->CurrencyPocketSOs();
    // Held by a copy, since the list entry is replaced further down.
    const Engine::Ptr<ACurrencyPocketSO> record = records[index];
    double saved = 0.0;
    const bool readable = TryReadRecordValue(*record, saved);
    // Stopping here would leave the wallet, and everything waiting for it, unmade: the value moves to the new kind.
    VDEBUG_LOG_ERROR("Currency type mismatch for '" + record->CurrencyID() + "'. Definition is " +
                     Engine::TypeName(typeid(*definition)) + ", SO is " + Engine::TypeName(typeid(*record)) +
                     (readable ? " - converting the saved value" : " - the saved value cannot be read, starting anew"));
    PocketPtr pocket = definition->CreateNewCurrencyPocket(_saveObjectDirty.Reference());
    // Leaves before the list is touched, so the old record and its balance stay in place.
    if (!pocket)
        return nullptr;
    if (readable)
    {
        // Going to int may lose precision: 12.5 becomes 12. Going to double keeps an int exactly.
        // A pocket of neither type keeps the value it was created with.
        if (auto whole = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(pocket))
            whole->Set(ToWhole(saved));
        else if (auto fractional = std::dynamic_pointer_cast<ACurrencyPocket<double>>(pocket))
            fractional->Set(saved);
    }
    // The entry is overwritten in place, because AddCurrencyPocketSO throws when the currency is
    // already listed. The value was set before, so the new record enters the list with the carried
    // balance.
    _saveObjectDirty.Locked([&] { records[index] = pocket->PocketSO(); });
    return pocket;
}

template <class T> void Wallet::Hook(ACurrencyPocket<T>& pocket)
{
    // Unhook must remove exactly these forwarders, so both take them from ForwardersOf.
    pocket.SignalOnCurrencyChange().AddListener(ForwardersOf<T>().Change);
    pocket.SignalOnCurrencyDisplayValueChange().AddListener(ForwardersOf<T>().Display);
    // The wallet stands between the pocket and its own handlers: the pocket offers an animated
    // change to the wallet, and HandOut offers it onward.
    pocket.RegisterCurrencyAnimatedChangeHandler(this);
}

template <class T> void Wallet::Unhook(ACurrencyPocket<T>& pocket)
{
    pocket.SignalOnCurrencyChange().RemoveListener(ForwardersOf<T>().Change);
    pocket.SignalOnCurrencyDisplayValueChange().RemoveListener(ForwardersOf<T>().Display);
    pocket.UnregisterCurrencyAnimatedChangeHandler(this);
}

void Wallet::HookPocket(const PocketPtr& pocket)
{
    // A pocket that is neither int nor double is left without hooks, so its changes do not reach
    // the wallet's signals this way. UnhookPocket makes the same distinction.
    if (auto* whole = dynamic_cast<ACurrencyPocket<int32_t>*>(pocket.get()))
        Hook(*whole);
    else if (auto* fractional = dynamic_cast<ACurrencyPocket<double>*>(pocket.get()))
        Hook(*fractional);
}

void Wallet::UnhookPocket(const PocketPtr& pocket)
{
    if (auto* whole = dynamic_cast<ACurrencyPocket<int32_t>*>(pocket.get()))
        Unhook(*whole);
    else if (auto* fractional = dynamic_cast<ACurrencyPocket<double>*>(pocket.get()))
        Unhook(*fractional);
}

namespace
{
// Raised only on a signal somebody asked for.
template <class T>
void Forward(const std::unique_ptr<Wallet::ChangeSignal>& signal, ACurrencyPocket<T>* pocket,
             const CurrencyChange<T>& change)
{
    if (signal)
        signal->Dispatch(pocket, &change);
}
} // namespace

template <class T> void Wallet::ForwardChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change)
{
    Forward(_signalOnCurrencyChange, pocket, change);
}

template <class T> void Wallet::ForwardDisplayChange(ACurrencyPocket<T>* pocket, const CurrencyChange<T>& change)
{
    Forward(_signalOnCurrencyDisplayValueChange, pocket, change);
}

template <class T> bool Wallet::HandOut(const CurrencyAnimatedChange<T>& change, ACurrencyPocket<T>& pocket)
{
    auto& handlers = HandlersOf<T>();
    int takers = 0;
    // Every handler is asked, even after one has accepted. Size and element are read afresh on
    // each pass, so a handler added during a call does not upset the walk.
    for (size_t index = 0; index < handlers.size(); ++index)
        if (handlers[index]->TryHandleCurrencyAnimatedChange(pocket, change))
            ++takers;
    // Each taker moves the display value by the full delta, so two takers of a change of 10 move
    // it by 20.
    if (takers > 1)
        VDEBUG_LOG_WARNING(Core::LogHeader::For<Wallet>() + std::to_string(takers) +
                           " handlers took the animated change of '" +
                           (pocket.Definition() ? pocket.Definition()->UniqueID() : std::string()) +
                           "': its display value moves more than once");
    // False tells the pocket that no handler of this wallet will move the display value.
    return takers > 0;
}

bool Wallet::TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>& pocket,
                                             const CurrencyAnimatedChange<int32_t>& change)
{
    return HandOut(change, pocket);
}

bool Wallet::TryHandleCurrencyAnimatedChange(ACurrencyPocket<double>& pocket,
                                             const CurrencyAnimatedChange<double>& change)
{
    return HandOut(change, pocket);
}

void Wallet::WarnIfSavedNegative(const ACurrencyPocketSO& record) const
{
    // Each record is read once, when its currency's pocket is made: one warning per currency.
    std::string shown;
    if (const auto* whole = dynamic_cast<const CurrencyPocketIntSO*>(&record))
    {
        if (whole->Value().Value() >= 0)
            return;
        shown = std::to_string(whole->Value().Value());
    }
    else if (const auto* fractional = dynamic_cast<const CurrencyPocketDoubleSO*>(&record))
    {
        // Written as a negated comparison so that NaN also returns here and is not reported as
        // negative.
        if (!(fractional->Value().Value() < 0.0))
            return;
        shown = Utils::GenericCurrencyUtility<>::FormatNumber<double>(fractional->Value().Value(), false);
    }
    else
        return;
    // Only reports; the balance is changed to zero solely when SetResetNegativeValuesToZero is on.
    VDEBUG_LOG_WARNING(Core::LogHeader::For<Wallet>() + "The saved balance of '" + record.CurrencyID() +
                       "' in wallet '" + _walletID + "' is negative: " + shown);
}

void Wallet::LogNegativeCost(const ABaseCurrencyDefinition* definition, const std::string& amount)
{
    // Only logs; refusing the cost is up to the caller.
    VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() + "Refusing the negative cost " + amount + " of '" +
                     (definition ? definition->UniqueID() : std::string("null")) + "': it would add currency");
}

void Wallet::LogNotAvailable(const ABaseCurrencyDefinition* definition)
{
    VDEBUG_LOG_ERROR(Core::LogHeader::For<Wallet>() + "Currency with ID '" +
                     (definition ? definition->UniqueID() : std::string("null")) + "' not available");
}

namespace
{
// The typed amount behind an untyped one, as an int or a double amount.
template <class F> auto VisitAmount(const ICurrencyAmount<>& amount, F&& visit)
{
    if (const auto* whole = dynamic_cast<const ICurrencyAmount<int32_t>*>(&amount))
        return visit(*whole);
    if (const auto* fractional = dynamic_cast<const ICurrencyAmount<double>*>(&amount))
        return visit(*fractional);
    // An amount of neither type is not visited and yields an empty result: null, false, or nothing
    // for a void visit. Callers for which that would be misleading test IsSupported first.
    return decltype(visit(std::declval<const ICurrencyAmount<int32_t>&>()))();
}

[[noreturn]] void ThrowUnsupported()
{
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "currencyAmount");
}

bool IsSupported(const ICurrencyAmount<>& amount)
{
    // Must name the same types as VisitAmount; a type accepted here but not visited there would be
    // skipped without an exception.
    return dynamic_cast<const ICurrencyAmount<int32_t>*>(&amount) != nullptr ||
           dynamic_cast<const ICurrencyAmount<double>*>(&amount) != nullptr;
}

template <class T> Engine::Ptr<IUpdateCurrencyDisplayValue> HandedOut(CurrencyPocketChangeEntry<T> entry)
{
    // The entry moves into shared ownership, so the caller can apply or animate the display change
    // later.
    return std::make_shared<CurrencyPocketChangeEntry<T>>(std::move(entry));
}
} // namespace

Engine::Ptr<IUpdateCurrencyDisplayValue> Wallet::AddCurrencySilent(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    // Unlike the spending and setting forms, this one answers null for an unsupported amount
    // instead of throwing, so the result has to be checked.
    return VisitAmount(amount, [this, flag](const auto& typed) -> Engine::Ptr<IUpdateCurrencyDisplayValue> {
        return HandedOut(AddCurrencySilent(typed, flag));
    });
}

Engine::Ptr<IUpdateCurrencyDisplayValue> Wallet::SpendCurrencySilent(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    // Throws before anything changes; without the test, an unsupported cost would come back as
    // null with nothing spent.
    if (!IsSupported(amount))
        ThrowUnsupported();
    return VisitAmount(amount, [this, flag](const auto& typed) -> Engine::Ptr<IUpdateCurrencyDisplayValue> {
        return HandedOut(SpendCurrencySilent(typed, flag));
    });
}

Engine::Ptr<IUpdateCurrencyDisplayValue> Wallet::SetCurrencySilent(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    if (!IsSupported(amount))
        ThrowUnsupported();
    return VisitAmount(amount, [this, flag](const auto& typed) -> Engine::Ptr<IUpdateCurrencyDisplayValue> {
        return HandedOut(SetCurrencySilent(typed, flag));
    });
}

void Wallet::AddCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    // An unsupported amount is ignored without an exception, and the result of the typed call is
    // dropped.
    VisitAmount(amount, [this, flag](const auto& typed) { return AddCurrency(typed, flag); });
}

void Wallet::SpendCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    if (!IsSupported(amount))
        ThrowUnsupported();
    VisitAmount(amount, [this, flag](const auto& typed) { return SpendCurrency(typed, flag); });
}

bool Wallet::SetCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag)
{
    if (!IsSupported(amount))
        ThrowUnsupported();
    return VisitAmount(amount, [this, flag](const auto& typed) { return SetCurrency(typed, flag); });
}

Engine::Ptr<IUpdateCurrencyDisplayValue> Wallet::FakeAddCurrency(const ICurrencyAmount<>& amount)
{
    return VisitAmount(amount, [this](const auto& typed) -> Engine::Ptr<IUpdateCurrencyDisplayValue> {
        return HandedOut(FakeAddCurrency(typed));
    });
}

bool Wallet::HasEnoughCurrency(const ICurrencyAmount<>* amount)
{
    // Nothing is needed for a null or zero amount, so no pocket is looked up or created for it. A
    // non-zero amount of an unsupported type answers false.
    if (amount == nullptr || amount->IsFree())
        return true;
    return VisitAmount(*amount, [this](const auto& typed) { return HasEnoughCurrency(typed); });
}

bool Wallet::HasEnoughCurrencyDisplayValue(const ICurrencyAmount<>* amount)
{
    // The same rules as HasEnoughCurrency, applied to the display value, which may lag behind the
    // balance during an animation.
    if (amount == nullptr || amount->IsFree())
        return true;
    return VisitAmount(*amount, [this](const auto& typed) { return HasEnoughCurrencyDisplayValue(typed); });
}

void Wallet::SetResetNegativeValuesToZero(bool reset)
{
    // Without this, switching on twice would add the listener a second time.
    if (reset == _resetNegativeValuesToZero)
        return;
    _resetNegativeValuesToZero = reset;
    // Bound identically for both branches, since removal has to match what was added.
    const auto callback = PocketInitializedEvent::Callback::Bind(this, &Wallet::ResetIfLoaded);
    if (reset)
    {
        // Walks a copy, because SetCurrency can reach listeners that make new pockets and so grow
        // the wallet's list during the loop.
        const std::vector<PocketPtr> pockets = _pocketsInOrder;
        for (const PocketPtr& pocket : pockets)
            ResetNegative(pocket);
        _onPocketInitializedEvent.AddListener(callback);
    }
    else
        _onPocketInitializedEvent.RemoveListener(callback);
}

void Wallet::ResetIfLoaded(const PocketPtr& pocket, bool newlyCreated)
{
    // Pockets made anew have no saved balance to correct; those built from a record, converted
    // ones included, are examined.
    if (!newlyCreated)
        ResetNegative(pocket);
}

void Wallet::ResetNegative(const PocketPtr& pocket)
{
    if (auto fractional = std::dynamic_pointer_cast<ACurrencyPocket<double>>(pocket))
    {
        // A saved -5 becomes 0 through the wallet's own SetCurrency; zero and positive balances
        // are left untouched. A pocket of neither number type ends in the exception below.
        if (fractional->Value() < 0.0)
            SetCurrency<double>(fractional->Definition(), 0.0, DirtyFlag::Manual);
    }
    else if (auto whole = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(pocket))
    {
        if (whole->Value() < 0)
            SetCurrency<int32_t>(whole->Definition(), 0, DirtyFlag::Manual);
    }
    else
        throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                                  "currencyPocket");
}

void Wallet::CopyCurrenciesToWallet(const Engine::Ptr<Wallet>& targetWallet, bool overrideValues)
{
    if (!targetWallet)
        throw Engine::ArgumentNullException("Value cannot be null.", "targetWallet");
    // Balances are set, not added, and the source keeps its own. With 50 here and 20 in the
    // target, overriding gives 50; otherwise the target keeps its 20, and only currencies it has
    // no pocket for are copied.
    for (const PocketPtr& pocket : _pocketsInOrder)
        if (overrideValues || !targetWallet->ContainsPocketForCurrency(pocket->Definition()))
            targetWallet->SetCurrency(*pocket->CurrencyAmount(), DirtyFlag::Manual);
}

void Wallet::SetInitializedCurrenciesToZero()
{
    // Reaches only pockets that exist: a saved record whose currency has no pocket yet keeps its
    // balance.
    for (const PocketPtr& pocket : _pocketsInOrder)
        pocket->SetToZero();
}

std::string Wallet::PrintCurrencies() const
{
    if (_pocketsInOrder.empty())
        return "Empty";
    std::string text;
    for (const PocketPtr& pocket : _pocketsInOrder)
    {
        if (!text.empty())
            text += ", ";
        // Print appends to the text, which is why a non-empty text means that a separator is due.
        pocket->Print(text);
    }
    return text;
}

void Wallet::Dispose()
{
    // Pockets may be held elsewhere and live on, so the wallet detaches itself before it gives up
    // its list of them.
    for (const PocketPtr& pocket : _pocketsInOrder)
        UnhookPocket(pocket);
    if (_signalOnCurrencyChange)
        _signalOnCurrencyChange->RemoveAllListeners();
    if (_signalOnCurrencyDisplayValueChange)
        _signalOnCurrencyDisplayValueChange->RemoveAllListeners();
    _currencyIntAnimatedChangeHandlers.clear();
    _currencyDoubleAnimatedChangeHandlers.clear();
    _onPocketInitializedEvent.RemoveAllListeners();
    // The remembered slot lies in the map that is about to be moved or cleared.
    _lastFoundStamp = 0;
    _lastFound = nullptr;
    // The bits below NothingKept count the operations under way; the NothingKept bit itself says
    // that no disposed pockets are waiting for release.
    if ((_operationsUnderWay & (NothingKept - 1)) != 0)
    {
        // The operations under way may still use the slots (moving the map keeps them where they are).
        if (!_safePocketsDictionary.empty())
            _slotsDisposedMeanwhile.push_back(std::move(_safePocketsDictionary));
        std::move(_pocketsInOrder.begin(), _pocketsInOrder.end(), std::back_inserter(_pocketsDisposedMeanwhile));
        // Clearing the bit marks that something is waiting. With two operations under way the
        // value drops from NothingKept + 2 to 2, and ReleaseDisposedPockets later restores it to
        // NothingKept.
        _operationsUnderWay &= ~NothingKept;
    }
    // Without running operations this drops the wallet's references right away; after the moves
    // above it brings both containers to a known empty state.
    _safePocketsDictionary.clear();
    _pocketsInOrder.clear();
    // Only the wallet's reference goes; the saved records are not deleted. A pocket made after
    // this is not recorded in any wallet data.
    _walletData.reset();
    _saveObjectDirty.Reset();
}

} // namespace Vesk::CurrencySystem
