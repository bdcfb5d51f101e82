/*
 * Exercises the currency model through its public calls, from single amounts and authored
 * definitions up to wallets that create, change, mirror and dispose of pockets. The fixture
 * supplies three currencies and one wallet data object, and googletest builds it anew for each
 * test, so balances do not pass from one test to the next. Two paths recur: asset fields are read
 * from JSON through a load context, and a wallet change runs through the real-change signal, the
 * dirty mark and the display signal, in that order. Many checks look for fragments of logged
 * messages, so rewording a message in the model can fail a test here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "currency/model/BaseWalletData.h"
#include "currency/model/CurrencyAmountField.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencyExtensionMethods.h"
#include "currency/model/CurrencySO.h"
#include "currency/model/CurrencySkin.h"
#include "currency/model/Wallet.h"
#include "currency/model/WalletChangesMirroring.h"
#include "currency/model/WalletExtensionMethods.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "data/spritesheets/SpriteSheetDefinition.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/StringTable.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"

namespace CurrencyModelTests
{

using namespace Vesk::CurrencySystem;
using Engine::LogLevel;
using Engine::Ptr;
using RoundingMode = Vesk::Utils::Helpers::MathHelper::RoundingMode;
using Vesk::Saving::Dirty::DirtyFlag;
using Vesk::VisualPresets::ColorVisualID;
using Vesk::VisualPresets::SpriteNameVisualID;
using Vesk::VisualPresets::SpriteSheetVisualID;

using CurrencyTesting::MakeCurrency;

// A handler that records what it was offered and answers as told.
class RecordingHandler final : public ICurrencyAnimatedChangeHandler<int32_t>
{
public:
    explicit RecordingHandler(bool takes) : _takes(takes) {}
    bool TryHandleCurrencyAnimatedChange(ACurrencyPocket<int32_t>&,
                                         const CurrencyAnimatedChange<int32_t>& change) override
    {
        // The change is recorded whatever the answer will be, so a test can tell a handler that
        // was asked and declined from one that was not asked at all.
        offered.push_back(change);
        return _takes;
    }
    std::vector<CurrencyAnimatedChange<int32_t>> offered;

private:
    bool _takes;
};

// An int pocket of a class of its own: the wallet changes it through the pocket's own operations and entries.
class OwnIntPocket final : public CurrencyPocketInt
{
public:
    using CurrencyPocketInt::CurrencyPocketInt;
};
// Hands out the pocket class above in place of the stock one, so a wallet test can run the same
// steps on both. The opening balance of 100 is written into the record here and does not come from
// the definition's initial amount; it equals that of the fixture's gold, which lets both share one
// list of expected events.
class OwnPocketCurrency final : public CurrencyDefinitionInt
{
public:
    Ptr<ACurrencyPocket<>> CreateNewCurrencyPocket(const SaveObjectRef& saveObject) override
    {
        return Engine::MakeObject<OwnIntPocket>(
            Self(), Engine::MakeObject<CurrencyPocketIntSO>(UniqueID(), Vesk::DataStructures::Protected::SInt(100)),
            saveObject);
    }
};

// Members are initialised after the EngineFixture base has been constructed, so the objects below
// are made with the fixture's base already in place.
class CurrencyModelTest : public Engine::EngineFixture
{
protected:
    Ptr<CurrencyDefinitionInt> gold = MakeCurrency<CurrencyDefinitionInt>("gold", 100);
    // No initial amount is given, so a gems pocket opens at 0, while a gold pocket opens at 100
    // and a dust pocket at 0.5. The sums expected in the wallet tests start from these balances.
    Ptr<CurrencyDefinitionInt> gems = MakeCurrency<CurrencyDefinitionInt>("gems");
    Ptr<CurrencyDefinitionDouble> dust = MakeCurrency<CurrencyDefinitionDouble>("dust", 0.5);
    // Wallets from MakeWallet in one test are all built over this same object. A test that needs a
    // second wallet with balances of its own has to pass a new BaseWalletData.
    Ptr<BaseWalletData> walletData = Engine::MakeObject<BaseWalletData>();

    // Counts messages, not occurrences: a message that holds the fragment twice adds one. The log
    // keeps growing during a test, so a test that wants the count for one step takes the
    // difference of two calls or clears the log first.
    int LoggedCount(LogLevel level, std::string_view fragment)
    {
        int count = 0;
        for (const std::string& message : log().Messages(level))
            count += message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    bool Logged(LogLevel level, std::string_view fragment) { return LoggedCount(level, fragment) > 0; }

    // The save object reference is empty, so such a wallet has no save object to mark dirty. Tests
    // that look at dirty marks build their wallet over a CurrencySO instead. With autoCreate false
    // the wallet refuses currencies it holds no pocket for.
    Ptr<Wallet> MakeWallet(bool autoCreate = true)
    {
        return Engine::MakeObject<Wallet>("test", walletData, Wallet::SaveObjectRef(), autoCreate);
    }
    Ptr<CurrencyAmount<int32_t>> Gold(int32_t value) const { return CurrencyAmount<>::CreateNew<int32_t>(gold, value); }
};

// ---- Amounts ----

TEST_F(CurrencyModelTest, MultiplicationRoundsByTheTableOfItsForms)
{
    struct Case
    {
        const char* name;
        Ptr<ICurrencyAmount<>> result;
        // Held as a double so that int and double amounts go through one comparison; every int
        // result in the table is small enough to be exact as a double.
        double expected;
    };
    const auto seven = Gold(7);
    const auto half = CurrencyAmount<>::CreateNew<double>(dust, 2.5);
    // Halves tell the modes apart. 7 x 0.5 is 3.5 and goes to the even 4, while 5 x 0.5 is 2.5 and
    // goes to the even 2, where rounding halves up would give 3. Floor turns the same 3.5 into 3.
    // An int factor gives an exact product, 21, so its mode has nothing to round. A double amount
    // stays at 2.5 unless a mode is passed, and then Nearest makes it 2.
    const std::vector<Case> cases = {
        {"7 x 0.5 to even", seven->Multiply(0.5), 4},
        {"5 x 0.5 to even", Gold(5)->Multiply(0.5), 2},
        {"floor", seven->Multiply(0.5, RoundingMode::Floor), 3},
        {"ceil", seven->Multiply(0.5, RoundingMode::Ceil), 4},
        {"float factor", seven->Multiply(0.5f), 4},
        {"int factor ignores the mode", seven->Multiply(3, RoundingMode::Floor), 21},
        {"double nearest is whole", half->Multiply(1.0, RoundingMode::Nearest), 2},
        {"double without mode", half->Multiply(1.0), 2.5},
    };
    for (const Case& test : cases)
        EXPECT_DOUBLE_EQ(test.result->GetValue<double>(), test.expected) << test.name;
}

// A result outside the int range stops at the nearer end and is logged. 70000 x 70000 is
// 4,900,000,000, well above the int maximum of 2,147,483,647; a wrapped product would come out as
// an ordinary looking 605,032,704 and go unnoticed.
TEST_F(CurrencyModelTest, IntArithmeticSaturatesInsteadOfWrapping)
{
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(Gold(max - 1)->Add(5)->GetValue<int32_t>(), max);
    EXPECT_EQ(Gold(std::numeric_limits<int32_t>::min() + 1)->Subtract(5)->GetValue<int32_t>(),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Gold(70000)->Multiply(70000)->GetValue<int32_t>(), max);
    // The double factor takes the path that rounds, so this covers the conversion back to int:
    // three times the maximum has to be clamped there as well.
    EXPECT_EQ(Gold(max)->Multiply(3.0, RoundingMode::Floor)->GetValue<int32_t>(), max);
    // One message for each of the four operations above, so a clamp that is silent or logs twice
    // fails here.
    EXPECT_EQ(LoggedCount(LogLevel::Error, "overflows the int range"), 4);
}

// A pocket's change tells the delta its value really moved by: the amount while the result fits, the saturated move
// (logged) at the ends of the int range, where the move itself may not fit either.
TEST_F(CurrencyModelTest, AnIntPocketsChangeMovesByTheAmountOrUpToTheEndOfTheRange)
{
    constexpr int32_t max = std::numeric_limits<int32_t>::max();
    constexpr int32_t min = std::numeric_limits<int32_t>::min();
    struct Case
    {
        int32_t start;
        bool add;
        int32_t amount;
        int32_t value;
        int32_t delta;
        int overflows;
    };
    // Value and delta can overflow separately. From -1, subtracting min gives exactly max, which
    // fits, but the move is 2,147,483,648 and does not, so the delta is held at max and one
    // overflow is logged. From min, subtracting min ends at 0 with the same move too large for an
    // int. From max, adding min ends at -1 with a move of exactly min, which fits, so nothing is
    // logged.
    const std::vector<Case> cases = {
        {10, true, 5, 15, 5, 0},         {10, true, -15, -5, -15, 0},   {max - 1, true, 5, max, 1, 1},
        {min + 1, true, -5, min, -1, 1}, {10, false, 5, 5, -5, 0},      {min + 1, false, 5, min, -1, 1},
        {max - 1, false, -5, max, 1, 1}, {-1, false, min, max, max, 1}, {0, false, min, max, max, 1},
        {min, false, min, 0, max, 1},    {max, true, min, -1, min, 0},
    };
    for (const Case& test : cases)
    {
        // The wallet is a temporary that is let go at the end of this statement; the pocket stays
        // usable through the pointer kept here.
        const auto pocket = MakeWallet()->GetCurrencyPocket<int32_t>(gold);
        pocket->Set(test.start);
        // Read after Set, because moving to the start value may itself leave the range: going from
        // 100 to min + 1 is a move no int can hold. The difference taken below then belongs to the
        // tested operation alone.
        const int before = LoggedCount(LogLevel::Error, "overflows the int range");
        const auto entry = test.add ? pocket->Add(test.amount) : pocket->Subtract(test.amount);
        // Compared as a pair so that a failure prints the value and the delta together.
        EXPECT_EQ(std::make_pair(pocket->Value(), entry.CurrencyChange.ChangeDelta),
                  std::make_pair(test.value, test.delta))
            << test.start << (test.add ? " + " : " - ") << test.amount;
        EXPECT_EQ(LoggedCount(LogLevel::Error, "overflows the int range") - before, test.overflows)
            << test.start << (test.add ? " + " : " - ") << test.amount;
    }
}

TEST_F(CurrencyModelTest, IncompatibleOperandsAreLoggedAndAnswerACopyOrMinusOne)
{
    const auto gems3 = CurrencyAmount<>::CreateNew<int32_t>(gems, 3);
    // Both amounts are ints, so it is the differing currency that refuses the sum. The answer
    // still carries the left value, 4 and not 7, and only the log tells the caller that nothing
    // was added.
    EXPECT_EQ(Gold(4)->Add(*gems3)->GetValue<int32_t>(), 4);
    EXPECT_TRUE(Logged(LogLevel::Error, "Attempted to add incompatible currency!"));
    // Two int amounts of different currencies compare as 0 although 4 and 9 differ, so a 0 from
    // CompareTo does not prove equal amounts unless the currencies are known to match.
    EXPECT_EQ(Gold(4)->CompareTo(*CurrencyAmount<>::CreateNew<int32_t>(gems, 9)), 0);
    const auto dustAmount = CurrencyAmount<>::CreateNew<double>(dust, 1.0);
    // The cast picks the overload that takes the untyped interface, where the double amount cannot
    // be matched with an int one. The -1 looks just like an ordinary "less than", which is why the
    // message is checked too.
    EXPECT_EQ(Gold(4)->CompareTo(static_cast<const ICurrencyAmount<>*>(dustAmount.get())), -1);
    EXPECT_TRUE(Logged(LogLevel::Error, "Attempted to compare incompatible currencies!"));
    EXPECT_THROW(CurrencyAmount<>::CreateNew<float>(nullptr, 1.0f), Engine::NotImplementedException);
    // A default-constructed amount has no definition behind it, yet GetID can be called on it and
    // answers a placeholder; IsDefined is the way to tell.
    const CurrencyAmount<int32_t> undefined;
    EXPECT_EQ(undefined.GetID(), "_undef");
    EXPECT_FALSE(undefined.IsDefined());
}

TEST_F(CurrencyModelTest, SumUpLeavesOneTotalPerCurrencyInOrderOfFirstAppearance)
{
    const CurrencyExtensionMethods::AmountList amounts = {Gold(3), CurrencyAmount<>::CreateNew<int32_t>(gems, 1),
                                                          Gold(4), Gold(5)};
    const auto summed = CurrencyExtensionMethods::SumUpCurrencyAmounts(amounts);
    // The three gold amounts fold into one, 3 + 4 + 5 = 12, and stand first because gold appears
    // before gems in the list.
    ASSERT_EQ(summed->size(), 2u);
    EXPECT_EQ((*summed)[0]->GetID(), "gold");
    EXPECT_EQ((*summed)[0]->GetValue<int32_t>(), 12);
    EXPECT_EQ((*summed)[1]->GetValue<int32_t>(), 1);
    // The total is built in an object of its own. Adding into the first gold amount would give the
    // right sum but leave the caller's 3 changed to 12.
    EXPECT_EQ(amounts[0]->GetValue<int32_t>(), 3) << "the inputs keep their values";
}

TEST_F(CurrencyModelTest, AmountFieldsConvertByTheirCurrencyKind)
{
    // A field without a currency reports itself as a double amount but converts to null, so
    // callers must test the result before using it.
    const CurrencyAmountField none;
    EXPECT_TRUE(none.IsDoubleAmount());
    EXPECT_EQ(none.ToCurrencyAmount(), nullptr);
    const CurrencyAmountField three(gold, 3.0);
    EXPECT_TRUE(three.IsIntAmount());
    // The factor is applied to 3.0 and the product rounded for the int currency: 4.5 goes to the
    // even 4. The typed call below has to agree with this one.
    EXPECT_EQ(three.ToCurrencyAmount(1.5)->GetValue<int32_t>(), 4);
    EXPECT_EQ(three.ToCurrencyAmount<int32_t>(1.5)->Value(), 4);
    // A double currency keeps the fraction: 0.25 x 2.0 stays 0.5.
    EXPECT_DOUBLE_EQ(CurrencyAmountField(dust, 0.25).ToCurrencyAmount(2.0)->GetValue<double>(), 0.5);
}

// ---- Definitions and skins ----

TEST_F(CurrencyModelTest, ADefinitionWithoutASkinWarnsOnceAndUsesTheDefaults)
{
    gold->SetCurrencySkin(nullptr);
    EXPECT_EQ(gold->CurrencyTitle(), "");
    EXPECT_EQ(gold->CurrencyTitleLocalizedString(), nullptr);
    EXPECT_EQ(gold->GetSpriteName(nullptr), "missing");
    // The default colour is magenta, which has full red and blue and no green, so a green of 0
    // rules out a white default.
    EXPECT_EQ(gold->GetColor(nullptr).g, 0.0f);
    // Four getters ran without a skin, yet one warning is expected: the definition remembers that
    // it has complained.
    EXPECT_EQ(LoggedCount(LogLevel::Warning, "has no skin"), 1);

    auto skin = Engine::MakeObject<CurrencySkin>();
    skin->SetName("GoldSkin");
    auto red = Engine::MakeObject<ColorVisualID>();
    red->SetName("Red");
    auto blue = Engine::MakeObject<ColorVisualID>();
    blue->SetName("Blue");
    // Only the red id gets a colour, and that colour has no blue. A blue of 1 in the checks below
    // therefore shows that the default came back and not this entry.
    skin->colors[red] = Engine::Color(1.0f, 0.0f, 0.0f);
    gold->SetCurrencySkin(skin);
    EXPECT_EQ(gold->GetColor(red).r, 1.0f);
    EXPECT_EQ(gold->GetColor(blue).b, 1.0f) << "magenta";
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "[CurrencySkin](GoldSkin) Color is not defined for Blue - returning default value"));
    // The variable still points to the object after this; the lookup must ask the engine whether
    // the id is alive and treat a destroyed one like null, even though the dictionary holds an
    // entry stored under it.
    Engine::DestroyImmediate(red);
    EXPECT_EQ(gold->GetColor(red).b, 1.0f) << "a destroyed id is none";
    EXPECT_TRUE(Logged(LogLevel::Warning, "[CurrencySkin](GoldSkin) colorID is null - returning default value"));
    // The factory answers the untyped pocket base, so the cast to the int pocket is needed to read
    // the value. With no save object given, the pocket opens at the definition's initial amount.
    const auto pocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(gold->CreateNewCurrencyPocket({}));
    EXPECT_EQ(pocket->Value(), 100);
    // An int definition turns down the record of a double pocket, which keeps a balance of the
    // other number type from being loaded into it.
    EXPECT_FALSE(gold->CanInitializeFrom(dust->CreateNewCurrencyPocket({})->PocketSO().get()));
}

TEST_F(CurrencyModelTest, SkinTextsAreAuthoredReferencesThatFollowTheirStringTable)
{
    const auto english = Engine::MakeObject<Engine::Locale>("en");
    Engine::LocalizationService::AddLocale(english);
    // The texts are looked up for the selected locale, so the locale is chosen and the table with
    // its entries registered before any title is read.
    Engine::LocalizationService::SetSelectedLocale(english);
    const auto table = Engine::MakeObject<Engine::StringTable>("Currencies", "en");
    table->AddEntry({1, "GoldTitle", "Gold"});
    table->AddEntry({2, "GoldInfo", "Shiny coins"});
    Engine::LocalizationService::AddStringTable(table);

    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused");
    const auto skin = Engine::MakeObject<CurrencySkin>();
    EXPECT_EQ(skin->CurrencyTitle(), "") << "an unauthored text is empty";
    Engine::AssetLoadContext context(database, types, "skins/Gold.json", skin);
    // A reference can be written in two ways, and both are read here: one string with the table
    // and the entry divided by a slash, or an object with the two named separately.
    context.ReadFieldsOf(*skin, Engine::ParseJson(R"({"_currencyTitle": "Currencies/GoldTitle",
        "_currencyDescription": {"Table": "Currencies", "Entry": "GoldInfo"}})"));
    EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 0);
    gold->SetCurrencySkin(skin);
    EXPECT_EQ(gold->CurrencyTitle(), "Gold");
    EXPECT_EQ(gold->CurrencyDescription(), "Shiny coins");
    // The definition hands out the very object the skin holds, not a copy, so both refer to one
    // reference.
    EXPECT_EQ(gold->CurrencyTitleLocalizedString(), skin->_currencyTitle);
    EXPECT_EQ(gold->CurrencyDescriptionLocalizedString(), skin->_currencyDescription);

    // An old plain text names no table: reported, and the reference read before stays.
    Engine::AssetLoadContext badContext(database, types, "skins/Old.json", skin);
    badContext.ReadFieldsOf(*skin, Engine::ParseJson(R"({"_currencyTitle": "Gold coins"})"));
    // The second context starts its own count, so the 1 comes from this read alone. The error is
    // non-fatal: the string has no slash and therefore no entry to point to.
    EXPECT_EQ(badContext.NonFatalErrorCount(), 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "'_currencyTitle' must name both a table and an entry"));
    EXPECT_EQ(gold->CurrencyTitle(), "Gold");
}

TEST_F(CurrencyModelTest, AnAuthoredSkinStaysWithItsDefinitionWhenTheAssetsLetGoOfTheirReferences)
{
    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused", &types);
    const auto skin = Engine::MakeObject<CurrencySkin>();
    // The asset is added under its file name, while the JSON below refers to it without the
    // extension.
    ASSERT_TRUE(database.Add(skin, "currency/Skin.json"));
    const auto definition = Engine::MakeObject<CurrencyDefinitionInt>();
    {
        // The inner block ends the context's life before the references are released, so the
        // release cannot lean on anything the context owned.
        Engine::AssetLoadContext context(database, types, "currency/Gold.json", definition);
        context.ReadFieldsOf(*definition,
                             Engine::ParseJson(R"({"_UniqueID": "gold", "_CurrencySkin": {"$ref": "currency/Skin"}})"));
        EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 0);
    }
    EXPECT_EQ(definition->CurrencySkin(), skin);
    // Letting go writes through the field the reference was read into, long after the read.
    definition->ReleaseReferences();
    // Letting go of the loader's references must not clear the skin: a definition that lost it
    // here would fall back to the default texts and colours.
    EXPECT_EQ(definition->CurrencySkin(), skin);
}

TEST_F(CurrencyModelTest, AuthoredValuesThatWouldLoseTheBalanceOrTheSkinAreReported)
{
    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused", &types);
    const auto skin = Engine::MakeObject<CurrencySkin>();
    ASSERT_TRUE(database.Add(skin, "currency/Skin.json"));
    ASSERT_TRUE(database.Add(gems, "currency/Gems.json"));
    struct Case
    {
        const char* fields;
        int errors;   // fail the asset
        int nonFatal; // keep it; its file counts as failed
        const char* message;
    };
    // Each row holds the inside of a JSON object. A missing identifier, or a null in a value
    // field, fails the asset; a skin of the wrong type is reported, left empty and the definition
    // kept. An amount that is simply absent is no error, as the row that refers to Gems shows,
    // while an explicit null is. A null identifier counts as one error and is not reported as
    // missing as well.
    const Case cases[] = {
        {R"("_UniqueID": "gold", "_InitialAmount": null)", 1, 0,
         "field '_InitialAmount' must be an integer, found null"},
        {R"("_InitialAmount": 5)", 1, 0, "field '_UniqueID' is missing; a currency needs an identifier"},
        {R"("_UniqueID": "", "_InitialAmount": 5)", 1, 0, "field '_UniqueID' is empty; a currency needs an identifier"},
        {R"("_UniqueID": null)", 1, 0, "field '_UniqueID' must be a string, found null"},
        {R"("_UniqueID": "gold", "_CurrencySkin": {"$ref": "currency/Gems"})", 0, 1,
         "field '_CurrencySkin' refers to 'currency/Gems' of type CurrencyDefinitionInt, expected ICurrencySkin; left "
         "empty"},
        {R"("_UniqueID": "gold", "_InitialAmount": 7, "_CurrencySkin": {"$ref": "currency/Skin"})", 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        // Without this, a message logged for an earlier row could satisfy the check of a later
        // one.
        log().Clear();
        const auto definition = Engine::MakeObject<CurrencyDefinitionInt>();
        Engine::AssetLoadContext context(database, types, "currency/Gold.json", definition);
        context.ReadFieldsOf(*definition, Engine::ParseJson(std::string("{") + c.fields + "}"));
        EXPECT_EQ(context.ErrorCount(), c.errors) << c.fields;
        EXPECT_EQ(context.NonFatalErrorCount(), c.nonFatal) << c.fields;
        // An empty message marks the row that must load cleanly; there is no text to look for, and
        // the two zero counts above do the checking.
        if (*c.message != '\0')
        {
            EXPECT_TRUE(Logged(LogLevel::Error, std::string("Asset 'currency/Gold.json': ") + c.message)) << c.fields;
        }
        // The skin is expected in the last row alone. The other rows either name no skin or name
        // the Gems asset, which is refused, so null is right for both.
        EXPECT_EQ(definition->CurrencySkin(), c.errors + c.nonFatal == 0 ? skin : nullptr) << c.fields;
    }
    const auto dustDefinition = Engine::MakeObject<CurrencyDefinitionDouble>();
    Engine::AssetLoadContext context(database, types, "currency/Dust.json", dustDefinition);
    context.ReadFieldsOf(*dustDefinition, Engine::ParseJson(R"({"_UniqueID": "dust", "_InitialAmount": null})"));
    // The double definition asks for "a number" where the int one asks for "an integer", so the
    // log left by the rows above cannot satisfy this check.
    EXPECT_TRUE(Logged(LogLevel::Error, "field '_InitialAmount' must be a number, found null"));
}

TEST_F(CurrencyModelTest, SkinDictionariesAreAuthoredByVisualIdAndBadPairsAreReported)
{
    Engine::TypeRegistry types;
    Engine::AssetDatabase database("unused");
    const auto icon = Engine::MakeObject<ColorVisualID>();
    // Only this id is named, because the message about a repeated key quotes the name.
    icon->SetName("Icon");
    const auto glow = Engine::MakeObject<ColorVisualID>();
    const auto label = Engine::MakeObject<SpriteNameVisualID>();
    const auto sheetID = Engine::MakeObject<SpriteSheetVisualID>();
    const auto sheet = Engine::MakeObject<Vesk::DataStructures::SpriteSheets::SpriteSheetDefinition>();
    database.Add(icon, "ids/Icon");
    database.Add(glow, "ids/Glow");
    database.Add(label, "ids/Label");
    database.Add(sheetID, "ids/Sheet");
    database.Add(sheet, "sheets/Coins");
    const auto skin = Engine::MakeObject<CurrencySkin>();
    skin->SetName("GoldSkin");
    Engine::AssetLoadContext context(database, types, "skins/Gold.json", skin);
    context.ReadFieldsOf(*skin, Engine::ParseJson(R"({
        "colors": {"_List": [{"_Key": {"$ref": "ids/Icon"}, "_Value": {"r": 1, "g": 0.5, "b": 0, "a": 1}},
                             {"_Key": {"$ref": "ids/Icon"}, "_Value": {"r": 0, "g": 0, "b": 0, "a": 1}},
                             {"_Key": {"$ref": "ids/Label"}, "_Value": {"r": 0, "g": 0, "b": 1, "a": 1}},
                             {"_Value": {"r": 0, "g": 1, "b": 0, "a": 1}},
                             {"_Key": {"$ref": "ids/Glow"}}]},
        "_spriteNames": {"_List": [{"_Key": {"$ref": "ids/Label"}, "_Value": "coin_gold"}]},
        "_spriteSheets": {"_List": [{"_Key": {"$ref": "ids/Sheet"}, "_Value": {"$ref": "sheets/Coins"}}]}})"));
    EXPECT_EQ(context.ErrorCount(), 0);
    // Of the five colour pairs, the first is kept and each of the others is reported once: a
    // repeated key, a key of another id type, a missing key and a missing value. None of them is
    // fatal, and the two other dictionaries are still read in full.
    EXPECT_EQ(context.NonFatalErrorCount(), 4);
    for (const char* message : {"names 'Icon' again; the first value is kept", "expected ColorVisualID",
                                "._Key' is missing", "._Value' is missing"})
        EXPECT_TRUE(Logged(LogLevel::Error, message)) << message;
    gold->SetCurrencySkin(skin);
    // The repeated pair carried black, so finding the first colour shows that a later duplicate
    // does not overwrite.
    EXPECT_EQ(gold->GetColor(icon), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(skin->Colors().size(), 1u);
    EXPECT_EQ(gold->GetSpriteName(label), "coin_gold");
    EXPECT_EQ(gold->GetSpriteSheet(sheetID), sheet);

    // A value of the wrong kind fails the skin's file; a dictionary that is no list keeps what it held.
    Engine::AssetLoadContext badContext(database, types, "skins/Bad.json", skin);
    badContext.ReadFieldsOf(*skin, Engine::ParseJson(R"({"colors": {"_List": 3},
        "_spriteNames": {"_List": [{"_Key": {"$ref": "ids/Label"}, "_Value": 7}]}})"));
    // One error for the list that is a number and one for the sprite name that is a number. Both
    // are fatal, unlike the bad pairs above, which are skipped one by one.
    EXPECT_EQ(badContext.ErrorCount(), 2);
    EXPECT_EQ(gold->GetColor(icon), Engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    database.Clear();
}

// Overriding looks at the kind of record and not at the identifier. The value 40 comes over from a
// record called "other" while the target stays "gold"; a double record is refused although its
// identifier matches.
TEST_F(CurrencyModelTest, RecordsOverrideOnlyFromTheirOwnKindAndMergeWithOthersOfIt)
{
    CurrencyPocketIntSO target("gold", Vesk::DataStructures::Protected::SInt(1));
    const CurrencyPocketIntSO source("other", Vesk::DataStructures::Protected::SInt(40));
    EXPECT_TRUE(target.OverrideWith(source));
    EXPECT_EQ(target.Value().Value(), 40);
    EXPECT_EQ(target.CurrencyID(), "gold");
    EXPECT_FALSE(target.OverrideWith(CurrencyPocketDoubleSO("gold", 2.0)));
    EXPECT_TRUE(Logged(LogLevel::Error, "[CurrencyPocketIntSO] Trying to override by incompatible ACurrencyPocketSO"));
    // 40 plus the int maximum does not fit, so merging stops at the maximum just as amounts do.
    // The source's identifier plays no part here either.
    target.Add(CurrencyPocketIntSO("x", Vesk::DataStructures::Protected::SInt(std::numeric_limits<int32_t>::max())));
    EXPECT_EQ(target.Value().Value(), std::numeric_limits<int32_t>::max()) << "saturated";
}

// ---- Pockets ----

TEST_F(CurrencyModelTest, ARealChangeSignalsAtOnceAndTheDisplayFollowsWhenApplied)
{
    // This pocket comes straight from the definition, with no wallet around it. That matters
    // below: nothing moves the display value until the test applies an entry itself.
    const auto pocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(gold->CreateNewCurrencyPocket({}));
    pocket->SyncDisplayValue(false);
    std::vector<std::pair<int32_t, int32_t>> real, shown;
    // CurrentValue means different things on the two signals. The real-change signal carries the
    // balance before the change, so adding 50 to 100 is heard as 50 and 100; the display signal
    // carries the value after it, heard as 50 and 150.
    pocket->SignalOnCurrencyChange().AddListener([&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) {
        real.emplace_back(change.ChangeDelta, change.CurrentValue);
    });
    pocket->SignalOnCurrencyDisplayValueChange().AddListener(
        [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) {
            shown.emplace_back(change.ChangeDelta, change.CurrentValue);
        });
    auto entry = pocket->Add(50);
    EXPECT_EQ(pocket->Value(), 150);
    EXPECT_EQ(pocket->DisplayValue(), 100);
    EXPECT_EQ(real, (std::vector<std::pair<int32_t, int32_t>>{{50, 100}}));
    entry.ApplyToDisplayValue();
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{50, 150}}));

    auto ten = pocket->Add(10);
    auto twenty = pocket->Add(20);
    // Entries may be applied in any order because each adds its own delta and does not set a final
    // value. The display goes from 150 to 170 with the later entry and reaches 180 with the
    // earlier one.
    twenty.ApplyToDisplayValue();
    EXPECT_EQ(pocket->DisplayValue(), 170);
    ten.ApplyToDisplayValue();
    EXPECT_EQ(pocket->DisplayValue(), pocket->Value());
    EXPECT_EQ(pocket->Set(pocket->Value()).CurrencyChange.ChangeDelta, 0);
    // The pocket does not guard against debt: 180 less 200 gives -20, and the full delta is
    // reported. Checking what can be afforded is done elsewhere, through the wallet's
    // HasEnoughCurrency.
    EXPECT_EQ(pocket->Subtract(200).CurrencyChange.ChangeDelta, -200);
    EXPECT_EQ(pocket->Value(), -20);
}

TEST_F(CurrencyModelTest, AnimatedChangesGoToEveryHandlerAndTwoTakersAreLogged)
{
    const auto pocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(gold->CreateNewCurrencyPocket({}));
    pocket->SyncDisplayValue(false);
    pocket->Add(5).Animate(std::optional<Engine::Vector3>{});
    EXPECT_EQ(pocket->DisplayValue(), 105) << "no handler: applied at once";

    // The pocket is given the addresses of these locals, and they are destroyed before the pocket
    // because they are declared after it. That is why each one is unregistered at the end of the
    // test.
    RecordingHandler declines(false), takes(true), alsoTakes(true);
    pocket->RegisterCurrencyAnimatedChangeHandler(&declines);
    pocket->RegisterCurrencyAnimatedChangeHandler(&declines);
    pocket->RegisterCurrencyAnimatedChangeHandler(&takes);
    // A null transform gives no start position, so the handlers see an empty FromPosition. Once a
    // handler takes the change, the pocket leaves the display to it: the real value is 112 by now
    // and the display stays at 105.
    pocket->Add(7).Animate(Ptr<Engine::Transform>());
    EXPECT_EQ(declines.offered.size(), 1u) << "registered once";
    EXPECT_EQ(takes.offered.size(), 1u);
    EXPECT_FALSE(takes.offered[0].FromPosition.has_value());
    EXPECT_EQ(pocket->DisplayValue(), 105) << "the taker moves it";
    pocket->RegisterCurrencyAnimatedChangeHandler(&alsoTakes);
    pocket->Add(1).Animate(std::optional<Engine::Vector3>{});
    // A handler that takes a change does not stop the others from being asked. Two takers would
    // each move the display for the same change, so the pocket warns; the one that declines is not
    // counted.
    EXPECT_TRUE(Logged(LogLevel::Warning, "2 handlers took the animated change of 'gold'"));
    pocket->UnregisterCurrencyAnimatedChangeHandler(&declines);
    pocket->UnregisterCurrencyAnimatedChangeHandler(&takes);
    pocket->UnregisterCurrencyAnimatedChangeHandler(&alsoTakes);
}

// ---- Wallets ----

TEST_F(CurrencyModelTest, WalletsCreatePocketsOnDemandOnlyWhenAsked)
{
    const auto wallet = MakeWallet(true);
    int created = 0;
    wallet->SignalOnPocketCreated().AddListener([&](Wallet*, ACurrencyPocket<>*) { ++created; });
    // The pocket is made inside this call and opens at 100, so adding 5 gives 105. The lookup that
    // follows finds the same pocket, which keeps the count of created pockets at 1.
    EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 5, DirtyFlag::Manual));
    EXPECT_EQ(wallet->GetCurrencyPocket<int32_t>(gold)->Value(), 105);
    EXPECT_EQ(created, 1);
    // Making the pocket also put its record into the wallet data, which is how the balance gets to
    // be stored.
    EXPECT_EQ(walletData->CurrencyPocketSOs()->size(), 1u);

    // This wallet gets data of its own: the shared data already holds a gold record by now, and
    // the test needs a wallet that knows nothing of gold.
    const auto strict =
        Engine::MakeObject<Wallet>("strict", Engine::MakeObject<BaseWalletData>(), Wallet::SaveObjectRef(), false);
    EXPECT_FALSE(strict->AddCurrency<int32_t>(gold, 5, DirtyFlag::Manual));
    EXPECT_TRUE(Logged(LogLevel::Error, "[Wallet] Currency with ID 'gold' not available"));
    EXPECT_EQ(wallet->PrintCurrencies(), "gold:105");
}

TEST_F(CurrencyModelTest, AChangeOfTheOtherNumberTypeIsRefusedAndChangesNothing)
{
    const auto wallet = MakeWallet();
    const auto whole = wallet->GetCurrencyPocket<int32_t>(gold);
    const auto fractional = wallet->GetCurrencyPocket<double>(dust);
    ASSERT_TRUE(whole && fractional);
    // One counter serves both pockets, so a single check covers any signal raised by a refused
    // change.
    int heard = 0;
    whole->SignalOnCurrencyChange().AddListener(
        [&heard](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { ++heard; });
    fractional->SignalOnCurrencyChange().AddListener(
        [&heard](ACurrencyPocket<double>*, const CurrencyChange<double>&) { ++heard; });
    // The type argument is that of the caller, and the wallet has to compare it with that of the
    // pocket. The calls differ in their template argument, so they are wrapped in functions to
    // share one loop.
    const std::vector<std::pair<const char*, std::function<bool()>>> wrong = {
        {"add double to gold", [&] { return wallet->AddCurrency<double>(gold, 1.0, DirtyFlag::Manual); }},
        {"spend double of gold", [&] { return wallet->SpendCurrency<double>(gold, 1.0, DirtyFlag::Manual); }},
        {"set int of dust", [&] { return wallet->SetCurrency<int32_t>(dust, 7, DirtyFlag::Manual); }},
        {"add int to dust", [&] { return wallet->AddCurrency<int32_t>(dust, 1, DirtyFlag::Manual); }},
    };
    for (const auto& [name, change] : wrong)
    {
        EXPECT_FALSE(change()) << name;
        EXPECT_EQ(whole->Value(), 100) << name;
        EXPECT_EQ(fractional->Value(), 0.5) << name;
    }
    EXPECT_EQ(heard, 0);
    // The refusal reads like that of a missing currency: the pocket exists, but not for the number
    // type asked for. Two of the four calls name gold and two name dust.
    EXPECT_EQ(LoggedCount(LogLevel::Error, "Currency with ID 'gold' not available"), 2);
    EXPECT_EQ(LoggedCount(LogLevel::Error, "Currency with ID 'dust' not available"), 2);

    // The same currencies accept their own number type afterwards, so the refusals left both
    // pockets usable. The counter goes from 0 to 2, one signal for each change.
    EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
    EXPECT_TRUE(wallet->AddCurrency<double>(dust, 1.0, DirtyFlag::Manual));
    EXPECT_EQ(whole->Value(), 101);
    EXPECT_EQ(whole->DisplayValue(), 101);
    EXPECT_EQ(fractional->Value(), 1.5);
    EXPECT_EQ(heard, 2);
}

TEST_F(CurrencyModelTest, SpendingRefusesNegativeCostsAndFreeAmountsChangeNothing)
{
    const auto wallet = MakeWallet();
    // Subtracting -50 would add 50, so a negative cost must be stopped before it reaches the
    // pocket. HasEnoughCurrency answers false for it too, although 100 is more than -50.
    EXPECT_FALSE(wallet->SpendCurrency<int32_t>(gold, -50, DirtyFlag::Manual));
    EXPECT_FALSE(wallet->HasEnoughCurrency<int32_t>(gold, -50));
    EXPECT_EQ(wallet->GetCurrencyPocket<int32_t>(gold)->Value(), 100);
    EXPECT_TRUE(Logged(LogLevel::Error, "Refusing the negative cost -50 of 'gold'"));
    // Spending nothing also answers false, so a false from SpendCurrency does not always mean that
    // something was wrong.
    EXPECT_FALSE(wallet->SpendCurrency(*Gold(0), DirtyFlag::Manual));
    EXPECT_FALSE(wallet->HasEnoughCurrency<int32_t>(gold, 130));
    // Spending does not ask whether the balance covers the cost: the check above says no to 130,
    // and the call still goes through and leaves 100 - 130 = -30. A caller that wants no debt must
    // ask HasEnoughCurrency first.
    EXPECT_TRUE(wallet->SpendCurrency<int32_t>(gold, 130, DirtyFlag::Manual));
    EXPECT_EQ(wallet->GetCurrencyPocket<int32_t>(gold)->Value(), -30);
    // An empty list of costs counts as affordable.
    EXPECT_TRUE(wallet->HasEnoughCurrency(Wallet::AmountList<int32_t>{}));
    const CurrencyAmount<float> floatAmount;
    // The cast selects the overload that finds out the number type at run time. A float amount
    // matches neither int nor double, and the wallet throws instead of converting it.
    EXPECT_THROW(wallet->SpendCurrency(static_cast<const ICurrencyAmount<>&>(floatAmount), DirtyFlag::Manual),
                 Engine::ArgumentOutOfRangeException);
    // Half of -30 would be -15, which would make the holder 15 richer, so a negative balance is
    // left as it is.
    WalletExtensionMethods::ReduceCurrencyByPercentage(*wallet, 0.5f);
    EXPECT_EQ(wallet->GetCurrencyPocket<int32_t>(gold)->Value(), -30) << "a debt is not halved into a gain";
}

TEST_F(CurrencyModelTest, NegativeLoadedBalancesResetWhilePocketsMadeLaterStayUntouched)
{
    // The records go into the data before the wallet exists, so its pockets are loaded with these
    // negative values and do not open at the definitions' amounts.
    walletData->AddCurrencyPocketSO(
        Engine::MakeObject<CurrencyPocketIntSO>("gold", Vesk::DataStructures::Protected::SInt(-5)));
    walletData->AddCurrencyPocketSO(
        Engine::MakeObject<CurrencyPocketDoubleSO>("dust", Vesk::DataStructures::Protected::SDouble(-0.5)));
    const auto wallet = MakeWallet();
    // Gold is loaded before the option is switched on and dust after it. The pair covers both
    // paths: resetting pockets that are already there, and resetting each one as it is loaded.
    wallet->GetCurrencyPocket(gold);
    wallet->SetResetNegativeValuesToZero(true);
    EXPECT_EQ(wallet->GetCurrencyPocket<int32_t>(gold)->Value(), 0);
    EXPECT_EQ(wallet->GetCurrencyPocket<double>(dust)->Value(), 0.0) << "loaded later, reset by the callback";
    // No record of gems was stored, so this pocket is new and not loaded. The option corrects
    // stored balances only; a value of -4 set during play has to remain.
    wallet->SetCurrency<int32_t>(gems, -4, DirtyFlag::Manual);
    EXPECT_EQ(wallet->GetCurrencyPocket<int32_t>(gems)->Value(), -4) << "created new";
}

TEST_F(CurrencyModelTest, MirroringCopiesGainsAndLossesUntilDisposed)
{
    const auto source = MakeWallet();
    const auto target =
        Engine::MakeObject<Wallet>("target", Engine::MakeObject<BaseWalletData>(), Wallet::SaveObjectRef(), true);
    // A new gold pocket would open at 100. Setting it to 0 before the mirroring begins makes the
    // target show nothing but what is mirrored: 30 - 10 = 20.
    target->SetCurrency<int32_t>(gold, 0, DirtyFlag::Manual);
    auto mirroring = Engine::MakeObject<WalletChangesMirroring>(source, target);
    source->AddCurrency<int32_t>(gold, 30, DirtyFlag::Manual);
    source->SpendCurrency<int32_t>(gold, 10, DirtyFlag::Manual);
    EXPECT_EQ(target->GetCurrencyPocket<int32_t>(gold)->Value(), 20);
    mirroring->Dispose();
    source->AddCurrency<int32_t>(gold, 30, DirtyFlag::Manual);
    EXPECT_EQ(target->GetCurrencyPocket<int32_t>(gold)->Value(), 20);
    target->SetCurrency<int32_t>(gems, 9, DirtyFlag::Manual);
    // The source stands at 150 by now. With false as the second argument a currency the target
    // already holds is skipped, so its 20 is not replaced.
    source->CopyCurrenciesToWallet(target, false);
    EXPECT_EQ(target->GetCurrencyPocket<int32_t>(gold)->Value(), 20) << "kept: the target holds it";
}

TEST_F(CurrencyModelTest, AWalletChangeSignalsThenMarksThenShowsWhateverThePocketsClass)
{
    // Same identifier as the fixture's gold but another pocket class, so any difference in the
    // recorded events comes from the class of the pocket.
    const Ptr<CurrencyDefinitionInt> ownPocketGold = MakeCurrency<OwnPocketCurrency>("gold");
    for (const Ptr<CurrencyDefinitionInt>& currency : {gold, ownPocketGold})
    {
        const auto saveObject = Engine::MakeObject<CurrencySO>();
        saveObject->WriteDefaults();
        // The wallet works on the save object's own data and also holds a reference to it, which
        // it needs in order to mark it dirty. The pocket comes from the list of definitions.
        const auto wallet =
            Engine::MakeObject<Wallet>("test", saveObject->GlobalWalletData(), Wallet::SaveObjectRef(saveObject),
                                       std::vector{Wallet::DefinitionPtr(currency)});
        const auto pocket = wallet->GetCurrencyPocket<int32_t>(currency);
        std::vector<std::string> events;
        const auto note = [&events](const std::string& what, int32_t delta, int32_t current) {
            events.push_back(what + " " + std::to_string(delta) + " " + std::to_string(current));
        };
        pocket->SignalOnCurrencyChange().AddListener(
            [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) {
                note("real", change.ChangeDelta, change.CurrentValue);
            });
        pocket->SignalOnCurrencyDisplayValueChange().AddListener(
            [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) {
                note("shown", change.ChangeDelta, change.CurrentValue);
            });
        // The wallet's signal carries the change without its number type, so the listener can ask
        // only for its sign: 1, -1 or 0.
        wallet->SignalOnCurrencyChange().AddListener([&](ACurrencyPocket<>*, const ICurrencyChange* change) {
            events.push_back("wallet real " + std::to_string(change->GetCompareToZero()));
        });
        wallet->SignalOnCurrencyDisplayValueChange().AddListener(
            [&](ACurrencyPocket<>*, const ICurrencyChange*) { events.push_back("wallet shown"); });
        // Called when the flag is raised, not at each mark, and it reads the flag back from the
        // save object. The events therefore show the flag as it stands after the raise.
        saveObject->AddDirtyFlagChangeListener([&](Vesk::Saving::Dirty::ISaveObjectDirty*, DirtyFlag) {
            events.push_back("dirty " + std::to_string(static_cast<int>(saveObject->DirtyFlagValue())));
        });

        EXPECT_TRUE(wallet->AddCurrency<int32_t>(currency, 30, DirtyFlag::Manual));
        EXPECT_TRUE(wallet->SpendCurrency<int32_t>(currency, 50, DirtyFlag::OnApplicationPause));
        EXPECT_TRUE(wallet->SetCurrency<int32_t>(currency, 80, DirtyFlag::OnApplicationPause));
        // The balance goes 100, 130, 80, 80. The wallet stands before the test's own listeners
        // because it began to listen when the pocket was set up. The third operation sets 80 on
        // 80: it still signals with a delta of 0, but its flag is already raised, so there is no
        // third "dirty" line.
        const std::vector<std::string> expected = {"wallet real 1", "real 30 100",    "dirty 1",       "wallet shown",
                                                   "shown 30 130",  "wallet real -1", "real -50 130",  "dirty 2",
                                                   "wallet shown",  "shown -50 80",   "wallet real 0", "real 0 80",
                                                   "wallet shown",  "shown 0 80"};
        EXPECT_EQ(events, expected) << currency->UniqueID()
                                    << " in a pocket of its own class: " << (currency == ownPocketGold);
        EXPECT_EQ(saveObject->DirtyMarks(), 3u) << "every operation marks, raised or not";
        // The record behind the pocket holds the final balance as well, so what would be saved
        // agrees with what was signalled.
        EXPECT_EQ(std::dynamic_pointer_cast<CurrencyPocketIntSO>(pocket->PocketSO())->Value().Value(), 80);
    }
}

TEST_F(CurrencyModelTest, AWalletHearsItsPocketsBetweenTheListenersAddedBeforeAndAfterItAndNotOnceTheyAreCleared)
{
    const auto wallet = MakeWallet();
    std::vector<std::string> events;
    // The label is copied into the listener because the parameter is gone once this helper
    // returns; the event list is captured by reference and outlives the calls made in this test.
    const auto listen = [&events](ACurrencyPocket<int32_t>::ChangeSignal& signal, std::string what) {
        signal.AddListener([&events, what](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>& change) {
            events.push_back(what + " " + std::to_string(change.ChangeDelta));
        });
    };
    // This event is raised before the wallet attaches itself to the pocket's signals, so listeners
    // added here come ahead of the wallet's and those added after GetCurrencyPocket returns come
    // behind it.
    wallet->OnPocketInitializedEvent().AddListener([&](const Wallet::PocketPtr& made, bool) {
        const auto pocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(made);
        listen(pocket->SignalOnCurrencyChange(), "real before");
        listen(pocket->SignalOnCurrencyDisplayValueChange(), "shown before");
    });
    const auto pocket = wallet->GetCurrencyPocket<int32_t>(gold);
    listen(pocket->SignalOnCurrencyChange(), "real after");
    listen(pocket->SignalOnCurrencyDisplayValueChange(), "shown after");
    wallet->SignalOnCurrencyChange().AddListener(
        [&](ACurrencyPocket<>*, const ICurrencyChange*) { events.push_back("wallet real"); });
    wallet->SignalOnCurrencyDisplayValueChange().AddListener(
        [&](ACurrencyPocket<>*, const ICurrencyChange*) { events.push_back("wallet shown"); });

    EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 3, DirtyFlag::Manual));
    EXPECT_EQ(events, (std::vector<std::string>{"real before 3", "wallet real", "real after 3", "shown before 3",
                                                "wallet shown", "shown after 3"}));

    // Clearing a pocket's signal drops the wallet's hearing of it too; the other signal still reaches the wallet.
    events.clear();
    // This removes the "before" and "after" listeners together with the wallet's own, so the
    // wallet's signal stays silent for real changes from here on, while the new listener is heard.
    pocket->SignalOnCurrencyChange().RemoveAllListeners();
    listen(pocket->SignalOnCurrencyChange(), "real new");
    EXPECT_TRUE(wallet->SpendCurrency<int32_t>(gold, 2, DirtyFlag::Manual));
    // With the display signal cleared too, the last change leaves just one line from the new
    // real-change listener.
    pocket->SignalOnCurrencyDisplayValueChange().RemoveAllListeners();
    EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
    EXPECT_EQ(events, (std::vector<std::string>{"real new -2", "shown before -2", "wallet shown", "shown after -2",
                                                "real new 1"}));
    // 100 + 3 - 2 + 1 = 102. The display value keeps up with the balance although nobody is left
    // to hear about it.
    EXPECT_EQ(pocket->DisplayValue(), 102);
}

TEST_F(CurrencyModelTest, EveryKindOfListenerOfAPocketOrItsWalletHearsAWalletChange)
{
    using PocketSignal = ACurrencyPocket<int32_t>::ChangeSignal;
    struct Case
    {
        const char* name;
        // Gets both signals and uses one of them, which lets a single table cover listeners on the
        // pocket and on the wallet.
        std::function<void(PocketSignal&, Wallet::ChangeSignal&, int&)> listen;
    };
    const std::vector<Case> cases = {
        {"on the pocket",
         [](PocketSignal& pocket, Wallet::ChangeSignal&, int& heard) {
             pocket.AddListener([&heard](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { ++heard; });
         }},
        {"once on the pocket",
         [](PocketSignal& pocket, Wallet::ChangeSignal&, int& heard) {
             pocket.AddOnce([&heard](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { ++heard; });
         }},
        {"base on the pocket",
         [](PocketSignal& pocket, Wallet::ChangeSignal&, int& heard) {
             // A listener of the base kind gets its arguments as a list of Any instead of typed
             // parameters, so it takes another route through the signal and could be missed by a
             // shortcut meant for typed listeners.
             pocket.AddListener(Engine::BaseSignalListener(
                 [&heard](Engine::IBaseSignal&, const std::vector<Engine::Any>&) { ++heard; }));
         }},
        {"once on the wallet",
         [](PocketSignal&, Wallet::ChangeSignal& wallet, int& heard) {
             wallet.AddOnce([&heard](ACurrencyPocket<>*, const ICurrencyChange*) { ++heard; });
         }},
        {"base on the wallet",
         [](PocketSignal&, Wallet::ChangeSignal& wallet, int& heard) {
             wallet.AddListener(Engine::BaseSignalListener(
                 [&heard](Engine::IBaseSignal&, const std::vector<Engine::Any>&) { ++heard; }));
         }},
    };
    for (const Case& test : cases)
        for (const bool shown : {false, true})
        {
            const auto wallet = MakeWallet();
            const auto pocket = wallet->GetCurrencyPocket<int32_t>(gold);
            // A first change with nobody listening, so the signals have been walked before the listener comes; a
            // second that finds nobody to tell.
            EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
            // Two changes before listening: whatever the wallet works out about an unheard signal
            // must not be held against a listener that comes later.
            EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
            int heard = 0;
            // Both signals are of the same kind, so the five rows run once on the real-change pair
            // and once on the display pair, each time with a new wallet and pocket.
            test.listen(shown ? pocket->SignalOnCurrencyDisplayValueChange() : pocket->SignalOnCurrencyChange(),
                        shown ? wallet->SignalOnCurrencyDisplayValueChange() : wallet->SignalOnCurrencyChange(), heard);
            EXPECT_TRUE(wallet->SpendCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
            // Exactly one: 0 means that the listener was passed over, 2 that the change was sent
            // along two routes.
            EXPECT_EQ(heard, 1) << test.name << (shown ? ", display signal" : ", real-change signal");
        }
}

// A wallet remembers that a pocket's display signal calls only itself while nobody hears the wallet's: a listener that
// comes later, before the change or from a real-change listener within it, hears the change all the same.
TEST_F(CurrencyModelTest, AListenerOfTheDisplaySignalAddedAfterChangesThatNobodySawHearsTheNextOne)
{
    using PocketSignal = ACurrencyPocket<int32_t>::ChangeSignal;
    // The callback is given its exact type because one of the rows below builds a callback list by
    // hand. It refers to the caller's counter, not to a copy.
    const auto counter = [](int& heard) {
        return PocketSignal::Callback([&heard](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { ++heard; });
    };
    const std::vector<std::pair<const char*, std::function<void(PocketSignal&, Wallet::ChangeSignal&, int&)>>> cases = {
        {"on the pocket",
         [&](PocketSignal& pocket, Wallet::ChangeSignal&, int& heard) { pocket.AddListener(counter(heard)); }},
        {"stored on the pocket in the wallet's place",
         [&](PocketSignal& pocket, Wallet::ChangeSignal&, int& heard) {
             // Replaces the whole list, the wallet's own listener included. The signal still has a
             // single listener, so a wallet that went by the number of listeners would wrongly
             // take it for its own and leave this one out.
             pocket.Listener.Store(PocketSignal::CallbackList(counter(heard)));
         }},
        {"once on the pocket",
         [&](PocketSignal& pocket, Wallet::ChangeSignal&, int& heard) { pocket.AddOnce(counter(heard)); }},
        {"on the wallet",
         [](PocketSignal&, Wallet::ChangeSignal& wallet, int& heard) {
             wallet.AddListener([&heard](ACurrencyPocket<>*, const ICurrencyChange*) { ++heard; });
         }},
    };
    for (const auto& [name, listen] : cases)
        for (const bool withinTheChange : {false, true})
        {
            const auto wallet = MakeWallet();
            const auto pocket = wallet->GetCurrencyPocket<int32_t>(gold);
            // Asks for the wallet's display signal without adding anything to it, so the changes
            // below run with a signal that has been handed out but has no listener.
            wallet->SignalOnCurrencyDisplayValueChange();
            for (int change = 0; change < 3; ++change)
                EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
            int heard = 0;
            // The explicit copy is needed because a structured binding cannot be captured by a
            // lambda like an ordinary variable before C++20.
            const auto comeNow = [&, listen = listen] {
                listen(pocket->SignalOnCurrencyDisplayValueChange(), wallet->SignalOnCurrencyDisplayValueChange(),
                       heard);
            };
            // Real-change listeners run before the display is updated, so a listener added from
            // there is still in time for the display signal of the same change. What the wallet
            // knew when the change began may no longer hold at this point.
            if (withinTheChange)
                pocket->SignalOnCurrencyChange().AddOnce(
                    [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { comeNow(); });
            else
                comeNow();
            EXPECT_TRUE(wallet->SpendCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
            EXPECT_EQ(heard, 1) << name << (withinTheChange ? ", added within the change" : "");
            // The shortcut for an unheard signal must still move the display value, not just skip
            // the call.
            EXPECT_EQ(pocket->DisplayValue(), pocket->Value()) << name;
        }
}

TEST_F(CurrencyModelTest, AWalletDisposedByAListenerKeepsTheChangedPocketUntilTheChangeEnds)
{
    const auto saveObject = Engine::MakeObject<CurrencySO>();
    saveObject->WriteDefaults();
    const auto wallet =
        Engine::MakeObject<Wallet>("test", saveObject->GlobalWalletData(), Wallet::SaveObjectRef(saveObject),
                                   std::vector{Wallet::DefinitionPtr(gold)});
    // Held weakly, so the test itself does not keep the pocket alive and the last check can see
    // when the wallet lets it go.
    Engine::Weak<ACurrencyPocket<int32_t>> watched = wallet->GetCurrencyPocket<int32_t>(gold);
    int32_t shown = 0;
    // Disposes of the wallet in the middle of its own change, after the balance has moved but
    // before the dirty mark and the display update.
    watched.lock()->SignalOnCurrencyChange().AddListener(
        [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { wallet->Dispose(); });
    watched.lock()->SignalOnCurrencyDisplayValueChange().AddListener(
        [&](ACurrencyPocket<int32_t>* pocket, const CurrencyChange<int32_t>&) { shown = pocket->DisplayValue(); });

    EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 5, DirtyFlag::Immediate));
    // 100 + 5: the pocket is still alive for the rest of the change, although the wallet has
    // already dropped it.
    EXPECT_EQ(shown, 105) << "the display followed on the pocket the wallet let go of";
    EXPECT_FALSE(saveObject->IsDirty()) << "the disposed wallet marks nothing";
    EXPECT_TRUE(watched.expired()) << "released once the change ended";
}

// The pocket's slot remembers what it learnt of the display signal; a wallet disposed (once or more, or filled again)
// within the change still reads and writes that memory until the change ends, and then lets it go with the pocket.
TEST_F(CurrencyModelTest, AWalletDisposedWithinAChangeKeepsItsPocketsSlotsUntilTheChangeEnds)
{
    Engine::Weak<ACurrencyPocket<int32_t>> watched;
    const std::vector<std::pair<const char*, std::function<void(Wallet&)>>> cases = {
        {"disposed", [](Wallet& wallet) { wallet.Dispose(); }},
        {"disposed twice",
         [](Wallet& wallet) {
             wallet.Dispose();
             wallet.Dispose();
         }},
        {"disposed, then asked for the currency again",
         [this](Wallet& wallet) {
             wallet.Dispose();
             wallet.AddCurrency<int32_t>(gold, 7, DirtyFlag::Manual);
             wallet.Dispose();
         }},
        {"disposed by a listener of another change within the change",
         [this, &watched](Wallet& wallet) {
             // The inner change on gems ends while the outer one on gold is still running.
             // Releasing everything at the end of the inner change would take the gold pocket away
             // too early, which the check on the weak pointer would show.
             wallet.GetCurrencyPocket<int32_t>(gems)->SignalOnCurrencyChange().AddOnce(
                 [&wallet](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { wallet.Dispose(); });
             EXPECT_TRUE(wallet.AddCurrency<int32_t>(gems, 1, DirtyFlag::Manual));
             EXPECT_FALSE(watched.expired()) << "kept until the outer change ends";
         }},
    };
    for (const auto& [name, dispose] : cases)
    {
        const auto saveObject = Engine::MakeObject<CurrencySO>();
        saveObject->WriteDefaults();
        const auto wallet =
            Engine::MakeObject<Wallet>("test", saveObject->GlobalWalletData(), Wallet::SaveObjectRef(saveObject),
                                       std::vector{Wallet::DefinitionPtr(gold)});
        // The wallet is built from a list that holds gold alone. Without this it could not make
        // the gems pocket, nor a new gold pocket after it has been disposed of.
        wallet->AutoCreatePockets = true;
        watched = wallet->GetCurrencyPocket<int32_t>(gold);
        // Learnt: the display signal calls only the wallet's forwarder.
        for (int change = 0; change < 3; ++change)
            EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual));
        // Added with AddOnce, so the disposal runs in the first change after this and is not
        // repeated by a listener left behind.
        watched.lock()->SignalOnCurrencyChange().AddOnce(
            [&, dispose = dispose](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { dispose(*wallet); });

        // The change still answers true: the balance had moved before the wallet was disposed of.
        EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 5, DirtyFlag::Immediate)) << name;
        EXPECT_TRUE(watched.expired()) << name << ": released once the change ended";
        // Nothing may stay behind, including the pockets that some rows make between two
        // disposals.
        EXPECT_TRUE(wallet->CurrencyPockets().empty()) << name;

        // Filled again, the wallet keeps and releases what a later change uses just the same.
        const Engine::Weak<ACurrencyPocket<int32_t>> again = wallet->GetCurrencyPocket<int32_t>(gold);
        // Asserted rather than expected, since the code below locks this pointer and uses the
        // result without a further test.
        ASSERT_FALSE(again.expired()) << name;
        EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual)) << name;
        again.lock()->SignalOnCurrencyChange().AddOnce(
            [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { wallet->Dispose(); });
        EXPECT_TRUE(wallet->AddCurrency<int32_t>(gold, 1, DirtyFlag::Manual)) << name;
        EXPECT_TRUE(again.expired()) << name << ": released once the later change ended";
    }
}

// Two definition objects with the identifier "gold" share one pocket, so adding 1 through the
// second gives 101. After the rename the same object must lead to gems, 0 + 2 = 2; a wallet that
// remembered the pocket by the object alone would add it to gold and print 103.
TEST_F(CurrencyModelTest, ADefinitionThatChangesItsIdReachesThePocketOfItsNewId)
{
    const auto wallet = MakeWallet();
    const auto renamed = MakeCurrency<CurrencyDefinitionInt>("gold");
    wallet->GetCurrencyPocket(gold);
    wallet->GetCurrencyPocket(gems);
    EXPECT_TRUE(wallet->AddCurrency<int32_t>(renamed, 1, DirtyFlag::Manual));
    renamed->SetSaveID("gems");
    EXPECT_TRUE(wallet->AddCurrency<int32_t>(renamed, 2, DirtyFlag::Manual));
    EXPECT_EQ(wallet->PrintCurrencies(), "gold:101, gems:2");
}

TEST_F(CurrencyModelTest, ARenamedDefinitionReachesItsNewPocketWhateverTheLengthOfItsIdAndWhereItChanged)
{
    // Short and long identifiers, each changed at the first, the middle and the last character, so
    // that a comparison that looks at only part of the text is caught. For length 1 the three
    // positions are the same one.
    for (const std::size_t length : {1u, 3u, 4u, 7u, 8u, 12u, 16u, 17u, 40u})
        for (const std::size_t changed : {std::size_t{0}, length / 2, length - 1})
        {
            const std::string before(length, 'a');
            std::string after = before;
            after[changed] = 'b';
            // New wallet data for each round: the first identifier repeats for a given length, and
            // shared data would bring back the balance left by the round before.
            const auto wallet =
                Engine::MakeObject<Wallet>("test", Engine::MakeObject<BaseWalletData>(), Wallet::SaveObjectRef(), true);
            const auto renamed = MakeCurrency<CurrencyDefinitionInt>(before);
            const auto first = wallet->GetCurrencyPocket<int32_t>(renamed);
            const auto second = wallet->GetCurrencyPocket<int32_t>(MakeCurrency<CurrencyDefinitionInt>(after));
            EXPECT_TRUE(wallet->AddCurrency<int32_t>(renamed, 1, DirtyFlag::Manual));
            renamed->SetSaveID(after);
            EXPECT_TRUE(wallet->AddCurrency<int32_t>(renamed, 2, DirtyFlag::Manual));
            // Both pockets open at 0, so 1 and 2 show where each addition went. An unnoticed
            // rename would give 3 and 0.
            EXPECT_EQ(std::make_pair(first->Value(), second->Value()), std::make_pair(1, 2))
                << length << " characters, changed at " << changed;
        }
}

TEST_F(CurrencyModelTest, ADefinitionRenamedByAListenerOfItsChangeReachesThePocketOfItsNewIdNext)
{
    const auto wallet = MakeWallet();
    const auto renamed = MakeCurrency<CurrencyDefinitionInt>("gold");
    const auto goldPocket = wallet->GetCurrencyPocket<int32_t>(gold);
    const auto gemsPocket = wallet->GetCurrencyPocket<int32_t>(gems);
    // Each rename happens while the change on the old pocket is still running. That change must
    // finish where it began, and the next one must look the identifier up anew.
    goldPocket->SignalOnCurrencyChange().AddOnce(
        [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { renamed->SetSaveID("gems"); });
    gemsPocket->SignalOnCurrencyChange().AddOnce(
        [&](ACurrencyPocket<int32_t>*, const CurrencyChange<int32_t>&) { renamed->SetSaveID("gold"); });
    // Powers of two, so each total tells which amounts it received. The 1 goes to gold, whose
    // listener renames to gems; the 2 goes to gems, whose listener renames back; the 4 and the 8
    // go to gold, giving 100 + 1 + 4 + 8 = 113.
    for (const int amount : {1, 2, 4, 8})
        EXPECT_TRUE(wallet->AddCurrency<int32_t>(renamed, amount, DirtyFlag::Manual));
    EXPECT_EQ(wallet->PrintCurrencies(), "gold:113, gems:2");
}

TEST_F(CurrencyModelTest, ADefinitionMadeAfterAnotherWentReachesThePocketOfItsOwnId)
{
    const auto wallet = MakeWallet();
    wallet->GetCurrencyPocket(gold);
    wallet->GetCurrencyPocket(gems);
    // The one made next mostly takes the place of the one gone.
    for (const char* id : {"gold", "gems", "gems", "gold"})
        EXPECT_TRUE(wallet->AddCurrency<int32_t>(MakeCurrency<CurrencyDefinitionInt>(id), 1, DirtyFlag::Manual));
    EXPECT_EQ(wallet->PrintCurrencies(), "gold:102, gems:2");
}

TEST_F(CurrencyModelTest, ADestroyedWalletLeavesItsPocketsWithoutDanglingHandlers)
{
    // Declared outside the block so that the pocket outlives the wallet that made it.
    Ptr<ACurrencyPocket<int32_t>> pocket;
    {
        const auto wallet = MakeWallet();
        pocket = wallet->GetCurrencyPocket<int32_t>(gold);
    }
    // Animating asks the registered handlers first. If the wallet had left one of its own behind,
    // the call would reach into a destroyed object; with none registered, the change is applied at
    // once and the display shows 100 + 3.
    pocket->Add(3).Animate(std::optional<Engine::Vector3>{});
    EXPECT_EQ(pocket->DisplayValue(), 103);
}

} // namespace CurrencyModelTests
