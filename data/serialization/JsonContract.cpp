/*
 * Describes how one type is written to and read from JSON, in one of three forms: an object with
 * named members, a list of items, or a whole value handled by a pair of functions. A contract
 * starts in the object form and is set up through AddMember, SetItems or SetValueForm, which
 * refuse to mix members with another form. Write and Read then switch on the form and pass the
 * work to the member accessors or the value functions. The context they share carries the
 * settings, the current path, the nesting depth and the error handling.
 */
#include "data/serialization/JsonContract.h"

#include "data/serialization/JsonSerializationContext.h"
#include "data/serialization/JsonSerializationException.h"
#include "data/serialization/JsonValueIO.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

namespace Vesk::Serialization
{
namespace
{
const std::string TYPE_MEMBER = "$type";
const std::string VALUES_MEMBER = "$values";
} // namespace

bool ReplacesOnRead(const JsonMember& member, const JsonSerializationContext& context)
{
    // Either source is enough: the member's own flag or the setting for the whole serializer. A
    // member cannot opt out when the setting is Replace.
    return member.Replace || context.Settings().ObjectCreationHandling == ObjectCreationHandling::Replace;
}

template <class F> void JsonContract::Guarded(JsonSerializationContext& context, const char* action, F&& run) const
{
    // A value's own conversion may fail in any way: the failure becomes a serialization error at its path.
    try
    {
        run();
    }
    catch (const JsonSerializationException&)
    {
        // This error is already in the serializer's own form, so it passes unchanged. Without this
        // clause the handler below would catch it too and wrap it a second time.
        throw;
    }
    catch (const std::exception& exception)
    {
        context.Fail(std::string("Error ") + action + " value of type '" + _typeName + "': " + exception.what(),
                     std::current_exception());
    }
}

JsonContract::JsonContract(const std::type_info& type, std::string typeName)
    : _type(&type), _typeName(std::move(typeName))
{
}

const JsonMember* JsonContract::FindMember(std::string_view jsonName) const
{
    // Few members: comparing the names is cheaper than hashing the key.
    if (_members.size() <= 8)
    {
        for (const JsonMember& member : _members)
            if (member.Name == jsonName)
                return &member;
        // Former names get a second pass after all current names have failed. If member 0 was
        // formerly "size" and member 1 is now called "size", the lookup returns member 1, the same
        // answer the index gives for larger contracts.
        for (const JsonMember& member : _members)
            for (const std::string& former : member.FormerNames)
                if (former == jsonName)
                    return &member;
        return nullptr;
    }
    auto found = _byName.find(std::string(jsonName));
    return found == _byName.end() ? nullptr : &_members[found->second.Member];
}

// Records a name for lookup and settles clashes by kind. Two current names or two former names
// that are equal throw. A current name takes over an entry held by a former one, and a former name
// that meets a current one is dropped silently, so the order in which members are added does not
// change the winner.
void JsonContract::Index(const std::string& name, size_t memberIndex, bool isFormer)
{
    auto [entry, added] = _byName.try_emplace(name, NameEntry{memberIndex, isFormer});
    if (added)
        return;
    if (entry->second.IsFormer && !isFormer)
        entry->second = NameEntry{memberIndex, false}; // a current name wins over a former one
    else if (entry->second.IsFormer == isFormer)
        throw Engine::InvalidOperationException("The JSON description of '" + _typeName + "' uses the name '" + name +
                                                "' twice.");
}

void JsonContract::AddMember(JsonMember member)
{
    if (_kind != JsonContractKind::Object)
        throw Engine::InvalidOperationException("The JSON description of '" + _typeName +
                                                "' mixes members with a whole-value form.");
    // The position the member will have once it is appended. The index stores positions rather
    // than pointers because the vector may move its elements as it grows.
    const size_t index = _members.size();
    Index(member.Name, index, false);
    for (const std::string& former : member.FormerNames)
        Index(former, index, true);
    _members.push_back(std::move(member));
}

void JsonContract::SetItems(JsonMember member)
{
    // The items entry must be the sole member, since the array form reads and writes through the
    // first member. The check on the form also refuses a second call.
    if (!_members.empty() || _kind != JsonContractKind::Object)
        throw Engine::InvalidOperationException("The JSON description of '" + _typeName +
                                                "' gives its items after other members.");
    _kind = JsonContractKind::Array;
    _members.push_back(std::move(member));
}

void JsonContract::SetValueForm(ValueWriter writer, ValueReader reader)
{
    if (!_members.empty())
        throw Engine::InvalidOperationException("The JSON description of '" + _typeName +
                                                "' mixes members with a whole-value form.");
    _kind = JsonContractKind::Value;
    _valueWriter = writer;
    _valueReader = reader;
}

void JsonContract::Write(const void* object, JsonTreeSink sink, JsonSerializationContext& context,
                         const std::string* typeName) const
{
    WriteTo(object, sink, context, typeName);
}

void JsonContract::Write(const void* object, JsonTextSink& sink, JsonSerializationContext& context,
                         const std::string* typeName) const
{
    WriteTo(object, sink, context, typeName);
}

// Shared body of both Write overloads, so the tree and text outputs follow the same rules. A null
// type name means that no "$type" is written.
template <class Sink>
void JsonContract::WriteTo(const void* object, Sink& sink, JsonSerializationContext& context,
                           const std::string* typeName) const
{
    switch (_kind)
    {
    case JsonContractKind::Value:
    {
        Engine::Json value;
        // The value is built completely before anything reaches the sink, so a failing writer
        // leaves no half-written value there.
        Guarded(context, "writing", [&] { _valueWriter(object, value, context); });
        // Only an object can carry its type name; another form is written bare.
        if (typeName == nullptr || !value.is_object())
        {
            sink.Value(std::move(value));
            return;
        }
        sink.BeginObject();
        sink.Member(TYPE_MEMBER).String(*typeName);
        // The members are copied across one by one so that "$type" comes first in the output.
        for (auto member = value.begin(); member != value.end(); ++member)
            sink.Member(member.key()).Value(std::move(member.value()));
        sink.EndObject();
        return;
    }
    case JsonContractKind::Array:
    {
        const JsonMember& items = _members.front();
        if (typeName == nullptr)
        {
            items.Accessor->Write(items, object, sink, context);
            return;
        }
        // A bare list has no room for a type name, so it is wrapped: a list of 1 and 2 becomes
        // {"$type": "...", "$values": [1, 2]}. The wrapper counts as a nesting level of its own.
        Detail::ContainerScope depth(context);
        sink.BeginObject();
        sink.Member(TYPE_MEMBER).String(*typeName);
        {
            Detail::PathScope path(context, items.Name);
            auto&& values = sink.Member(VALUES_MEMBER);
            items.Accessor->Write(items, object, values, context);
        }
        sink.EndObject();
        return;
    }
    case JsonContractKind::Object:
    {
        Detail::ContainerScope depth(context);
        sink.BeginObject();
        if (typeName != nullptr)
            sink.Member(TYPE_MEMBER).String(*typeName);
        for (const JsonMember& member : _members)
        {
            // A member that cannot be written leaves no trace in the output, not even a null.
            if (!member.Accessor->CanWrite())
                continue;
            Detail::PathScope path(context, member.Name);
            auto&& child = sink.Member(member.Name);
            member.Accessor->Write(member, object, child, context);
        }
        sink.EndObject();
        return;
    }
    }
}

void JsonContract::Read(const Engine::Json& in, void* object, JsonSerializationContext& context) const
{
    switch (_kind)
    {
    case JsonContractKind::Value:
    {
        Guarded(context, "reading", [&] {
            if (in.is_object() && in.contains(TYPE_MEMBER))
            {
                // The reader function gets a copy without "$type", so it sees just the members its
                // writer produced. The input is const and stays as it was, and the copy is made
                // only when the name is present.
                Engine::Json withoutType = in;
                withoutType.erase(TYPE_MEMBER);
                _valueReader(withoutType, object, context);
            }
            else
                _valueReader(in, object, context);
        });
        return;
    }
    case JsonContractKind::Array:
    {
        const JsonMember& items = _members.front();
        items.Accessor->Read(items, in, object, context);
        return;
    }
    case JsonContractKind::Object:
        if (!in.is_object())
            Detail::ThrowShapeError(context, in, _typeName, "an object");
        ReadMembers(in, object, context);
        return;
    }
}

// Walks the JSON entries rather than the contract's members, so values are applied in the order
// the input iterates them, and a member absent from the input is left as it is in the object.
void JsonContract::ReadMembers(const Engine::Json& in, void* object, JsonSerializationContext& context) const
{
    Detail::ContainerScope depth(context);
    for (auto entry = in.begin(); entry != in.end(); ++entry)
    {
        const std::string& name = entry.key();
        if (name == TYPE_MEMBER)
            continue;
        // Opened outside the try block, so the path still names this entry when the catch clause
        // asks the error handlers.
        Detail::PathScope path(context, name);
        try
        {
            const JsonMember* member = FindMember(name);
            // An unknown name is reported to the context, while a known member that cannot be read
            // is skipped without a report.
            if (member == nullptr)
                context.MissingMember(name, _typeName);
            else if (member->Accessor->CanRead())
                member->Accessor->Read(*member, entry.value(), object, context);
        }
        catch (const std::exception&)
        {
            // A handled error gives up this one entry and the loop goes on with the next. The
            // object keeps whatever was read before the failure. An unhandled error is rethrown
            // with its original type and ends the read of this object.
            if (!context.HandleError(JsonValueRef::OfObject(*_type, object)))
                throw;
        }
    }
}

} // namespace Vesk::Serialization
