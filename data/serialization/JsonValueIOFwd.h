#pragma once

#include "platform/json/JsonFwd.h"

namespace Vesk::Serialization
{
class JsonConverter;
class JsonSerializationContext;

namespace Detail
{
/// Writes a value: through `memberConverter` or the first converter of the list that takes it, else by its own form.
template <class Sink, class V>
void WriteValue(JsonSerializationContext& context, Sink& sink, const V& value, const JsonConverter* memberConverter);
/// Reads into an existing value in the same way; with `replace`, a new value is read and takes the old one's place
/// only when its read succeeds.
template <class V>
void ReadValue(JsonSerializationContext& context, const Engine::Json& in, V& target,
               const JsonConverter* memberConverter, bool replace);
} // namespace Detail
} // namespace Vesk::Serialization
