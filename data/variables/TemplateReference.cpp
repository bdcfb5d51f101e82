/*
 * Loads the constant's template from JSON: the base class reads its fields first, then "_value"
 * fills the reference.
 */
#include "data/variables/TemplateReference.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DataStructures::Variables
{

void TemplateReference::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AConstant<>::ReadFields(fields, context);
    context.ReadReference(fields, "_value", _value);
}

} // namespace Vesk::DataStructures::Variables
