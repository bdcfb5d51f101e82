/*
 * Gives each display test a game with one wallet that can be reached in two ways: directly through
 * the fixture, and through the currency manager service that the code under test asks for. Both
 * ways end at the same object, so a change made on the wallet is seen by listeners of the manager,
 * and a purchase through the manager shows in the pockets. SetUp must build the game, the wallet
 * and the manager in that order, and a test that overrides it has to call it before using them.
 */
#pragma once

// Shared by the display tests: currencies made in code, a global wallet behind a currency manager double, and a
// string table whose entries use the displays' parameters.

#include <string>
#include <vector>

#include "core/testing/GameTestSupport.h"
#include "currency/model/BaseWalletData.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencySkin.h"
#include "currency/model/ICurrencyManager.h"
#include "currency/model/Wallet.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/StringTable.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "utils/fields/ToggleableField.h"

namespace CurrencyDisplayTestSupport
{

using namespace Vesk::CurrencySystem;
using Engine::Ptr;
using Vesk::Saving::Dirty::DirtyFlag;

using CurrencyTesting::MakeCurrency;

/// Points a toggleable label field at `label`, switched as told.
inline void Use(Vesk::Utils::ToggleableField<Engine::Weak<Engine::Text>>& field, const Ptr<Engine::Text>& label,
                bool toggled)
{
    field.SetField(label);
    field.SetIsToggled(toggled);
}

/// The manager's operations over one wallet, without a save file.
class TestCurrencyManager final : public Engine::Object, public ICurrencyManager
{
public:
    // The wallet must not be null: the signal accessors and Global() dereference it without a
    // check.
    explicit TestCurrencyManager(Ptr<Wallet> wallet) : _wallet(std::move(wallet)) {}

    // Hands out the wallet's own signals rather than copies, so subscribers hear changes made
    // directly on the wallet.
    Wallet::ChangeSignal* SignalOnCurrencyChange() override { return &_wallet->SignalOnCurrencyChange(); }
    Wallet::ChangeSignal& SignalOnCurrencyDisplayValueChange() override
    {
        return _wallet->SignalOnCurrencyDisplayValueChange();
    }
    const std::vector<DefinitionPtr>& CurrencyDefinitions() const override { return _definitions; }
    Ptr<CurrencyDataStorage> GetCurrencyDataStorage() const override { return nullptr; }
    bool HasEnoughCurrency(const AmountList& amounts) override
    {
        // The first amount the wallet cannot cover ends the check. An empty list counts as
        // covered.
        for (const auto& amount : amounts)
            if (!_wallet->HasEnoughCurrency(amount.get()))
                return false;
        return true;
    }
    bool HasEnoughCurrencyTotal(const AmountList& amounts) override { return HasEnoughCurrency(amounts); }
    bool TrySpendCurrency(const ICurrencyAmount<>& amount, DirtyFlag flag) override
    {
        // The check comes before the spend, so a refused cost leaves the wallet untouched: with 70
        // held, a cost of 80 returns false and the 70 stay.
        if (!_wallet->HasEnoughCurrency(&amount))
            return false;
        _wallet->SpendCurrency(amount, flag);
        return true;
    }
    bool TrySpendCurrency(const AmountList&, DirtyFlag) override { return false; }
    bool ContainsCustomWallet(const std::string&) override { return false; }
    Ptr<Wallet> GetOrCreateCustomWallet(const std::string&) override { return nullptr; }
    bool TryGetCustomWallet(const std::string&, Ptr<Wallet>& wallet) override
    {
        // Cleared so that a caller does not go on with a pointer it held before the call.
        wallet = nullptr;
        return false;
    }
    bool DeleteWalletEntry(const std::string&, bool) override { return false; }

protected:
    Wallet& Global() override { return *_wallet; }

private:
    Ptr<Wallet> _wallet;
    // Stays empty; the currencies are known to the wallet alone, so a test cannot find gold or
    // dust through CurrencyDefinitions().
    std::vector<DefinitionPtr> _definitions;
};

/// A root object, gold (int, 100) and dust (double, 0.5) in a global wallet behind the manager double, and the
/// "Shop" table: "Price" = "Costs {VALUE}", "Stock" = "{VALUE} of {TOTAL_VALUE}".
class CurrencyDisplayFixture : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // Made before the manager, which takes a share in it, and with both currencies, so that
        // their pockets start from the amounts given to MakeCurrency.
        wallet = Engine::MakeObject<Wallet>("global", Engine::MakeObject<BaseWalletData>(), Wallet::SaveObjectRef(),
                                            std::vector<Wallet::DefinitionPtr>{gold, dust});
        manager = Engine::MakeObject<TestCurrencyManager>(wallet);
        GameTests::AGame::RegisterService<ICurrencyManager>(manager);

        auto english = Engine::MakeObject<Engine::Locale>("en");
        Engine::LocalizationService::AddLocale(english);
        auto table = Engine::MakeObject<Engine::StringTable>("Shop", "en");
        table->AddEntry({1, "Price", "Costs {VALUE}"});
        // Filled with an amount of 50 and a total of 120, this entry reads "50 of 120".
        table->AddEntry({2, "Stock", "{VALUE} of {TOTAL_VALUE}"});
        Engine::LocalizationService::AddStringTable(table);
        Engine::LocalizationService::SetSelectedLocale(english);
    }

    void TearDown() override
    {
        // The fixture's own references are dropped before the base class takes the game down.
        manager.reset();
        wallet.reset();
        GameFixture::TearDown();
    }

    Ptr<ACurrencyPocket<int32_t>> GoldPocket() { return wallet->GetCurrencyPocket<int32_t>(gold); }
    // A free-standing amount for use as a cost or a shown value; the wallet's balance is not
    // changed by making it.
    Ptr<CurrencyAmount<int32_t>> Gold(int32_t value) const { return CurrencyAmount<>::CreateNew<int32_t>(gold, value); }
    int LoggedCount(Engine::LogLevel level, std::string_view fragment)
    {
        int count = 0;
        // Counts messages, not occurrences, so a message that contains the fragment twice adds 1.
        // The match is case-sensitive.
        for (const std::string& message : log().Messages(level))
            count += message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    // Field initialisers run when the fixture is constructed, so both currencies exist before
    // SetUp passes them to the wallet.
    Ptr<CurrencyDefinitionInt> gold = MakeCurrency<CurrencyDefinitionInt>("gold", 100);
    Ptr<CurrencyDefinitionDouble> dust = MakeCurrency<CurrencyDefinitionDouble>("dust", 0.5);
    Ptr<Wallet> wallet;
    Ptr<TestCurrencyManager> manager;
};

} // namespace CurrencyDisplayTestSupport
