#include "data/serialization/JsonUtils.h"

#include <cctype>

#include "core/logging/Debug.h"
#include "data/serialization/DefaultSerializationBinder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Utils::JsonUtils
{
namespace
{

std::string Reformat(std::string_view json, int indent)
{
    Engine::Json parsed;
    std::string error;
    if (!Engine::TryParseJson(json, parsed, error))
    {
        VDEBUG_LOG_EXCEPTION(Serialization::JsonReaderException(error));
        return std::string(json);
    }
    return Engine::ToJsonText(parsed, indent);
}

} // namespace

std::string GetJsonTypeName(std::type_index type, Serialization::TypeNameAssemblyFormatHandling assemblyFormat,
                            const Serialization::ISerializationBinder* binder)
{
    std::string fullyQualified = Detail::GetFullyQualifiedTypeName(type, binder);
    switch (assemblyFormat)
    {
    case Serialization::TypeNameAssemblyFormatHandling::Simple:
        return Detail::RemoveAssemblyDetails(fullyQualified);
    case Serialization::TypeNameAssemblyFormatHandling::Full:
        return fullyQualified;
    }
    throw Engine::ArgumentOutOfRangeException("Specified argument was out of the range of valid values.",
                                              "assemblyFormat");
}

const Engine::TypeInfo* ResolveJsonTypeName(std::string_view text, const Serialization::ISerializationBinder* binder)
{
    try
    {
        std::string typeName;
        std::optional<std::string> assemblyName;
        Detail::SplitFullyQualifiedTypeName(text, typeName, assemblyName);
        if (binder != nullptr)
            return &binder->BindToType(assemblyName, typeName);
        const Serialization::DefaultSerializationBinder defaultBinder(Engine::TypeRegistry::Global());
        return &defaultBinder.BindToType(assemblyName, typeName);
    }
    catch (const std::exception& exception)
    {
        VDEBUG_LOG_EXCEPTION(exception);
        return nullptr;
    }
}

std::string PrettifyJsonString(std::string_view json) { return Reformat(json, 2); }

std::string SimplifyJsonString(std::string_view json) { return Reformat(json, -1); }

namespace Detail
{

std::string GetFullyQualifiedTypeName(std::type_index type, const Serialization::ISerializationBinder* binder)
{
    std::optional<std::string> assemblyName;
    std::optional<std::string> typeName;
    if (binder != nullptr)
        binder->BindToName(type, assemblyName, typeName);
    else
        Serialization::DefaultSerializationBinder(Engine::TypeRegistry::Global())
            .BindToName(type, assemblyName, typeName);
    std::string name = typeName.value_or(std::string());
    if (assemblyName)
        name += ", " + *assemblyName;
    return name;
}

std::string RemoveAssemblyDetails(std::string_view fullyQualifiedTypeName)
{
    std::string result;
    result.reserve(fullyQualifiedTypeName.size());
    // The first comma of a level starts the module name, a second one its details, up to the next bracket.
    bool writingAssemblyName = false;
    bool skippingAssemblyDetails = false;
    for (const char character : fullyQualifiedTypeName)
    {
        switch (character)
        {
        case '[':
        case ']':
            writingAssemblyName = false;
            skippingAssemblyDetails = false;
            result += character;
            break;
        case ',':
            if (!writingAssemblyName)
            {
                writingAssemblyName = true;
                result += character;
            }
            else
                skippingAssemblyDetails = true;
            break;
        default:
            if (!skippingAssemblyDetails)
                result += character;
            break;
        }
    }
    return result;
}

std::optional<size_t> GetAssemblyDelimiterIndex(std::string_view fullyQualifiedTypeName)
{
    int depth = 0;
    for (size_t index = 0; index < fullyQualifiedTypeName.size(); ++index)
    {
        switch (fullyQualifiedTypeName[index])
        {
        case '[':
            ++depth;
            break;
        case ']':
            --depth;
            break;
        case ',':
            if (depth == 0)
                return index;
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

void SplitFullyQualifiedTypeName(std::string_view fullyQualifiedTypeName, std::string& typeName,
                                 std::optional<std::string>& assemblyName)
{
    const std::optional<size_t> delimiter = GetAssemblyDelimiterIndex(fullyQualifiedTypeName);
    if (!delimiter)
    {
        typeName = std::string(fullyQualifiedTypeName);
        assemblyName.reset();
        return;
    }
    const int length = static_cast<int>(fullyQualifiedTypeName.size());
    const int comma = static_cast<int>(*delimiter);
    typeName = Trim(fullyQualifiedTypeName, 0, comma);
    assemblyName = Trim(fullyQualifiedTypeName, comma + 1, length - comma - 1);
}

std::string Trim(std::string_view text, int start, int length)
{
    if (start < 0)
        throw Engine::ArgumentOutOfRangeException("Start cannot be negative.", "start");
    if (length < 0)
        throw Engine::ArgumentOutOfRangeException("Length cannot be negative.", "length");
    if (static_cast<size_t>(start) + static_cast<size_t>(length) > text.size())
        throw Engine::ArgumentOutOfRangeException("The window reaches past the end of the text.", "length");
    size_t first = static_cast<size_t>(start);
    size_t end = first + static_cast<size_t>(length);
    while (first < end && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (end > first && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(first, end - first));
}

} // namespace Detail

} // namespace Vesk::Utils::JsonUtils
