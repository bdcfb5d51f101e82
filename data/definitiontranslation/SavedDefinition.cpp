/*
 * Reads, writes and enables a definition whose single identifier serves as both of its IDs. The
 * asset reader and the JSON form both store it through SetUniqueID, so either path also draws a
 * new stamp.
 */
#include "data/definitiontranslation/SavedDefinition.h"

#include <atomic>

#include "data/serialization/JsonSerializer.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Saving::DefinitionTranslation
{

void SavedDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASavedDefinition::ReadFields(fields, context);
    // Starts from the current identifier, so fields without "_UniqueID" leave the text as it was,
    // although the stamp still changes.
    std::string uniqueID = m_UniqueID;
    context.Read(fields, "_UniqueID", uniqueID);
    SetUniqueID(std::move(uniqueID));
}

void SavedDefinition::OnEnable()
{
    if (!_awake)
    {
        // Set before the call, so an enable made from inside Awake does not run it again.
        _awake = true;
        Awake();
    }
    ASavedDefinition::OnEnable();
}

void SavedDefinition::DescribeJson(Serialization::JsonDescription<SavedDefinition>& json)
{
    json.Property(
        "_UniqueID", [](const SavedDefinition& definition) -> const std::string& { return definition.m_UniqueID; },
        [](SavedDefinition& definition, std::string uniqueID) { definition.SetUniqueID(std::move(uniqueID)); });
}

uint64_t SavedDefinition::NextUniqueIDStamp()
{
    // Counts from 0 and returns the value after the increment, so the first stamp is 1.
    static std::atomic<uint64_t> drawn{0};
    return drawn.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Vesk::Saving::DefinitionTranslation
