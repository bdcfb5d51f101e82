/*
 * Maps the JSON member "_UniqueID" to a definition's ID through its getter and setter, so
 * populating from JSON can change the ID.
 */
#include "data/definitions/AUniqueDefinition.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::Data
{

void DescribeJson(Serialization::JsonDescription<AUniqueDefinition>& json)
{
    json.Property(
        "_UniqueID", [](const AUniqueDefinition& definition) { return definition.UniqueID(); },
        [](AUniqueDefinition& definition, std::string uniqueID) { definition.SetUniqueID(std::move(uniqueID)); });
}

} // namespace Vesk::Data
