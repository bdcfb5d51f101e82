#pragma once

#include <typeindex>

#include "data/serialization/JsonValueRef.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::Serialization
{

class JsonSerializationContext;
class JsonTextSink;

/// Writes and reads values of some types in a form of its own. The serializer asks its converters in list order and
/// takes the first whose `CanConvert` answers true; a member may name its own converter instead. Before each use it
/// asks `CanWrite` or `CanRead`: a converter that declines leaves the value to the serializer. A converter may call
/// back into the serializer through the context it is given (`context.Write`, `context.Read`); the call keeps its path,
/// depth and per-call switches.
class JsonConverter
{
public:
    virtual ~JsonConverter() = default;

    /// Whether values of `objectType` are this converter's: the declared type when reading (T for a `Ptr<T>` slot),
    /// the object's class when writing a reference. Must depend on the type only (the answer is kept for a call).
    virtual bool CanConvert(std::type_index objectType) const = 0;
    /// Asked before each read; false leaves the value to the serializer.
    virtual bool CanRead(JsonSerializationContext& context) const
    {
        (void)context;
        return true;
    }
    /// Asked before each write; false leaves the value to the serializer.
    virtual bool CanWrite(JsonSerializationContext& context) const
    {
        (void)context;
        return true;
    }

    /// Writes the value `value` views into `writer` (null on entry).
    virtual void WriteJson(Engine::Json& writer, const JsonValueRef& value,
                           JsonSerializationContext& serializer) const = 0;
    /// Writes the value `value` views straight into compact text, the text that the value `WriteJson` writes would
    /// give, and answers true; or writes nothing and answers false, leaving it to `WriteJson` (the default). Saves
    /// the JSON value a converter's text would otherwise be made from.
    virtual bool WriteJsonText(JsonTextSink& sink, const JsonValueRef& value,
                               JsonSerializationContext& serializer) const
    {
        (void)sink;
        (void)value;
        (void)serializer;
        return false;
    }
    /// Reads `reader` into the slot `target` views, which holds the existing value.
    virtual void ReadJson(const Engine::Json& reader, const JsonValueRef& target,
                          JsonSerializationContext& serializer) const = 0;
};

} // namespace Vesk::Serialization
