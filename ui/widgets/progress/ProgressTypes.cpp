/*
 * Describes the progress types to the engine's type registry: interfaces and abstract classes as
 * such, concrete classes with a factory. Within the function a base is registered ahead of the
 * types that name it, and a new type should keep to that order.
 */
#include "ui/widgets/progress/ProgressTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/progress/BasicProgressController.h"
#include "ui/widgets/progress/GradientProgressDisplay.h"
#include "ui/widgets/progress/IndicatorTransformProgressDisplay.h"
#include "ui/widgets/progress/SpriteFillControllers.h"

namespace Vesk::CustomUI
{

namespace
{
// T is the class to register and B its direct base; the name gets the namespace prefix, so
// "BasicProgressController" becomes "Vesk.CustomUI.BasicProgressController".
template <class T, class B> void Concrete(Engine::TypeRegistry& registry, const std::string& name)
{
    // The template keyword is required because the type returned by Register depends on T; without
    // it the < after Base would parse as less-than.
    registry.Register<T>("Vesk.CustomUI." + name).template Base<B>().Factory();
}
} // namespace

void RegisterProgressTypes(Engine::TypeRegistry& registry)
{
    registry.Register<IProgressDisplay>("Vesk.CustomUI.IProgressDisplay").AsInterface();
    registry.Register<IProgressTransform>("Vesk.CustomUI.IProgressTransform").AsInterface();

    registry.Register<AProgressController>("Vesk.CustomUI.AProgressController").Base<View::AViewBehaviour>().Abstract();
    Concrete<BasicProgressController, AProgressController>(registry, "BasicProgressController");

    // The interface is declared here on the base; the concrete displays below name only their base
    // class.
    registry.Register<AProgressDisplay>("Vesk.CustomUI.AProgressDisplay")
        .Base<View::AViewBehaviour>()
        .Interface<IProgressDisplay>()
        .Abstract();
    Concrete<GradientProgressDisplay, AProgressDisplay>(registry, "GradientProgressDisplay");
    Concrete<IndicatorTransformProgressDisplay, AProgressDisplay>(registry, "IndicatorTransformProgressDisplay");
    // Has pure virtual methods, so it can have no factory; the linear and radial fills below name
    // it as their base.
    registry.Register<ASpriteFillController>("Vesk.CustomUI.ASpriteFillController").Base<AProgressDisplay>().Abstract();
    Concrete<SpriteLinearFillController, ASpriteFillController>(registry, "SpriteLinearFillController");
    Concrete<SpriteRadialFillController, ASpriteFillController>(registry, "SpriteRadialFillController");

    registry.Register<AProgressTransform>("Vesk.CustomUI.AProgressTransform")
        .Base<Engine::Object>()
        .Interface<IProgressTransform>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    Concrete<HalvedMirroredProgressTransform, AProgressTransform>(registry, "HalvedMirroredProgressTransform");
}

} // namespace Vesk::CustomUI
