/*
 * Describes the variable, constant and range classes to the engine's type registry and hooks the
 * variables into the reboot sequence. RegisterVariableTypes registers the variable interface and
 * the abstract base, then lets two helpers add the plain and the preference-backed variables, and
 * ends with the constants and range values. The helpers go through the RegisterVariable templates,
 * which tie a class to AVariable<>, give it a factory and, in the longer overload, an
 * asset-creation menu entry. RegisterVariableRebootMarks is a separate entry point that works on a
 * different registry.
 */
#include "data/variables/VariableTypes.h"

#include <string>

#include "core/reboot/RebootPhase.h"
#include "data/ranges/FloatRange.h"
#include "data/ranges/IntegerRange.h"
#include "data/variables/AConstant.h"
#include "data/variables/BoolVariable.h"
#include "data/variables/DoubleVariable.h"
#include "data/variables/FloatRangeVariable.h"
#include "data/variables/FloatVariable.h"
#include "data/variables/IntVariable.h"
#include "data/variables/ListOfStringsVariable.h"
#include "data/variables/StringVariable.h"
#include "data/variables/TemplateReference.h"
#include "data/variables/Vector2Variable.h"
#include "data/variables/Vector3Variable.h"
#include "data/variables/preferences/PlayerPrefsBoolVariable.h"
#include "data/variables/preferences/PlayerPrefsDateTimeVariable.h"
#include "data/variables/preferences/PlayerPrefsDictionaryIntByStringVariable.h"
#include "data/variables/preferences/PlayerPrefsFloatListVariable.h"
#include "data/variables/preferences/PlayerPrefsFloatVariable.h"
#include "data/variables/preferences/PlayerPrefsIntListVariable.h"
#include "data/variables/preferences/PlayerPrefsIntVariable.h"
#include "data/variables/preferences/PlayerPrefsStringListVariable.h"
#include "data/variables/preferences/PlayerPrefsStringVariable.h"
#include "platform/assets/AssetCreationMenuAttribute.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::DataStructures::Variables
{
namespace
{

// Both prefixes end in a dot because class names are appended directly: "BoolVariable" becomes
// "Vesk.DataStructures.Variables.BoolVariable".
constexpr const char* NAMESPACE = "Vesk.DataStructures.Variables.";
constexpr const char* PERSISTENT_NAMESPACE = "Vesk.DataStructures.Variables.PersistentVariables.";

// For types without a creation menu entry: they get a name, a base and a factory, but no menu
// attribute.
template <class V> void RegisterVariable(Engine::TypeRegistry& types, const std::string& fullName)
{
    // The `template` keyword is needed because the builder's type depends on V; without it, the
    // `<` after Base would parse as less-than.
    types.Register<V>(fullName).template Base<AVariable<>>().Factory();
}

// The longer overload also sets the name proposed for a new asset and the slash-separated menu
// path that leads to it.
template <class V>
void RegisterVariable(Engine::TypeRegistry& types, const std::string& fullName, std::string defaultAssetName,
                      std::string menuPath)
{
    types.Register<V>(fullName)
        .template Base<AVariable<>>()
        .Attribute(Engine::AssetCreationMenuAttribute(std::move(defaultAssetName), std::move(menuPath)))
        .Factory();
}

void RegisterPlainVariables(Engine::TypeRegistry& types)
{
    // A std::string copy, since two C string pointers cannot be joined with `+`.
    const std::string ns = NAMESPACE;
    RegisterVariable<BoolVariable>(types, ns + "BoolVariable", "BoolVar", "Vesk/Variables/Bool");
    RegisterVariable<IntVariable>(types, ns + "IntVariable", "IntVar", "Vesk/Variables/Int");
    RegisterVariable<FloatVariable>(types, ns + "FloatVariable", "FloatVar", "Vesk/Variables/Float");
    RegisterVariable<DoubleVariable>(types, ns + "DoubleVariable", "DoubleVar", "Vesk/Variables/Double");
    RegisterVariable<StringVariable>(types, ns + "StringVariable", "StringVar", "Vesk/Variables/String");
    RegisterVariable<Vector2Variable>(types, ns + "Vector2Variable", "Vector2Var", "Vesk/Variables/Vector2");
    RegisterVariable<Vector3Variable>(types, ns + "Vector3Variable", "Vector3Var", "Vesk/Variables/Vector3");
    RegisterVariable<ListOfStringsVariable>(types, ns + "ListOfStringsVariable", "ListOfStringsVar",
                                            "Vesk/Variables/List<string>");
    RegisterVariable<FloatRangeVariable>(types, ns + "FloatRangeVariable", "FloatRangeVar",
                                         "Vesk/Variables/FloatRange");
}

// Same pattern as the plain variables, but under the PersistentVariables prefix and the
// "PlayerPrefs" submenu.
void RegisterPreferenceVariables(Engine::TypeRegistry& types)
{
    using namespace PersistentVariables;
    const std::string ns = PERSISTENT_NAMESPACE;
    // Only the untyped interface is registered, so a lookup under this name does not depend on a
    // variable's value type.
    types.Register<IPersistentVariable<>>(ns + "IPersistentVariable").AsInterface();
    RegisterVariable<PlayerPrefsBoolVariable>(types, ns + "PlayerPrefsBoolVariable", "PlayerPrefsBoolVar",
                                              "Vesk/Variables/PlayerPrefs/Bool");
    RegisterVariable<PlayerPrefsDateTimeVariable>(types, ns + "PlayerPrefsDateTimeVariable", "PlayerPrefsDateTimeVar",
                                                  "Vesk/Variables/PlayerPrefs/DateTime");
    RegisterVariable<PlayerPrefsFloatVariable>(types, ns + "PlayerPrefsFloatVariable", "PlayerPrefsFloatVar",
                                               "Vesk/Variables/PlayerPrefs/Float");
    RegisterVariable<PlayerPrefsIntVariable>(types, ns + "PlayerPrefsIntVariable", "PlayerPrefsIntVar",
                                             "Vesk/Variables/PlayerPrefs/Int");
    RegisterVariable<PlayerPrefsStringListVariable>(types, ns + "PlayerPrefsStringListVariable",
                                                    "PlayerPrefsStringListVar",
                                                    "Vesk/Variables/PlayerPrefs/StringList");
    RegisterVariable<PlayerPrefsStringVariable>(types, ns + "PlayerPrefsStringVariable", "PlayerPrefsStringVar",
                                                "Vesk/Variables/PlayerPrefs/String");
    // These last three use the short overload, so they have a factory but no menu entry from here.
    RegisterVariable<PlayerPrefsIntListVariable>(types, ns + "PlayerPrefsIntListVariable");
    RegisterVariable<PlayerPrefsFloatListVariable>(types, ns + "PlayerPrefsFloatListVariable");
    RegisterVariable<PlayerPrefsDictionaryIntByStringVariable>(types, ns + "PlayerPrefsDictionaryIntByStringVariable");
}

} // namespace

void RegisterVariableTypes(Engine::TypeRegistry& types)
{
    const std::string ns = NAMESPACE;
    types.Register<IVariable<>>(ns + "IVariable").AsInterface();
    // Registered before the concrete variables, whose registrations name it as their base. The
    // typed layers between, such as ASimpleVariable<T>, are not registered here; a concrete
    // variable's registered base is therefore AVariable<> itself.
    types.Register<AVariable<>>(ns + "AVariable")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Interface<IVariable<>>()
        .Abstract();
    RegisterPlainVariables(types);
    RegisterPreferenceVariables(types);

    // Unlike AVariable, this base has a factory and is not marked abstract. It derives from
    // ScriptableObject directly and does not list IVariable as an interface.
    types.Register<AConstant<>>(ns + "AConstant").Base<Engine::ScriptableObject>().Factory();
    types.Register<TemplateReference>(ns + "TemplateReference")
        .Base<AConstant<>>()
        .Attribute(Engine::AssetCreationMenuAttribute("PrefabRef", "Vesk/Variables/Prefab"))
        .Factory();

    // The ranges are value types rather than assets, so they have no base or menu entry. Their
    // names are written out because they sit one namespace above the prefix used for the
    // variables.
    types.Register<FloatRange>("Vesk.DataStructures.FloatRange").AsValueType().Factory();
    types.Register<IntegerRange>("Vesk.DataStructures.IntegerRange").AsValueType().Factory();
}

// A new variable class needs no entry of its own here, because the single mark is placed on the
// shared base.
void RegisterVariableRebootMarks(Engine::RebootRegistry& reboots)
{
    // The phase is passed as an int, so the enum's numeric value is what reaches the registry.
    reboots.ExecuteOnReboot(static_cast<int>(Core::GlobalManager::Reboot::RebootPhase::SaveDataClear), "AVariable",
                            "OnReboot", &AVariable<>::OnReboot);
}

} // namespace Vesk::DataStructures::Variables
