#include "platform/ui/UiTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextMeshProUGUI.h"
#include "platform/ui/Toggle.h"

namespace Engine
{

void RegisterUiTypes(TypeRegistry& registry)
{
    registry.Register<Canvas>("Engine.Canvas").Base<Behaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<CanvasGroup>("Engine.CanvasGroup").Base<Behaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<Graphic>("Engine.Graphic").Base<MonoBehaviour>().Interface<IAssetFieldReader>().Abstract();
    registry.Register<Text>("Engine.Text").Base<Graphic>().Factory();
    registry.Register<TextMeshProUGUI>("Engine.TextMeshProUGUI").Base<Text>().Factory();
    registry.Register<Image>("Engine.Image").Base<Graphic>().Factory();
    registry.Register<Selectable>("Engine.Selectable").Base<MonoBehaviour>().Interface<IAssetFieldReader>().Factory();
    registry.Register<Button>("Engine.Button").Base<Selectable>().Factory();
    registry.Register<Slider>("Engine.Slider").Base<Selectable>().Factory();
    registry.Register<Toggle>("Engine.Toggle").Base<Selectable>().Factory();
}

} // namespace Engine
