/*
 * Rolls a whole amount and picks one currency from a weighted list to pay it in. GetRewardInstance
 * takes the amount from the base class, picks an entry and chooses the instance type by the kind
 * of currency. ReadFields loads the list and reports entries that such a roll could not pay out.
 */
#include "rewards/currency/RandomMultiCurrencyRewardDefinition.h"

#include <string>

#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "utils/randompicks/RandomItemPicks.h"

namespace Vesk::Rewards::CurrencyRewards
{

// Stands in for a pick when the list is null or empty. It has no currency, so GetRewardInstance
// ends in its exception.
const RandomMultiCurrencyRewardDefinition::WeightedDefinitions
    RandomMultiCurrencyRewardDefinition::WeightedDefinitions::Default{nullptr, 1.0f};

RandomMultiCurrencyRewardDefinition::RandomMultiCurrencyRewardDefinition() = default;

RandomMultiCurrencyRewardDefinition::RandomMultiCurrencyRewardDefinition(
    Engine::Ptr<WeightedDefinitionList> currencyDefinitions)
    : CurrencyDefinitions(std::move(currencyDefinitions))
{
}

// The amount serves as both min and max, which fixes the roll to that one value.
RandomMultiCurrencyRewardDefinition::RandomMultiCurrencyRewardDefinition(
    Engine::Ptr<WeightedDefinitionList> currencyDefinitions, int32_t amount)
    : ABaseRandomAmountRewardDefinition(amount, amount), CurrencyDefinitions(std::move(currencyDefinitions))
{
}

RandomMultiCurrencyRewardDefinition::RandomMultiCurrencyRewardDefinition(
    Engine::Ptr<WeightedDefinitionList> currencyDefinitions, int32_t min, int32_t max)
    : ABaseRandomAmountRewardDefinition(min, max), CurrencyDefinitions(std::move(currencyDefinitions))
{
}

RandomMultiCurrencyRewardDefinition::RandomMultiCurrencyRewardDefinition(
    Engine::Ptr<WeightedDefinitionList> currencyDefinitions, int32_t min, int32_t max, Rewards::RandomMode randomMode,
    float probability)
    : ABaseRandomAmountRewardDefinition(min, max, randomMode, probability),
      CurrencyDefinitions(std::move(currencyDefinitions))
{
}

Engine::Ptr<Interface::IRewardInstance> RandomMultiCurrencyRewardDefinition::GetRewardInstance()
{
    const int32_t amount = GetAmount();
    // A negative amount means no reward, and callers must expect null. Zero passes and makes an
    // instance of amount zero.
    if (amount < 0)
        return nullptr;
    // The list is tested first, so the weighted pick is never asked to choose from nothing.
    const WeightedDefinitions picked =
        CurrencyDefinitions && !CurrencyDefinitions->empty()
            ? Utils::Helpers::Random::RandomHelper::RandomWeightedItem(*CurrencyDefinitions)
            : WeightedDefinitions::Default;
    // The rolled amount is whole even for a fractional currency: 5 is paid as 5.0.
    if (std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionDouble>(picked.CurrencyDefinition))
        return Engine::MakeObject<CurrencyDoubleRewardInstance>(picked.CurrencyDefinition, static_cast<double>(amount));
    if (std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionInt>(picked.CurrencyDefinition))
        return Engine::MakeObject<CurrencyIntRewardInstance>(picked.CurrencyDefinition, amount);
    // Reached when the picked currency is null or of neither kind.
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "pickedDefinition");
}

void RandomMultiCurrencyRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABaseRandomAmountRewardDefinition::ReadFields(fields, context);
    // Entries are gathered apart and installed only when the array was read; otherwise the present
    // CurrencyDefinitions stays.
    WeightedDefinitionList entries;
    const bool listed = context.ReadArray(fields, "CurrencyDefinitions", [&](const Engine::Json& element, int index) {
        const std::string entry = "CurrencyDefinitions[" + std::to_string(index) + "]";
        // A malformed element is reported and skipped, so the list can be shorter than the array,
        // while the index in the message remains the position in the array.
        if (!element.is_object())
        {
            context.Error(entry, "must be an object {\"CurrencyDefinition\", \"_weight\"}");
            return;
        }
        // This reference holds only until the next emplace_back on entries, which may move the
        // elements, so it must not be kept beyond this callback.
        WeightedDefinitions& read = entries.emplace_back();
        context.ReadReference(element, "CurrencyDefinition", _readCurrencies.emplace_back());
        read.CurrencyDefinition = _readCurrencies.back();
        context.Read(element, "_weight", read._weight);
        // These are the two kinds GetRewardInstance can pay out; a new kind has to be added in
        // both places. An unusable entry is reported but stays in the list.
        const bool usable =
            std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionInt>(read.CurrencyDefinition) ||
            std::dynamic_pointer_cast<CurrencySystem::CurrencyDefinitionDouble>(read.CurrencyDefinition);
        if (!usable)
            context.Error("CurrencyDefinition", "names no whole-number or fractional currency: a roll that picks it "
                                                "could make no reward");
    });
    if (listed)
        CurrencyDefinitions = std::make_shared<WeightedDefinitionList>(std::move(entries));
}

} // namespace Vesk::Rewards::CurrencyRewards
