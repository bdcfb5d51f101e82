#pragma once

#include "data/definitions/ADefinitionsProvider.h"
#include "view/screens/ScreenDefinition.h"

namespace Vesk::View
{

/// The list of every authored screen.
class ScreenDefinitionsProvider final : public Data::ADefinitionsProvider<ScreenDefinition, ScreenDefinitionsProvider>
{
};

} // namespace Vesk::View
