/*
 * Ties each widget class to the name string it is registered under, together with its base class
 * and a factory, so that the registry can make one from its name. The two gradient images are
 * registered beside the layouts, with `Image` as their base instead of `LayoutGroup`.
 */
#include "ui/widgets/layouts/LayoutTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "ui/widgets/gradients/ImageWithOverriddenUvs.h"
#include "ui/widgets/gradients/SmoothGradient.h"
#include "ui/widgets/layouts/AutoScroller.h"
#include "ui/widgets/layouts/EnhancedRadialLayout.h"
#include "ui/widgets/layouts/FlexibleGridLayout.h"
#include "ui/widgets/layouts/RadialLayoutElement.h"
#include "ui/widgets/layouts/RadialLayoutRotator.h"

namespace Vesk::CustomUI
{

void RegisterLayoutTypes(Engine::TypeRegistry& registry)
{
    registry.Register<EnhancedRadialLayout>("Vesk.CustomUI.EnhancedRadialLayout").Base<Engine::LayoutGroup>().Factory();
    // The element takes the field reader as a second base class beside `UIBehaviour`, so the
    // interface is registered in its own right; the rotator does the same beside `MonoBehaviour`.
    registry.Register<RadialLayoutElement>("Vesk.CustomUI.RadialLayoutElement")
        .Base<Engine::UIBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<RadialLayoutRotator>("Vesk.CustomUI.RadialLayoutRotator")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    registry.Register<FlexibleGridLayout>("Vesk.CustomUI.FlexibleGridLayout").Base<Engine::LayoutGroup>().Factory();
    registry.Register<SmoothGradient>("Vesk.CustomUI.SmoothGradient").Base<Engine::Image>().Factory();
    registry.Register<ImageWithOverriddenUvs>("Vesk.CustomUI.ImageWithOverriddenUvs").Base<Engine::Image>().Factory();
    registry.Register<UI::AutoScroller>("Vesk.UI.AutoScroller")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::CustomUI
