/*
 * Generates seasons from authored rules: a generator runs its records in order on one shared
 * dictionary of instances. A unique record ties its presets to one fixed definition, while an
 * indexed record asks a resolver for the definition that belongs to each prototype's index.
 * Resolvers report failure by returning false with a null definition, which lets them be chained
 * and lets the indexed record skip a cycle without a definition. In both kinds of record an
 * identifier that is already present is refreshed, not added twice.
 */
#include "liveops/seasons/SeasonGenerators.h"

#include "liveops/seasons/SeasonDefinition.h"
#include "liveops/seasons/SeasonInstance.h"
#include "utils/math/MathHelper.h"
#include "platform/json/Json.h"

namespace Vesk::Seasonality
{

void ASeasonGeneratorRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // There are no fields at this level; the casts only mark the parameters as used.
    static_cast<void>(fields);
    static_cast<void>(context);
}

void UniqueSeasonGeneratorRecord::UpdateInstances(SeasonInstanceDictionary& instances,
                                                  const SeasonGeneratorContext& context)
{
    // Uses the same routine as a season definition updating itself, but with this record's presets
    // and the generator's context.
    SeasonDefinition::UpdateInstancesFromPresets(instances, m_Presets, context, m_Definition);
}

void UniqueSeasonGeneratorRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_Definition", m_Definition);
    context.ReadPolymorphicList(fields, "_Presets", m_Presets);
}

void AIndexDefinitionResolver::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

bool SequenceDefinitionResolver::TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const
{
    definition = nullptr;
    // Must come before the modulo, which would otherwise divide by a count of zero.
    if (m_Definitions.empty())
        return false;
    // With three definitions, index 4 gives entry 1 and index -1 gives entry 2, so the sequence
    // also repeats without a break below zero.
    definition = m_Definitions[static_cast<size_t>(
        Utils::Helpers::MathHelper::PositiveModulo(index, static_cast<int64_t>(m_Definitions.size())))];
    // An empty entry counts as unresolved, so its cycle goes to the next resolver in a chain or
    // gets no season.
    return definition != nullptr;
}

void SequenceDefinitionResolver::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReferenceList(fields, "_Definitions", m_Definitions);
}

bool SpecificDefinitionResolver::TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const
{
    // A record with the right index but no definition is passed over, so a later record with the
    // same index can still match.
    for (const Record& record : m_Definitions)
        if (record.Index == index && record.Definition)
        {
            definition = record.Definition;
            return true;
        }
    definition = nullptr;
    return false;
}

void SpecificDefinitionResolver::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read in place, into a list sized first: the database empties a reference there when its asset fails later.
    if (const auto definitions = fields.find("_Definitions"); definitions != fields.end() && definitions->is_array())
    {
        m_Definitions.clear();
        m_Definitions.reserve(definitions->size());
    }
    context.ReadArray(fields, "_Definitions", [this, &context](const Engine::Json& element, int) {
        // Stays within the reserved capacity, so adding a record does not move the earlier ones,
        // whose references were handed to the context by address.
        Record& record = m_Definitions.emplace_back();
        context.Read(element, "_Index", record.Index);
        context.ReadReference(element, "_Definition", record.Definition);
    });
}

bool IndexMultiDefinitionResolver::TryGetDefinition(int64_t index, Engine::Ptr<SeasonDefinition>& definition) const
{
    // Order is priority: a resolver for specific indices placed before a sequence overrides single
    // cycles, and the sequence fills in the rest.
    for (const auto& resolver : m_Resolvers)
        if (resolver && resolver->TryGetDefinition(index, definition))
            return true;
    definition = nullptr;
    return false;
}

void IndexMultiDefinitionResolver::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // Read in place, into a list sized first: releasing the asset resets the resolvers there.
    if (const auto resolvers = fields.find("_Resolvers"); resolvers != fields.end() && resolvers->is_array())
    {
        m_Resolvers.clear();
        m_Resolvers.reserve(resolvers->size());
    }
    context.ReadArray(fields, "_Resolvers", [this, &context](const Engine::Json& element, int) {
        context.ReadPolymorphic(element, "_Resolver", m_Resolvers.emplace_back());
    });
}

void IndexedSeasonGeneratorRecord::UpdateInstances(SeasonInstanceDictionary& instances,
                                                   const SeasonGeneratorContext& context)
{
    // Without a resolver nothing is added, and existing instances are not refreshed either.
    if (!m_Resolver)
        return;
    for (const auto& preset : m_Presets)
    {
        if (!preset)
            continue;
        for (const SeasonPrototype& prototype : preset->GeneratePrototypes(context))
        {
            const auto* indexed = dynamic_cast<const IndexedSeasonIdentifier*>(prototype.ID().get());
            Engine::Ptr<SeasonDefinition> definition;
            // Skips prototypes whose identifier carries no index or whose index has no definition.
            // This comes before the lookup, so an existing instance of such a cycle keeps its
            // dates as well.
            if (indexed == nullptr || !m_Resolver->TryGetDefinition(indexed->Index(), definition))
                continue;
            if (const auto existing = instances.Find(prototype.ID()))
            {
                existing->TryRefreshFromPrototype(prototype);
                // The state is read after the refresh, so the decision rests on the updated
                // instance. Only an upcoming season takes a newly resolved definition.
                if (existing->CurrentState() == SeasonState::Upcoming)
                    existing->TryUpdateDefinition(definition);
            }
            else
                instances.TryAdd(prototype.ID(), Engine::MakeObject<SeasonInstance>(prototype, definition));
        }
    }
}

void IndexedSeasonGeneratorRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphic(fields, "_Resolver", m_Resolver);
    context.ReadPolymorphicList(fields, "_Presets", m_Presets);
}

void SeasonGenerator::UpdateInstances(SeasonInstanceDictionary& instances, Engine::DateTime currentTime)
{
    // Each record gets the same time and padding. Since the dictionary is shared, a later record
    // also sees the instances added by earlier ones.
    for (const auto& record : m_Records)
        if (record)
            record->UpdateInstances(instances, SeasonGeneratorContext(currentTime, m_AheadGeneration.Value()));
}

void SeasonGenerator::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASeasonGenerator::ReadFields(fields, context);
    // The padding is a nested object, so it is read by the time span's own method.
    context.ReadObject(fields, "_AheadGeneration",
                       [this, &context](const Engine::Json& span) { m_AheadGeneration.ReadFields(span, context); });
    context.ReadPolymorphicList(fields, "_Records", m_Records);
}

} // namespace Vesk::Seasonality
