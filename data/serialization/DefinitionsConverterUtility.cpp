/*
 * Forwards to a flag on the serialization context, so the switch lives and ends with that context.
 */
#include "data/serialization/DefinitionsConverterUtility.h"

#include "data/serialization/JsonSerializationContext.h"

namespace Vesk::Serialization::DefinitionsConverterUtility
{

bool IsDisabled(const JsonSerializationContext& context) { return context.DefinitionsConverterDisabled(); }

void SetIsDisabled(JsonSerializationContext& context, bool disabled)
{
    context.SetDefinitionsConverterDisabled(disabled);
}

void DisableOnce(JsonSerializationContext& context) { context.SetDefinitionsConverterDisabled(true); }

bool ConsumeIsDisabled(JsonSerializationContext& context)
{
    // While the converters are on, asking changes nothing.
    if (!context.DefinitionsConverterDisabled())
        return false;
    // Clearing the flag here makes it one-shot: after DisableOnce the first query returns true and
    // the next returns false.
    context.SetDefinitionsConverterDisabled(false);
    return true;
}

} // namespace Vesk::Serialization::DefinitionsConverterUtility
