/*
 * Makes the three variable view components known to the type registry by name, each with its base
 * type and a factory.
 */
#include "ui/widgets/variableviews/VariableViewTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/variableviews/BoolVariableToggleButton.h"
#include "ui/widgets/variableviews/VariableDisplay.h"
#include "ui/widgets/variableviews/VariableDisplayLocalizationParamsManager.h"

namespace Vesk::CustomUI
{

void RegisterVariableViewTypes(Engine::TypeRegistry& registry)
{
    registry.Register<VariableDisplay>("Vesk.CustomUI.VariableDisplay").Base<View::AViewBehaviour>().Factory();
    // This class inherits IAssetFieldReader directly beside MonoBehaviour, so the interface is
    // registered here; the other two are registered with AViewBehaviour as their base.
    registry.Register<BoolVariableToggleButton>("Vesk.CustomUI.BoolVariableToggleButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry
        .Register<VariableDisplayLocalizationParamsManager>("Vesk.CustomUI.VariableDisplayLocalizationParamsManager")
        .Base<View::AViewBehaviour>()
        .Factory();
}

} // namespace Vesk::CustomUI
