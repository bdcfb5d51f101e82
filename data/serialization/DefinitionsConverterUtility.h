#pragma once

namespace Vesk::Serialization
{
class JsonSerializationContext;
}

/// The one-shot switch the definition converters obey. It belongs to one serializer call (its context), never to the
/// process, so a switch flipped by one call cannot reach a concurrent one (a background save).
namespace Vesk::Serialization::DefinitionsConverterUtility
{

/// Whether the definition converters of this call are switched off.
bool IsDisabled(const JsonSerializationContext& context);
/// Switches them off or on for this call.
void SetIsDisabled(JsonSerializationContext& context, bool disabled);
/// Switches them off for exactly one query of whether they read or write.
void DisableOnce(JsonSerializationContext& context);
/// What a definition converter asks before it reads or writes: true when switched off, which also switches them on
/// again (the converter then declines).
bool ConsumeIsDisabled(JsonSerializationContext& context);

} // namespace Vesk::Serialization::DefinitionsConverterUtility
