/*
 * Turns quest definitions into lists of new quests, with interchangeable ways of choosing them:
 * random draws with or without repeats, a fixed list, or a conditional hand-over to another
 * strategy. The random strategies take the amount from a context they recognise and otherwise use
 * their own setting, then draw from a bag of the definitions whose availability condition holds.
 * The unique strategy compares only against the quests its context carries, so that context must
 * be filled before generating. When the random draws run out, they log an error and return the
 * shorter list.
 */
#include "liveops/quests/QuestGenerateStrategies.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "core/logging/Debug.h"
#include "data/serialization/JsonDescription.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/TypeName.h"
#include "utils/randompicks/WeightedRandomBag.h"

namespace Vesk::QuestSystem
{

namespace
{

using QuestDefinitionBag = Vesk::Utils::Helpers::Random::WeightedRandomBag<Engine::Ptr<AQuestDefinition>>;

// Availability is asked here, at the moment of filling, not at the draw. Each entry gets the same
// weight, so the draw favours no entry.
void FillQuestDefinitionBag(QuestDefinitionBag& bag, const QuestDefinitionList& definitions)
{
    for (const auto& definition : definitions)
        if (definition != nullptr && definition->EvaluateAvailabilityCondition())
            bag.AddEntry(definition, 1.0f);
}

// Compares by UniqueID, not by pointer, so two definition objects with the same id count as one.
// Empty entries and quests without a definition never match.
bool QuestListUsesDefinition(const QuestInstanceList& quests, const AQuestDefinition& definition)
{
    return std::ranges::any_of(quests, [&](const Engine::Ptr<AQuestInstance>& quest) {
        return quest != nullptr && quest->Definition() != nullptr &&
               quest->Definition()->UniqueID() == definition.UniqueID();
    });
}

} // namespace

bool RandomQuestGenerateStrategy::SupportsContext(const ContextPtr& context) const
{
    return std::dynamic_pointer_cast<IQuestAmountGenerateStrategyContext>(context) != nullptr;
}

QuestInstanceList RandomQuestGenerateStrategy::GenerateQuests(const QuestDefinitionList& definitions,
                                                              const ContextPtr& context)
{
    int32_t amount = _GenerateAmount;
    // A null context fails the cast inside SupportsContext, so the strategy's own amount stays in
    // force.
    if (SupportsContext(context))
        amount = std::dynamic_pointer_cast<IQuestAmountGenerateStrategyContext>(context)->Amount();
    QuestInstanceList result;
    QuestDefinitionBag bag;
    // A whole pass over the bag that made nothing would repeat for ever.
    bool passMadeQuest = true;
    // With 3 available definitions and an amount of 5, the first pass makes 3 quests, the bag is
    // refilled and 2 more are drawn, so none is used more than twice. The cast keeps the
    // comparison signed: an amount of 0 or below makes nothing.
    while (static_cast<int32_t>(result.size()) < amount)
    {
        if (bag.Count() == 0)
        {
            // The flag starts true to let the first fill through, is cleared at each fill and set
            // again by a created quest. Finding it false here means that the last bag was emptied
            // without a single instance.
            if (!passMadeQuest)
            {
                VDEBUG_LOG_ERROR("Not enough quest definitions!");
                break;
            }
            passMadeQuest = false;
            FillQuestDefinitionBag(bag, definitions);
        }
        Engine::Ptr<AQuestDefinition> definition;
        // Fails when the fill above added nothing. This can also happen on a later pass, because
        // availability is evaluated again at each refill; the quests made so far are still
        // returned.
        if (!bag.TryGetRandomAndRemove(definition))
        {
            VDEBUG_LOG_ERROR("Not enough quest definitions!");
            break;
        }
        if (auto quest = definition->CreateInstance())
        {
            result.push_back(std::move(quest));
            passMadeQuest = true;
        }
    }
    return result;
}

bool UniqueRandomQuestGenerateStrategy::SupportsContext(const ContextPtr& context) const
{
    return std::dynamic_pointer_cast<UniqueQuestAmountGenerateStrategyContext>(context) != nullptr;
}

QuestInstanceList UniqueRandomQuestGenerateStrategy::GenerateQuests(const QuestDefinitionList& definitions,
                                                                    const ContextPtr& context)
{
    int32_t amount = _GenerateAmount;
    QuestInstanceList active;
    std::optional<QuestInstanceList> archived;
    // A context that only carries an amount is not enough: its amount is ignored, the error is
    // logged and generation goes on with _GenerateAmount. Without active or archived quests to
    // compare, only repeats within the new list are prevented.
    if (SupportsContext(context))
    {
        const auto unique = std::dynamic_pointer_cast<UniqueQuestAmountGenerateStrategyContext>(context);
        amount = unique->Amount();
        active = unique->ActiveQuests();
        archived = unique->ArchivedQuests();
    }
    else
    {
        // The null check has to come first, because typeid on a dereferenced null pointer throws.
        // Through the polymorphic base it yields the context's actual type.
        const auto* const raw = context.get();
        VDEBUG_LOG_ERROR("UniqueRandomQuestGenerateStrategy does not support context of type " +
                         (raw != nullptr ? Engine::TypeName(typeid(*raw)) : std::string("none")));
    }
    QuestDefinitionBag bag;
    // Filled once and not refilled: each turn of the loop uses up an entry, which bounds the loop
    // even if every definition is rejected.
    FillQuestDefinitionBag(bag, definitions);
    QuestInstanceList result;
    while (static_cast<int32_t>(result.size()) < amount)
    {
        Engine::Ptr<AQuestDefinition> definition;
        if (!bag.TryGetRandomAndRemove(definition))
        {
            VDEBUG_LOG_ERROR("Not enough unique quest definitions!");
            return result;
        }
        // Checking the result as well catches a definition listed twice. With 4 available
        // definitions, 2 of them active, and an amount of 3, two quests are made before the bag
        // runs dry and the short list is returned.
        if (QuestListUsesDefinition(result, *definition) || QuestListUsesDefinition(active, *definition) ||
            (_IncludeArchivedQuests && archived.has_value() && QuestListUsesDefinition(*archived, *definition)))
            continue;
        if (auto quest = definition->CreateInstance())
            result.push_back(std::move(quest));
    }
    return result;
}

QuestInstanceList SpecificQuestGenerateStrategy::GenerateQuests(const QuestDefinitionList&, const ContextPtr&)
{
    QuestInstanceList result;
    // No amount applies here: the list itself sets the number, and a definition entered twice
    // gives two quests. Unavailable definitions are skipped without a replacement or a log entry.
    for (const auto& definition : _Quests)
        if (definition != nullptr && definition->EvaluateAvailabilityCondition())
            if (auto quest = definition->CreateInstance())
                result.push_back(std::move(quest));
    return result;
}

QuestInstanceList ConditionalQuestGenerateStrategy::GenerateQuests(const QuestDefinitionList& definitions,
                                                                   const ContextPtr& context)
{
    Engine::Ptr<IQuestGenerateStrategy> chosen = _DefaultStrategy;
    // Order matters: an entry without a condition counts as holding, so entries after it are not
    // reached. A matching entry ends the search even if its strategy is empty; the default does
    // not step in for it.
    for (const auto& entry : _Strategies)
        if (entry.Condition == nullptr || entry.Condition->Evaluate())
        {
            chosen = entry.Strategy;
            break;
        }
    if (chosen == nullptr)
    {
        VDEBUG_LOG_ERROR("[ConditionalQuestGenerateStrategy] The chosen entry holds no strategy: no quests made");
        return {};
    }
    return chosen->GenerateQuests(definitions, context);
}

void QuestAmountGenerateStrategyContext::DescribeJson(
    Serialization::JsonDescription<QuestAmountGenerateStrategyContext>& json)
{
    json.Member("amt", &QuestAmountGenerateStrategyContext::_Amount);
}

// Until this or the setters have run, the active list is empty and the archive unset, so a unique
// strategy would exclude nothing the category already has. The lists are held by the context, so
// it must be initialised again to pick up later changes.
void UniqueQuestAmountGenerateStrategyContext::Initialize(AQuestCategoryDefinition& questCategoryDefinition)
{
    _ActiveQuests = questCategoryDefinition.GetCurrentQuests();
    _ArchivedQuests = questCategoryDefinition.GetArchivedQuests();
}

void UniqueQuestAmountGenerateStrategyContext::DescribeJson(
    Serialization::JsonDescription<UniqueQuestAmountGenerateStrategyContext>& json)
{
    json.Base<QuestAmountGenerateStrategyContext>();
}

void NoneQuestGenerateStrategy::DescribeJson(Serialization::JsonDescription<NoneQuestGenerateStrategy>&) {}

void RandomQuestGenerateStrategy::DescribeJson(Serialization::JsonDescription<RandomQuestGenerateStrategy>& json)
{
    json.Member("amt", &RandomQuestGenerateStrategy::_GenerateAmount);
}

void UniqueRandomQuestGenerateStrategy::DescribeJson(Serialization::JsonDescription<UniqueRandomQuestGenerateStrategy>&)
{
}

void SpecificQuestGenerateStrategy::DescribeJson(Serialization::JsonDescription<SpecificQuestGenerateStrategy>&) {}

void ConditionalQuestGenerateStrategy::ConditionalStrategy::DescribeJson(
    Serialization::JsonDescription<ConditionalStrategy>& json)
{
    json.Member("cnd", &ConditionalStrategy::Condition);
    json.Member("strategy", &ConditionalStrategy::Strategy);
}

void ConditionalQuestGenerateStrategy::DescribeJson(
    Serialization::JsonDescription<ConditionalQuestGenerateStrategy>& json)
{
    json.Member("strategies", &ConditionalQuestGenerateStrategy::_Strategies).Replace();
    json.Member("default", &ConditionalQuestGenerateStrategy::_DefaultStrategy);
}

void QuestAmountGenerateStrategyContext::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_Amount", _Amount);
}

void RandomQuestGenerateStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_GenerateAmount", _GenerateAmount);
}

void UniqueRandomQuestGenerateStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadNonNegative(fields, "_GenerateAmount", _GenerateAmount);
    context.Read(fields, "_IncludeArchivedQuests", _IncludeArchivedQuests);
}

void SpecificQuestGenerateStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Empty references are dropped on reading, but GenerateQuests still checks for null because
    // SetQuests takes a list as it is.
    context.ReadReferenceList(fields, "_Quests", _Quests, Engine::AssetLoadContext::EmptyEntries::Drop);
}

void ConditionalQuestGenerateStrategy::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read in place: the context keeps the read members to release them with the asset, so the entries must not
    // move while the list is filled.
    if (const auto entries = fields.find("_Strategies"); entries != fields.end() && entries->is_array())
    {
        // Clearing makes a repeated read replace the entries instead of appending to them. The
        // array size is an upper bound for the emplace_back calls below: 3 entries reserve 3
        // places, so no reallocation happens.
        _Strategies.clear();
        _Strategies.reserve(entries->size());
    }
    context.ReadArray(fields, "_Strategies", [this, &context](const Engine::Json& entry, int) {
        ConditionalStrategy& strategy = _Strategies.emplace_back();
        context.ReadPolymorphic(entry, "_Condition", strategy.Condition);
        context.ReadPolymorphic(entry, "_Strategy", strategy.Strategy);
    });
    context.ReadPolymorphic(fields, "_DefaultStrategy", _DefaultStrategy);
}

} // namespace Vesk::QuestSystem
