#pragma once

// The described JSON form of one class: its members in order (with former names, replace-or-append and converters),
// or the one collection that stands for the whole value, or a value type with its own JSON conversion.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "data/serialization/JsonWriteSink.h"
#include "platform/json/JsonFwd.h"

namespace Vesk::Serialization
{

class JsonConverter;
class JsonMemberAccessor;
class JsonSerializationContext;

/// One described member.
struct JsonMember
{
    /// The name written and read.
    std::string Name;
    /// Names of older texts: read, never written. Whichever of the names comes later in a text wins.
    std::vector<std::string> FormerNames;
    /// On populate: a collection is cleared (an object made anew) before reading, instead of appended to (populated).
    bool Replace = false;
    /// The member's own converter, used instead of the serializer's list; may be null.
    std::shared_ptr<const JsonConverter> Converter;
    /// Reads and writes the member's value on an owner object.
    std::shared_ptr<const JsonMemberAccessor> Accessor;
};

/// True when reading `member` replaces what the value holds instead of populating it: the member says replace, or the
/// call's settings replace every collection and nested object.
bool ReplacesOnRead(const JsonMember& member, const JsonSerializationContext& context);

/// Type-erased access to one member of an owner object of the contract's exact type.
class JsonMemberAccessor
{
public:
    virtual ~JsonMemberAccessor() = default;
    /// Writes the member of `owner` into a JSON tree.
    virtual void Write(const JsonMember& member, const void* owner, JsonTreeSink sink,
                       JsonSerializationContext& context) const = 0;
    /// Writes the member of `owner` as text.
    virtual void Write(const JsonMember& member, const void* owner, JsonTextSink& sink,
                       JsonSerializationContext& context) const = 0;
    /// Reads `in` into the member of `owner`.
    virtual void Read(const JsonMember& member, const Engine::Json& in, void* owner,
                      JsonSerializationContext& context) const = 0;
    /// False for a member that is only read (a setter without getter): it is never written.
    virtual bool CanWrite() const { return true; }
    /// False for a member that is only written (a getter without setter): a text's value is skipped.
    virtual bool CanRead() const { return true; }
};

/// How a contract's values look in JSON.
enum class JsonContractKind
{
    /// A JSON object of the described members.
    Object,
    /// A JSON array: one described collection member stands for the whole value.
    Array,
    /// The type's own conversion (`to_json` / `from_json`).
    Value,
};

/// The JSON form of one type, built once from its description and then only read.
class JsonContract
{
public:
    /// Writes a value-kind object (pointing at the exact type) into out.
    using ValueWriter = void (*)(const void* object, Engine::Json& out, JsonSerializationContext& context);
    /// Reads in into a value-kind object.
    using ValueReader = void (*)(const Engine::Json& in, void* object, JsonSerializationContext& context);

    /// An empty object contract of `type`.
    JsonContract(const std::type_info& type, std::string typeName);
    JsonContract(JsonContract&&) = default;
    JsonContract& operator=(JsonContract&&) = default;

    /// The described type.
    const std::type_info& Type() const { return *_type; }
    /// The type's readable name, as messages print it.
    const std::string& TypeName() const { return _typeName; }
    /// Object, array or value form.
    JsonContractKind Kind() const { return _kind; }
    /// The members in writing order: those of described bases first.
    const std::vector<JsonMember>& Members() const { return _members; }
    /// The member a JSON name belongs to (a current name before a former one), or null.
    const JsonMember* FindMember(std::string_view jsonName) const;

    /// Writes the object at `object` (of exactly this type) into `out`, with "$type" first when `typeName` is given.
    void Write(const void* object, Engine::Json& out, JsonSerializationContext& context,
               const std::string* typeName = nullptr) const
    {
        Write(object, JsonTreeSink(out), context, typeName);
    }
    /// Write into a JSON tree sink.
    void Write(const void* object, JsonTreeSink sink, JsonSerializationContext& context,
               const std::string* typeName = nullptr) const;
    /// Write as text.
    void Write(const void* object, JsonTextSink& sink, JsonSerializationContext& context,
               const std::string* typeName = nullptr) const;
    /// Populates the object at `object` from `in`: members absent from `in` keep their values.
    void Read(const Engine::Json& in, void* object, JsonSerializationContext& context) const;

    /// Adds a member at the end; a name already taken (current or former) is an error.
    void AddMember(JsonMember member);
    /// Makes this an array contract whose one member is the collection written for the whole value.
    void SetItems(JsonMember member);
    /// Makes this a value contract with the type's own conversion.
    void SetValueForm(ValueWriter writer, ValueReader reader);

private:
    template <class F> void Guarded(JsonSerializationContext& context, const char* action, F&& run) const;
    template <class Sink>
    void WriteTo(const void* object, Sink& sink, JsonSerializationContext& context, const std::string* typeName) const;
    void Index(const std::string& name, size_t memberIndex, bool isFormer);
    void ReadMembers(const Engine::Json& in, void* object, JsonSerializationContext& context) const;

    const std::type_info* _type;
    std::string _typeName;
    JsonContractKind _kind = JsonContractKind::Object;
    std::vector<JsonMember> _members;
    struct NameEntry
    {
        size_t Member;
        bool IsFormer;
    };
    std::unordered_map<std::string, NameEntry> _byName;
    ValueWriter _valueWriter = nullptr;
    ValueReader _valueReader = nullptr;
};

} // namespace Vesk::Serialization
