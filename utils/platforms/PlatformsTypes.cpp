/*
 * Enters this folder's service interface and two components in the type registry under their full
 * dotted names.
 */
#include "utils/platforms/PlatformsTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/platforms/IWebGLInitializer.h"
#include "utils/platforms/OpenWebsiteButton.h"
#include "utils/platforms/PlatformObjectDisabler.h"

namespace Vesk::Utils
{

void RegisterPlatformsTypes(Engine::TypeRegistry& types)
{
    // Registered as an interface, with no factory; the two components below get one and also
    // declare their base and the field-reading interface.
    types.Register<IWebGLInitializer>("Vesk.Utils.IWebGLInitializer").AsInterface();
    types.Register<PlatformObjectDisabler>("Vesk.Utils.PlatformObjectDisabler")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<OpenWebsiteButton>("Vesk.Utils.OpenWebsiteButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Utils
