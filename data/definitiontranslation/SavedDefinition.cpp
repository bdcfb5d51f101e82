#include "data/definitiontranslation/SavedDefinition.h"

#include "data/serialization/JsonSerializer.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Saving::DefinitionTranslation
{

void SavedDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASavedDefinition::ReadFields(fields, context);
    context.Read(fields, "_UniqueID", m_UniqueID);
}

void SavedDefinition::OnEnable()
{
    if (!_awake)
    {
        _awake = true;
        Awake();
    }
    ASavedDefinition::OnEnable();
}

void SavedDefinition::DescribeJson(Serialization::JsonDescription<SavedDefinition>& json)
{
    json.Member("_UniqueID", &SavedDefinition::m_UniqueID);
}

} // namespace Vesk::Saving::DefinitionTranslation
