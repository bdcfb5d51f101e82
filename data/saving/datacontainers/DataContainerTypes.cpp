/*
 * Fills the type registry with what data containers need: the container interface, the definition
 * asset, and the scalar and list variables. The variables go through one template, so they share a
 * base, an interface, a factory and the same name and menu prefixes.
 */
#include "data/saving/datacontainers/DataContainerTypes.h"

#include <string>

#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/variables/persistent/PersistentDateTimeVariable.h"
#include "data/variables/persistent/PersistentListVariables.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "platform/assets/AssetCreationMenuAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Saving::DataContainers
{
namespace
{

using namespace DataStructures::Variables;
using namespace DataStructures::Variables::PersistentVariables;

// Both prefixes are joined to the name by plain concatenation, so each has to keep its closing
// separator, the dot here and the slash in the menu path.
constexpr const char* VARIABLE_NAMESPACE = "Vesk.DataStructures.Variables.PersistentVariables.";
constexpr const char* VARIABLE_MENU = "Vesk/Saving/DataContainers/PersistentVariables/";

// With the name "PersistentIntVariable" and the menu "Int", the type is registered as
// "Vesk.DataStructures.Variables.PersistentVariables.PersistentIntVariable" and its menu path is
// "Vesk/Saving/DataContainers/PersistentVariables/Int". The bare name also goes to the menu
// attribute.
template <class V> void RegisterVariable(Engine::TypeRegistry& types, const std::string& name, const std::string& menu)
{
    // What Register returns depends on V, so the calls with explicit type arguments need the
    // `template` keyword to parse.
    types.Register<V>(VARIABLE_NAMESPACE + name)
        .template Base<AVariable<>>()
        .template Interface<IPersistentDataContainer>()
        .Attribute(Engine::AssetCreationMenuAttribute(name, VARIABLE_MENU + menu))
        .Factory();
}

} // namespace

void RegisterDataContainerTypes(Engine::TypeRegistry& types)
{
    types.Register<IPersistentDataContainer>("Vesk.Saving.DataContainers.IPersistentDataContainer").AsInterface();
    types.Register<DataContainerDefinition>("Vesk.Saving.DataContainers.DataContainerDefinition")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Attribute(Engine::AssetCreationMenuAttribute("DataContainerDefinition",
                                                      "Vesk/Saving/DataContainers/DataContainerDefinition"))
        .Factory();

    RegisterVariable<PersistentBoolVariable>(types, "PersistentBoolVariable", "Bool");
    RegisterVariable<PersistentDateTimeVariable>(types, "PersistentDateTimeVariable", "DateTime");
    RegisterVariable<PersistentDoubleVariable>(types, "PersistentDoubleVariable", "Double");
    RegisterVariable<PersistentFloatVariable>(types, "PersistentFloatVariable", "Float");
    RegisterVariable<PersistentIntVariable>(types, "PersistentIntVariable", "Int");
    RegisterVariable<PersistentLongVariable>(types, "PersistentLongVariable", "Long");
    RegisterVariable<PersistentStringVariable>(types, "PersistentStringVariable", "String");

    // The slash inside these entries adds a level to the menu path: "List/Int" ends up as
    // ".../PersistentVariables/List/Int", apart from the scalar "Int".
    RegisterVariable<PersistentDoubleListVariable>(types, "PersistentDoubleListVariable", "List/Double");
    RegisterVariable<PersistentFloatListVariable>(types, "PersistentFloatListVariable", "List/Float");
    RegisterVariable<PersistentIntListVariable>(types, "PersistentIntListVariable", "List/Int");
    RegisterVariable<PersistentLongListVariable>(types, "PersistentLongListVariable", "List/Long");
    RegisterVariable<PersistentStringListVariable>(types, "PersistentStringListVariable", "List/String");
}

} // namespace Vesk::Saving::DataContainers
