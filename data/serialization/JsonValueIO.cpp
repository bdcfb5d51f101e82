#include "data/serialization/JsonValueCommon.h"

#include <array>

#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/text/NumberFormat.h"

namespace Vesk::Serialization::Detail
{
namespace
{

std::string Abbreviated(const Engine::Json& value)
{
    constexpr size_t MAX_LENGTH = 60;
    std::string text = Engine::ToJsonText(value);
    if (text.size() > MAX_LENGTH)
        text = text.substr(0, MAX_LENGTH) + "...";
    return text;
}

} // namespace

double WidenFloat(float value)
{
    // The shortest text of the float, read as a double, is what nlohmann writes back as that same text.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double widened = 0.0;
    std::from_chars(buffer.data(), written.ptr, widened);
    return widened;
}

const std::string& SpecialNumberText(double value)
{
    // JSON has no NaN or infinity: they are written as the strings the invariant culture gives them.
    static const std::string nan = Engine::NAN_TEXT;
    static const std::string positive = Engine::POSITIVE_INFINITY_TEXT;
    static const std::string negative = Engine::NEGATIVE_INFINITY_TEXT;
    if (std::isnan(value))
        return nan;
    return value > 0 ? positive : negative;
}

bool TryReadDouble(const Engine::Json& in, double& value)
{
    if (in.is_number())
    {
        value = in.get<double>();
        return true;
    }
    if (in.is_string())
    {
        const auto& text = in.get_ref<const std::string&>();
        if (text == Engine::NAN_TEXT)
            value = std::numeric_limits<double>::quiet_NaN();
        else if (text == Engine::POSITIVE_INFINITY_TEXT)
            value = std::numeric_limits<double>::infinity();
        else if (text == Engine::NEGATIVE_INFINITY_TEXT)
            value = -std::numeric_limits<double>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

const char* JsonKindName(const Engine::Json& value)
{
    switch (value.type())
    {
    case Engine::Json::value_t::null:
        return "null";
    case Engine::Json::value_t::object:
        return "an object";
    case Engine::Json::value_t::array:
        return "an array";
    case Engine::Json::value_t::string:
        return "a string";
    case Engine::Json::value_t::boolean:
        return "a boolean";
    case Engine::Json::value_t::number_integer:
    case Engine::Json::value_t::number_unsigned:
        return "an integer";
    case Engine::Json::value_t::number_float:
        return "a floating-point number";
    default:
        return "a binary value";
    }
}

void ThrowConversionError(JsonSerializationContext& context, const Engine::Json& in, const std::string& typeName)
{
    context.Fail("Error converting value " + Abbreviated(in) + " to type '" + typeName + "'.");
}

void ThrowUnsupportedType(JsonSerializationContext& context, const std::string& typeName)
{
    context.Fail("Type '" + typeName +
                 "' has no JSON description, no conversion of its own and no converter of the serializer takes it.");
}

void ThrowShapeError(JsonSerializationContext& context, const Engine::Json& in, const std::string& typeName,
                     const char* expected)
{
    context.Fail(std::string("Cannot deserialize ") + JsonKindName(in) + " into type '" + typeName + "', which needs " +
                 expected + ".");
}

std::string ReferenceKeyToText(JsonSerializationContext& context, const std::any& key, const std::string& typeName)
{
    const std::optional<Engine::TypeConverter> converter = Engine::TypeConverterRegistry::Global().Find(key.type());
    if (!converter)
        context.Fail("No text converter is attached to type '" + typeName + "', so it cannot name a JSON member.");
    try
    {
        return converter->ToInvariantString(key);
    }
    catch (const std::exception& exception)
    {
        context.Fail("Could not convert a key of type '" + typeName + "' to text: " + exception.what(),
                     std::current_exception());
    }
}

std::any ReferenceKeyFromText(JsonSerializationContext& context, std::type_index keyType, const std::string& text,
                              const std::string& typeName)
{
    const std::optional<Engine::TypeConverter> converter = Engine::TypeConverterRegistry::Global().Find(keyType);
    if (!converter)
        context.Fail("No text converter is attached to type '" + typeName + "', so the key '" + text +
                     "' cannot be read.");
    std::any key;
    try
    {
        key = converter->FromInvariantString(text);
    }
    catch (const std::exception& exception)
    {
        context.Fail("Could not convert the key '" + text + "' to type '" + typeName + "': " + exception.what(),
                     std::current_exception());
    }
    if (std::type_index(key.type()) != keyType)
        context.Fail("Could not convert the key '" + text + "' to type '" + typeName + "'.");
    return key;
}

} // namespace Vesk::Serialization::Detail
