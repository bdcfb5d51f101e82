#pragma once

#include "data/definitions/ADefinitionsProvider.h"
#include "integrations/links/AExternalLink.h"

namespace Vesk::ExternalLinks
{

/// The list of every authored link.
class ExternalLinkDefinitionsProvider final
    : public Data::ADefinitionsProvider<AExternalLink, ExternalLinkDefinitionsProvider>
{
};

} // namespace Vesk::ExternalLinks
