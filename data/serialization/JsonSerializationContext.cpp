/*
 * Holds the state of one serializer call: the current JSON path, nesting depth, the objects being
 * written, and what has been looked up so far for converters, type names and contracts. Settings,
 * type registry and binder are reached through the serializer, which must outlive the context.
 * Lookups fill their caches on first use, so a type or name met again costs only a search.
 * Failures leave through Fail, which stamps them with the path at that moment; HandleError later
 * offers a caught failure to the handlers at each enclosing level.
 */
#include "data/serialization/JsonSerializationContext.h"

#include <algorithm>

#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonSerializationException.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/JsonUtils.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Serialization
{
namespace
{

// Names that would be ambiguous after a dot are written as ['name'].
bool NeedsBrackets(std::string_view name)
{
    // An empty name needs brackets too: it becomes [''], where the plain form would leave nothing
    // visible in the path.
    return name.empty() || name.find_first_of(" .[]()'\"\t\r\n") != std::string_view::npos;
}

} // namespace

// An exception_ptr cannot be inspected directly, so the failure is rethrown and caught here to get
// at its text. Without an error the result is an empty string.
std::string JsonErrorContext::Message() const
{
    try
    {
        if (Error)
            std::rethrow_exception(Error);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "Unknown error.";
    }
    return {};
}

// The converter list is taken once here, so answers kept by FindConverter stay matched to the list
// they came from. A missing-member override in the call's options beats the serializer's setting.
JsonSerializationContext::JsonSerializationContext(const JsonSerializer& serializer, const JsonCallOptions& options)
    : _serializer(serializer), _options(options), _converters(serializer.ConverterSnapshot()),
      _missingMemberHandling(
          options.MissingMemberHandlingOverride.value_or(serializer.Settings().MissingMemberHandling)),
      _definitionsConverterDisabled(options.DisableDefinitionConvertersOnce)
{
}

JsonSerializationContext::~JsonSerializationContext() = default;

const JsonSerializerSettings& JsonSerializationContext::Settings() const { return _serializer.Settings(); }

const Engine::TypeRegistry& JsonSerializationContext::Types() const { return _serializer.Types(); }

const ISerializationBinder& JsonSerializationContext::Binder() const { return _serializer.Binder(); }

// Joins the segments from the root inwards: Items, index 2, a.b, Name gives Items[2]['a.b'].Name.
// The dot is put only before a plain name that has something in front of it.
std::string JsonSerializationContext::Path() const
{
    std::string path;
    for (const PathSegment& segment : _path)
    {
        if (segment.IsIndex)
            path += "[" + std::to_string(segment.Index) + "]";
        else if (NeedsBrackets(segment.Name))
            path += "['" + std::string(segment.Name) + "']";
        else
        {
            if (!path.empty())
                path += '.';
            path += segment.Name;
        }
    }
    return path;
}

// The first converter in list order wins. A null answer is cached as well, so a type no converter
// wants is not put to the whole list again.
const JsonConverter* JsonSerializationContext::FindConverter(const std::type_info& objectType)
{
    if (_converters->empty())
        return nullptr;
    for (const auto& [type, converter] : _converterCache)
        if (type == &objectType)
            return converter;
    const JsonConverter* found = nullptr;
    for (const auto& converter : *_converters)
        if (converter->CanConvert(objectType))
        {
            found = converter.get();
            break;
        }
    _converterCache.emplace_back(&objectType, found);
    return found;
}

// The check comes before the increment: with MaxDepth 3, three nested containers pass and the
// fourth fails, leaving the depth unchanged.
void JsonSerializationContext::EnterContainer()
{
    if (_depth >= Settings().MaxDepth)
        Fail("The maximum depth of " + std::to_string(Settings().MaxDepth) + " has been exceeded.");
    ++_depth;
}

// Objects are compared by address, and only with those still on the stack. A failed entry pushes
// nothing, so it must not be popped.
void JsonSerializationContext::EnterReference(const void* object, const std::string& typeName)
{
    if (std::find(_referenceStack.begin(), _referenceStack.end(), object) != _referenceStack.end())
        Fail("Self referencing loop detected with type '" + typeName + "'.");
    _referenceStack.push_back(object);
}

// Call this inside a catch block, since it picks up the exception in flight. True means a handler
// marked the failure handled; false means there is no handler or none accepted it.
bool JsonSerializationContext::HandleError(const JsonValueRef& currentObject)
{
    const auto& handlers = Settings().Error;
    if (handlers.empty() && !_options.ErrorHandler)
        return false;
    std::exception_ptr error = std::current_exception();
    // The same exception seen again at an outer level keeps its context, and with it the original
    // path and innermost object; a different one starts anew.
    if (!_errorContext || _errorContext->Error != error)
    {
        std::string path = Path();
        try
        {
            std::rethrow_exception(error);
        }
        catch (const JsonSerializationException& serialization)
        {
            // The path carried by the exception was recorded where it was thrown, so it is
            // preferred to the current one, which may already be shorter.
            if (!serialization.Path().empty())
                path = serialization.Path();
        }
        catch (...)
        {
        }
        _errorContext =
            std::make_unique<JsonErrorContext>(JsonErrorContext{error, std::move(path), currentObject, false});
    }
    JsonErrorEventArgs args{currentObject, *_errorContext};
    for (const auto& handler : handlers)
        if (handler)
            handler(args);
    if (_options.ErrorHandler)
        _options.ErrorHandler(args);
    if (!_errorContext->Handled)
        return false;
    // Dropped once handled, so that the next failure starts with Handled false.
    _errorContext.reset();
    return true;
}

void JsonSerializationContext::MissingMember(std::string_view memberName, const std::string& typeName)
{
    if (_missingMemberHandling == Serialization::MissingMemberHandling::Ignore)
        return;
    const std::string path = Path();
    JsonSerializationException error("Could not find member '" + std::string(memberName) + "' on object of type '" +
                                         typeName + "'. Path '" + path + "'.",
                                     path);
    // With a reporter the error is handed over and reading continues; without one it is thrown.
    if (!_options.MissingMemberReporter)
        throw error;
    _options.MissingMemberReporter(error);
}

const Engine::TypeInfo& JsonSerializationContext::ResolveTypeName(const std::string& text)
{
    if (auto found = _typeNames.find(text); found != _typeNames.end())
        return *found->second;
    std::string typeName;
    std::optional<std::string> assemblyName;
    Utils::JsonUtils::Detail::SplitFullyQualifiedTypeName(text, typeName, assemblyName);
    try
    {
        const Engine::TypeInfo& type = Binder().BindToType(assemblyName, typeName);
        // Only successful lookups are kept, under the full text as it stood in the JSON.
        _typeNames.emplace(text, &type);
        return type;
    }
    catch (const std::exception&)
    {
        Fail("Error resolving type specified in JSON '" + text + "'.", std::current_exception());
    }
}

// Finds or adds the entry of a type. Its name and contract are filled separately, each when first
// asked for.
JsonSerializationContext::ResolvedType& JsonSerializationContext::Resolved(std::type_index type)
{
    for (ResolvedType& resolved : _resolvedTypes)
        if (resolved.Type == type)
            return resolved;
    return _resolvedTypes.emplace_back(ResolvedType{type, nullptr, {}, false});
}

const std::string& JsonSerializationContext::TypeNameOf(std::type_index type)
{
    ResolvedType& resolved = Resolved(type);
    if (!resolved.HasName)
    {
        try
        {
            std::string name = Utils::JsonUtils::Detail::GetFullyQualifiedTypeName(type, &Binder());
            if (Settings().TypeNameAssemblyFormatHandling == TypeNameAssemblyFormatHandling::Simple)
                name = Utils::JsonUtils::Detail::RemoveAssemblyDetails(name);
            resolved.Name = std::move(name);
        }
        catch (const std::exception&)
        {
            Fail("Could not write the type name of '" + Engine::TypeName(type) + "'.", std::current_exception());
        }
        // Set only after the name is stored, so a failed attempt is not taken for a finished one.
        resolved.HasName = true;
    }
    return resolved.Name;
}

const JsonContract& JsonSerializationContext::RegisteredContract(std::type_index type)
{
    ResolvedType& resolved = Resolved(type);
    if (resolved.Contract == nullptr)
    {
        const Engine::TypeInfo* info = Types().Find(type);
        const JsonContractAttribute* attribute =
            info != nullptr ? Types().GetAttribute<JsonContractAttribute>(*info, false) : nullptr;
        if (attribute == nullptr)
            Fail("Type '" + (info != nullptr ? info->FullName : Engine::TypeName(type)) +
                 "' has no registered JSON contract (JsonContractAttribute).");
        resolved.Contract = &attribute->Contract();
    }
    return *resolved.Contract;
}

void JsonSerializationContext::Fail(const std::string& message) const { Fail(message, nullptr); }

// Always throws. The path goes into the message and also travels separately, which is where
// HandleError reads it.
void JsonSerializationContext::Fail(const std::string& message, std::exception_ptr inner) const
{
    const std::string path = Path();
    throw JsonSerializationException(message + " Path '" + path + "'.", path, std::move(inner));
}

} // namespace Vesk::Serialization
