#pragma once

// The serializer's walk over values, written and read, and the context's calls into it.

#include "data/serialization/JsonValueReader.h"
#include "data/serialization/JsonValueWriter.h"

namespace Vesk::Serialization
{

template <class V> void JsonSerializationContext::Write(Engine::Json& out, const V& value)
{
    JsonTreeSink sink(out);
    Detail::WriteValue(*this, sink, value, nullptr);
}

template <class V> void JsonSerializationContext::WriteWithoutConverter(Engine::Json& out, const V& value)
{
    JsonTreeSink sink(out);
    Detail::WriteDefault(*this, sink, value);
}

template <class V> void JsonSerializationContext::Read(const Engine::Json& in, V& target)
{
    Detail::ReadValue(*this, in, target, nullptr, false);
}

template <class V> void JsonSerializationContext::ReadWithoutConverter(const Engine::Json& in, V& target)
{
    Detail::ReadDefault(*this, in, target, false);
}

} // namespace Vesk::Serialization
