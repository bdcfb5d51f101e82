#pragma once

#include "core/definitions/AUniqueDefinition.h"

namespace Vesk::Loader
{

/// The loader's name for the base of its setup, groups and items: the framework's unique definition itself, so
/// a provider or a tool that takes unique definitions takes the loader's too.
using ALoaderDefinition = Vesk::Data::AUniqueDefinition;

} // namespace Vesk::Loader
