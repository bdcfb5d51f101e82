/*
 * Describes the saved definition types to the type registry, from interface through abstract base
 * to concrete class. IUniqueDefinition and EnhancedScriptableObject are named as parents but not
 * registered here.
 */
#include "data/definitiontranslation/DefinitionTranslationTypes.h"

#include "data/definitiontranslation/ASavedDefinition.h"
#include "data/definitiontranslation/ISavedDefinition.h"
#include "data/definitiontranslation/SavedDefinition.h"
#include "data/serialization/JsonContractAttribute.h"

namespace Vesk::Saving::DefinitionTranslation
{

void RegisterDefinitionTranslationTypes(Engine::TypeRegistry& types)
{
    types.Register<ISavedDefinition>("Vesk.Saving.DefinitionTranslation.ISavedDefinition")
        .Interface<Data::IUniqueDefinition>()
        .AsInterface();
    types.Register<ASavedDefinition>("Vesk.Saving.DefinitionTranslation.ASavedDefinition")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Interface<ISavedDefinition>()
        .Abstract();
    // Of these records, only this one has a factory; its ISavedDefinition link comes through
    // ASavedDefinition.
    types.Register<SavedDefinition>("Vesk.Saving.DefinitionTranslation.SavedDefinition")
        .Base<ASavedDefinition>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<SavedDefinition>());
    // The empty argument list selects the untyped specialization, which
    // RegisterDefinitionsTranslator names as the interface of each typed one.
    types.Register<IDefinitionsTranslator<>>("Vesk.Saving.DefinitionTranslation.IDefinitionsTranslator").AsInterface();
}

} // namespace Vesk::Saving::DefinitionTranslation
