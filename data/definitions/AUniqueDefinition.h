#pragma once

// `Vesk::Data::AUniqueDefinition` is defined by the core, below the loader's definitions that derive from it;
// the data module's definitions include it from here, with the JSON form that providers export and import.
#include "core/definitions/AUniqueDefinition.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Vesk::Data
{

/// The JSON form of every unique definition, its authoring form: "_UniqueID". A subclass's description starts with
/// `json.Base<AUniqueDefinition>()`.
void DescribeJson(Serialization::JsonDescription<AUniqueDefinition>& json);

} // namespace Vesk::Data
