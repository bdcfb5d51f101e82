/*
 * Enters this folder's service interface, sound manager and info bubble types in the type
 * registry, each under a full text name and with its base or interfaces.
 */
#include "meta/api/MetaApiTypes.h"

#include <string>

#include "meta/api/IQuarnUserIDProvider.h"
#include "meta/api/SoundManager.h"
#include "meta/api/VisualInfoBubbleButton.h"
#include "meta/api/VisualInfoBubbleController.h"
#include "meta/api/VisualInfoBubbleDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaApiTypes(Engine::TypeRegistry& types)
{
    // Interfaces are registered without a factory, as they are abstract and cannot be created.
    types.Register<IQuarnUserIDProvider>("Cogfront.IQuarnUserIDProvider").AsInterface();
    types.Register<SoundManager>("Cogfront.SoundManager").Base<Engine::MonoBehaviour>().Factory();

    using namespace Entities::InfoBubbles::VisualInfoBubble;
    // These names start at "Entities", without the "Cogfront" used above, in line with the
    // namespace of the types: for example
    // "Entities.InfoBubbles.VisualInfoBubble.VisualInfoBubbleButton".
    const std::string bubbles = "Entities.InfoBubbles.VisualInfoBubble.";
    types.Register<IVisualInfoBubbleDefinition>(bubbles + "IVisualInfoBubbleDefinition").AsInterface();
    types.Register<VisualInfoBubbleDefinition>(bubbles + "VisualInfoBubbleDefinition")
        .Base<Vesk::InfoBubbles::InfoBubbleDefinition>()
        .Interface<IVisualInfoBubbleDefinition>()
        .Factory();
    types.Register<VisualInfoBubbleButton>(bubbles + "VisualInfoBubbleButton")
        .Base<Vesk::InfoBubbles::AInfoBubbleButton>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<VisualInfoBubbleController>(bubbles + "VisualInfoBubbleController")
        .Base<Vesk::InfoBubbles::AInfoBubbleController<>>()
        .Factory();
}

} // namespace Cogfront
