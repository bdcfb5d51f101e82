#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/serialization/JsonCallOptions.h"
#include "data/serialization/JsonErrorEventArgs.h"
#include "data/serialization/JsonSerializerSettings.h"
#include "data/serialization/JsonValueRef.h"
#include "platform/json/JsonFwd.h"

namespace Engine
{
class TypeRegistry;
struct TypeInfo;
} // namespace Engine

namespace Vesk::Serialization
{

class JsonContract;
class JsonConverter;
class JsonSerializer;

/// The state of one serializer call: its path, depth and objects being written, its switches and caches. Converters
/// get it to call back into the serializer; nothing in it outlives the call or is shared with another call.
class JsonSerializationContext
{
public:
    /// A call of `serializer` with `options`; both must outlive the context.
    JsonSerializationContext(const JsonSerializer& serializer, const JsonCallOptions& options);
    ~JsonSerializationContext();
    JsonSerializationContext(const JsonSerializationContext&) = delete;
    JsonSerializationContext& operator=(const JsonSerializationContext&) = delete;

    /// The serializer of this call.
    const JsonSerializer& Serializer() const { return _serializer; }
    /// Its settings.
    const JsonSerializerSettings& Settings() const;
    /// The registry type names resolve through.
    const Engine::TypeRegistry& Types() const;
    /// The binder of type names.
    const ISerializationBinder& Binder() const;
    /// The options of this call.
    const JsonCallOptions& Options() const { return _options; }
    /// The missing-member handling in force for this call.
    Serialization::MissingMemberHandling MissingMembers() const { return _missingMemberHandling; }

    /// Writes a value as its member would be written: through a converter of the list, else by its own form.
    template <class V> void Write(Engine::Json& out, const V& value);
    /// Writes a value by its own form, asking no converter for it (its members and items still may be).
    template <class V> void WriteWithoutConverter(Engine::Json& out, const V& value);
    /// Reads into an existing value (populating it) as its member would be read.
    template <class V> void Read(const Engine::Json& in, V& target);
    /// Reads by the value's own form, asking no converter for it.
    template <class V> void ReadWithoutConverter(const Engine::Json& in, V& target);

    /// The one-shot switch of the definition converters, for this call only.
    bool DefinitionsConverterDisabled() const { return _definitionsConverterDisabled; }
    /// Sets the switch.
    void SetDefinitionsConverterDisabled(bool disabled) { _definitionsConverterDisabled = disabled; }
    /// The object of type S the call was given (`JsonCallOptions::WithState`), or null.
    template <class S> S* State() const
    {
        for (auto entry = _options.State.rbegin(); entry != _options.State.rend(); ++entry)
            if (entry->first == typeid(S))
                return static_cast<S*>(entry->second.get());
        return nullptr;
    }

    /// The JSON path of the value being handled ("Items[2].Name"; empty at the root).
    std::string Path() const;

    // ---- Used by the serializer's templates ----

    /// The first converter of the list that converts `objectType`, or null; kept for the call.
    const JsonConverter* FindConverter(const std::type_info& objectType);
    /// Enters a member or dictionary entry; the name must outlive the matching PopPath.
    void PushPath(std::string_view name) { _path.push_back(PathSegment{name, 0, false}); }
    /// Enters a list item.
    void PushIndex(size_t index) { _path.push_back(PathSegment{{}, index, true}); }
    /// Leaves the innermost path segment.
    void PopPath() { _path.pop_back(); }
    /// Enters an array or object; fails beyond the settings' depth.
    void EnterContainer();
    /// Leaves it.
    void LeaveContainer() { --_depth; }
    /// Enters an object being written by reference; fails when it is already being written (a loop).
    void EnterReference(const void* object, const std::string& typeName);
    /// Leaves it.
    void LeaveReference() { _referenceStack.pop_back(); }
    /// Raises the current failure to the settings' error handlers, then the call's, at `currentObject`; true when one
    /// handled it.
    bool HandleError(const JsonValueRef& currentObject);
    /// A JSON member the target lacks: ignored, reported or thrown, as the call says.
    void MissingMember(std::string_view memberName, const std::string& typeName);
    /// The registered type a "$type" text names; JsonSerializationException (binder failure inside) otherwise.
    const Engine::TypeInfo& ResolveTypeName(const std::string& text);
    /// The "$type" text for a registered type; kept for the call.
    const std::string& TypeNameOf(std::type_index type);
    /// The contract registered for a type (`JsonContractAttribute`); a failure naming the type when there is none.
    const JsonContract& RegisteredContract(std::type_index type);
    /// Throws JsonSerializationException with `message` followed by the current path.
    [[noreturn]] void Fail(const std::string& message) const;
    /// Fail, with `inner` as the cause.
    [[noreturn]] void Fail(const std::string& message, std::exception_ptr inner) const;

private:
    struct PathSegment
    {
        std::string_view Name;
        size_t Index;
        bool IsIndex;
    };
    struct ResolvedType
    {
        std::type_index Type;
        const JsonContract* Contract;
        std::string Name;
        bool HasName;
    };

    ResolvedType& Resolved(std::type_index type);

    const JsonSerializer& _serializer;
    const JsonCallOptions& _options;
    std::shared_ptr<const std::vector<std::shared_ptr<const JsonConverter>>> _converters;
    Serialization::MissingMemberHandling _missingMemberHandling;
    bool _definitionsConverterDisabled;
    std::vector<PathSegment> _path;
    int _depth = 0;
    std::vector<const void*> _referenceStack;
    std::vector<std::pair<const std::type_info*, const JsonConverter*>> _converterCache;
    std::vector<ResolvedType> _resolvedTypes;
    std::unordered_map<std::string, const Engine::TypeInfo*> _typeNames;
    std::unique_ptr<JsonErrorContext> _errorContext;
};

namespace Detail
{

/// Holds one path segment for a scope.
class PathScope
{
public:
    PathScope(JsonSerializationContext& context, std::string_view name) : _context(context) { context.PushPath(name); }
    PathScope(JsonSerializationContext& context, size_t index) : _context(context) { context.PushIndex(index); }
    ~PathScope() { _context.PopPath(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    JsonSerializationContext& _context;
};

/// Holds one level of nesting for a scope.
class ContainerScope
{
public:
    explicit ContainerScope(JsonSerializationContext& context) : _context(context) { context.EnterContainer(); }
    ~ContainerScope() { _context.LeaveContainer(); }
    ContainerScope(const ContainerScope&) = delete;
    ContainerScope& operator=(const ContainerScope&) = delete;

private:
    JsonSerializationContext& _context;
};

/// Marks an object as being written for a scope.
class ReferenceScope
{
public:
    ReferenceScope(JsonSerializationContext& context, const void* object, const std::string& typeName)
        : _context(context)
    {
        context.EnterReference(object, typeName);
    }
    ~ReferenceScope() { _context.LeaveReference(); }
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

private:
    JsonSerializationContext& _context;
};

} // namespace Detail

} // namespace Vesk::Serialization
