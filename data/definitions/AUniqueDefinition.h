#pragma once

// `Vesk::Data::AUniqueDefinition` is defined by the core, below the loader's definitions that derive from it;
// the data module's definitions include it from here.
#include "core/definitions/AUniqueDefinition.h"
