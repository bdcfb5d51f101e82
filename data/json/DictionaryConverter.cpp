/*
 * Builds the error that DictionaryConverter's Merge raises when the JSON is neither an object nor
 * null: ThrowUnexpectedStart words the value's kind through TokenName and adds the serializer's
 * current path.
 */
#include "data/json/DictionaryConverter.h"

namespace Vesk::Utils::DictionaryConverterDetail
{

const char* TokenName(const Engine::Json& value)
{
    switch (value.type())
    {
    case Engine::Json::value_t::array:
        return "StartArray";
    case Engine::Json::value_t::string:
        return "String";
    case Engine::Json::value_t::boolean:
        return "Boolean";
    // Json keeps signed and unsigned integers as separate kinds; both print as Integer.
    case Engine::Json::value_t::number_integer:
    case Engine::Json::value_t::number_unsigned:
        return "Integer";
    case Engine::Json::value_t::number_float:
        return "Float";
    case Engine::Json::value_t::object:
        return "StartObject";
    case Engine::Json::value_t::null:
        return "Null";
    // Covers the remaining kinds, binary among them.
    default:
        return "Bytes";
    }
}

void ThrowUnexpectedStart(const Engine::Json& value, Serialization::JsonSerializationContext& serializer)
{
    throw Serialization::JsonReaderException(std::string("Unexpected token ") + TokenName(value) +
                                             " at the start of JSON. Path '" + serializer.Path() + "'.");
}

} // namespace Vesk::Utils::DictionaryConverterDetail
