/*
 * Registers the four consent behaviours by their full names, each with its base class and a
 * factory.
 */
#include "adverts/consent/ConsentTypes.h"

#include "adverts/consent/ConsentController.h"
#include "adverts/consent/ConsentManager.h"
#include "adverts/consent/ErrorMessageDisplay.h"
#include "adverts/consent/GoogleGDPRConsentButton.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Consent
{

void RegisterConsentTypes(Engine::TypeRegistry& types)
{
    types.Register<ConsentController>("Vesk.Consent.ConsentController").Base<Engine::MonoBehaviour>().Factory();
    // The only one of the four with bases besides MonoBehaviour: ILoadable exposes its Load, and
    // IAssetFieldReader its ReadFields, through which its templates and options are filled in.
    types.Register<ConsentManager>("Vesk.Consent.ConsentManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ErrorMessageDisplay>("Vesk.Consent.ErrorMessageDisplay").Base<Engine::MonoBehaviour>().Factory();
    types.Register<GoogleGDPRConsentButton>("Vesk.Consent.GoogleGDPRConsentButton")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Consent
