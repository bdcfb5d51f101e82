/*
 * Describes the UI types to the type registry in one pass. Each entry ties a C++ type to a name
 * string, its base and, where declared, the field-reading interface, and ends in Factory for types
 * that can be created by the registry or Abstract for those that serve only as bases. Among the
 * types registered here, a base comes before the types that name it.
 */
#include "platform/ui/UiTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/PageSnapScroll.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SlicedFilledImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/FlowLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace Engine
{

void RegisterUiTypes(TypeRegistry& registry)
{
    // Canvas and CanvasGroup sit directly on Behaviour, not on UIBehaviour, so they declare the
    // field-reading interface themselves.
    registry.Register<Canvas>("Engine.Canvas").Base<Behaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<CanvasGroup>("Engine.CanvasGroup").Base<Behaviour>().Interface<IAssetFieldReader>().Factory();
    // Carries no field-reading interface, so each branch below it that reads authored fields
    // declares the interface at its own top type.
    registry.Register<UIBehaviour>("Engine.UIBehaviour").Base<MonoBehaviour>().Abstract();
    registry.Register<CanvasScaler>("Engine.CanvasScaler").Base<UIBehaviour>().Interface<IAssetFieldReader>().Factory();
    // Declared once here for the whole drawing branch: Text, Image and the others below do not
    // repeat it, and their field readers chain up through their bases, as Text does through
    // MaskableGraphic.
    registry.Register<Graphic>("Engine.Graphic").Base<UIBehaviour>().Interface<IAssetFieldReader>().Abstract();
    registry.Register<MaskableGraphic>("Engine.MaskableGraphic").Base<Graphic>().Abstract();
    registry.Register<Text>("Engine.Text").Base<MaskableGraphic>().Factory();
    // Based on Text and not on MaskableGraphic, which keeps the registered chain in step with a
    // label that is also a Text.
    registry.Register<RichTextLabel>("Engine.RichTextLabel").Base<Text>().Factory();
    registry.Register<Image>("Engine.Image").Base<MaskableGraphic>().Factory();
    registry.Register<SlicedFilledImage>("Engine.SlicedFilledImage").Base<MaskableGraphic>().Factory();
    registry.Register<RawImage>("Engine.RawImage").Base<MaskableGraphic>().Factory();
    registry.Register<BaseMeshEffect>("Engine.BaseMeshEffect").Base<UIBehaviour>().Abstract();
    // Both a base and a type with a factory: a plain Selectable can be created, and the controls
    // below take the field-reading interface from it.
    registry.Register<Selectable>("Engine.Selectable").Base<UIBehaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<Button>("Engine.Button").Base<Selectable>().Factory();
    registry.Register<Slider>("Engine.Slider").Base<Selectable>().Factory();
    registry.Register<Toggle>("Engine.Toggle").Base<Selectable>().Factory();
    registry.Register<InputField>("Engine.InputField").Base<Selectable>().Factory();
    registry.Register<ScrollRect>("Engine.ScrollRect").Base<UIBehaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<RecyclingVerticalList>("Engine.RecyclingVerticalList")
        .Base<UIBehaviour>()
        .Interface<IAssetFieldReader>()
        .Factory();
    registry.Register<PageSnapScroll>("Engine.PageSnapScroll")
        .Base<UIBehaviour>()
        .Interface<IAssetFieldReader>()
        .Factory();
    // Neither this entry nor its UIBehaviour base declares the field-reading interface, unlike the
    // scrolling types above.
    registry.Register<Scroller>("Engine.Scroller").Base<UIBehaviour>().Factory();
    registry.Register<LayoutElement>("Engine.LayoutElement")
        .Base<UIBehaviour>()
        .Interface<IAssetFieldReader>()
        .Factory();
    // The interface sits on this abstract base, so the horizontal, vertical and flow groups need
    // only name their base.
    registry.Register<LayoutGroup>("Engine.LayoutGroup").Base<UIBehaviour>().Interface<IAssetFieldReader>().Abstract();
    registry.Register<HorizontalOrVerticalLayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Abstract();
    registry.Register<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>()
        .Factory();
    registry.Register<VerticalLayoutGroup>("Engine.VerticalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>()
        .Factory();
    registry.Register<FlowLayoutGroup>("Engine.FlowLayoutGroup").Base<LayoutGroup>().Factory();
    registry.Register<ContentSizeFitter>("Engine.ContentSizeFitter")
        .Base<UIBehaviour>()
        .Interface<IAssetFieldReader>()
        .Factory();
    registry.Register<EventSystem>("Engine.EventSystem").Base<UIBehaviour>().Factory();
    registry.Register<GraphicRaycaster>("Engine.GraphicRaycaster").Base<UIBehaviour>().Factory();
    // The one entry that is not a component: it derives from ScriptableObject, which has to be
    // registered by its owner for base queries to work.
    registry.Register<FontAsset>("Engine.FontAsset").Base<ScriptableObject>().Factory();
}

} // namespace Engine
