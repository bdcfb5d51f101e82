/*
 * Gives link adapters a field reader that reads nothing by default.
 */
#include "integrations/deeplinking/ADeepLinkAdapter.h"

namespace Vesk::DeepLinking
{

void ADeepLinkAdapter::ReadFields(const Engine::Json&, Engine::AssetLoadContext&) {}

} // namespace Vesk::DeepLinking
