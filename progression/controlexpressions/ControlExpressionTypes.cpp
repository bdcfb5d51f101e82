/*
 * Enters the control expression types in the type registry under their full names: the handler as
 * an interface, the action as an abstract base, and the manager as the only one of the three with
 * a factory.
 */
#include "progression/controlexpressions/ControlExpressionTypes.h"

#include "core/loader/ILoadable.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "progression/controlexpressions/ControlExpressionsManager.h"

namespace Vesk::ControlExpressions
{

void RegisterControlExpressionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IControlExpressionHandler>("Vesk.ControlExpressions.IControlExpressionHandler").AsInterface();
    registry.Register<AControlExpressionAction>("Vesk.ControlExpressions.AControlExpressionAction").Abstract();
    // The registered base is MonoBehaviour; the service template that the class derives from in
    // C++ is not named here.
    registry.Register<ControlExpressionsManager>("Vesk.ControlExpressions.ControlExpressionsManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::ControlExpressions
