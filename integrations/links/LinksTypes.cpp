/*
 * Enters the external-link classes in the type registry under their full dotted names, with the
 * bases they derive from. The two link bases have pure virtual methods and are marked Abstract;
 * the simple link, the button component and the provider get a Factory.
 */
#include "integrations/links/LinksTypes.h"

#include "data/definitions/DefinitionProviderTypes.h"
#include "integrations/links/AExternalLink.h"
#include "integrations/links/ExternalLinkButton.h"
#include "integrations/links/ExternalLinkDefinitionsProvider.h"
#include "integrations/links/SimpleExternalLink.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::ExternalLinks
{

void RegisterLinksTypes(Engine::TypeRegistry& types)
{
    types.Register<AExternalLink>("Vesk.ExternalLinks.AExternalLink").Base<Data::AUniqueDefinition>().Abstract();
    types.Register<AAppExternalLink>("Vesk.ExternalLinks.AAppExternalLink").Base<AExternalLink>().Abstract();
    types.Register<SimpleExternalLink>("Vesk.ExternalLinks.SimpleExternalLink").Base<AExternalLink>().Factory();
    types.Register<ExternalLinkButton>("Vesk.ExternalLinks.ExternalLinkButton")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Goes through the definitions helper instead of Register, as the deep-link actions provider
    // does.
    Data::RegisterDefinitionsProvider<ExternalLinkDefinitionsProvider>(
        types, "Vesk.ExternalLinks.ExternalLinkDefinitionsProvider")
        .Factory();
}

} // namespace Vesk::ExternalLinks
