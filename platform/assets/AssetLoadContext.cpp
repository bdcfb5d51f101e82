/*
 * Turns the JSON fields of one asset into typed values, references to other assets and inline
 * objects made from "$type" names, and words the messages when a field is bad. Two stacks run
 * through the reads: `_scopes` gives the field path for messages and the holder whose lifetime
 * guards later clearing, and `_fieldSets` gathers the keys taken from each JSON object so that
 * leftovers can be warned about. Plain reads go from `Find`, which marks the key, to the
 * `ReadValue` overload for the type. Nested readers push onto both stacks, call back and pop, then
 * judge success by whether `_errorCount` grew. References and inline values end in `Remember`,
 * which stores how to reset the place they were read into.
 */
#include "platform/assets/AssetLoadContext.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/diagnostics/Log.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Engine
{

// Both integer kinds share one wording because the JSON library stores non-negative integers apart
// from negative ones, a difference that means nothing to whoever edits the file.
std::string AssetLoadContext::KindOf(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    default:
        return "an unsupported value";
    }
}

AssetLoadContext::AssetLoadContext(AssetDatabase& database, const TypeRegistry& types, std::string filePath,
                                   const Ptr<ScriptableObject>& asset)
    : _database(database), _types(types), _filePath(std::move(filePath)), _asset(asset)
{
    // The root scope has an empty prefix and no `Alive` test, and it stays for the context's whole
    // life, so `_scopes.back()` is valid in each reader. With a null `asset` its holder is already
    // expired, so clearers tied to it do nothing.
    _scopes.push_back({"", Weak<void>(asset), {}});
}

std::string AssetLoadContext::LineNote(std::string_view fieldPath)
{
    // In a text of one line every field is on line 1. Each look-up walks the text, so a file with a flood of errors
    // gets lines for the first ones only.
    if (_sourceText.find('\n') == std::string_view::npos || _lineLookups >= MAX_LINE_LOOKUPS)
        return {};
    // Counted before the search, so a look-up that finds nothing still uses up one of the 100.
    ++_lineLookups;
    const std::optional<TextPosition> position = FindFieldPosition(_sourceText, fieldPath);
    return position ? " (line " + std::to_string(position->Line) + ")" : std::string();
}

std::string AssetLoadContext::Located(std::string_view field, std::string_view message)
{
    // An empty `field` makes this the current scope's prefix. The same full path goes to the
    // message and to the line search, so the two name the same field.
    const std::string path = FieldPath(field);
    return fmt::format("[AssetDatabase] Asset '{}': field '{}' {}{}", _filePath, path, message, LineNote(path));
}

void AssetLoadContext::Error(std::string_view field, std::string_view message)
{
    // `ReadObject`, `ReadArray` and `CreatePolymorphic` compare this counter before and after
    // nested reads, so raising it also makes those enclosing readers answer false.
    ++_errorCount;
    ENGINE_LOG_ERROR(Located(field, message));
}

void AssetLoadContext::NonFatalError(std::string_view field, std::string_view message)
{
    // Kept apart from `_errorCount`: a dangling reference inside a nested object must not make
    // `ReadObject` or `ReadArray` answer false.
    ++_nonFatalErrorCount;
    ENGINE_LOG_ERROR(Located(field, message));
}

void AssetLoadContext::Warning(std::string_view field, std::string_view message)
{
    ENGINE_LOG_WARNING(Located(field, message));
}

void AssetLoadContext::MarkRead(const Json& fields, std::string_view key)
{
    // Sets are matched by the address of the JSON object, innermost first. When one object is open
    // twice, as when an array element is handed on to `ReadFieldsOf`, the inner set takes the
    // marks and the outer one stays empty, so its keys are not judged a second time. Callers must
    // pass the object itself, since a copy matches no set and the mark is dropped.
    for (auto set = _fieldSets.rbegin(); set != _fieldSets.rend(); ++set)
        if (set->Object == &fields)
        {
            // Looking up by view first avoids building a string for a key that is already marked.
            if (set->Read.find(key) == set->Read.end())
                set->Read.emplace(key);
            return;
        }
}

template <class F>
void AssetLoadContext::CheckedRead(const Json& object, bool always, std::initializer_list<std::string_view> consumed,
                                   F&& read)
{
    // `always` decides what an empty `Read` set means: for a field reader it means that the keys
    // are unknown, for a callback that it may have taken the JSON directly, so nothing is
    // reported.
    _fieldSets.push_back({&object, always, std::vector<std::string_view>(consumed), {}});
    try
    {
        read();
    }
    catch (...)
    {
        // Whatever the reader had not reached yet is not unknown.
        _fieldSets.pop_back();
        throw;
    }
    // Nested reads push and pop sets of their own, so the last entry is this read's again. It is
    // fetched anew through `back()` because those pushes may have moved the vector's storage.
    FieldSet set = std::move(_fieldSets.back());
    _fieldSets.pop_back();
    if (set.Always || !set.Read.empty())
        ReportUnknownFields(set);
}

void AssetLoadContext::ReportUnknownFields(const FieldSet& set)
{
    if (!set.Object->is_object())
        return;
    for (const auto& [key, value] : set.Object->items())
    {
        if (key == "$type" || key == "$ref" || set.Read.count(key) != 0 ||
            std::find(set.Consumed.begin(), set.Consumed.end(), key) != set.Consumed.end())
            continue;
        // `FieldPath` uses the current scope, so this must run before the caller pops the scope of
        // the object that was read.
        WarnUnknownField(FieldPath(key));
    }
}

void AssetLoadContext::WarnUnknownField(const std::string& field)
{
    // `emplace` answers false for a pair already in the database's set, which silences repeats
    // across loads. The line is looked up only for a warning that is really logged, so repeats do
    // not use up look-ups.
    if (_database._unknownFieldsWarned.emplace(_filePath, field).second)
        ENGINE_LOGF_WARNING("[AssetDatabase] Asset '{}': unknown field '{}' is ignored{}", _filePath, field,
                            LineNote(field));
}

void AssetLoadContext::CheckReferenceKeys(const Json& reference, std::string_view key)
{
    if (!reference.is_object())
        return;
    // With `key` "_Target" and an extra key "name", the warning names "_Target.name".
    for (const auto& [name, value] : reference.items())
        if (name != "$ref")
            WarnUnknownField(FieldPath(key) + "." + name);
}

void AssetLoadContext::ReadFieldsOf(IAssetFieldReader& reader, const Json& fields,
                                    std::initializer_list<std::string_view> consumed)
{
    // An object of its own holds the places read inside it: their clearers must not outlive it, even while the
    // asset lives on (a list of such objects may be replaced).
    Weak<void> own;
    // The reader interface need not derive from `Object`, so this casts across the concrete type.
    // `own` stays empty for a reader that is no `Object` or is not held by a shared pointer; its
    // fields are then read under the scope already in place.
    if (auto* object = dynamic_cast<Object*>(&reader))
        own = object->weak_from_this();
    if (own.expired())
    {
        CheckedRead(fields, true, consumed, [&] { reader.ReadFields(fields, *this); });
        return;
    }
    // The prefix is unchanged because the fields sit at the same path; only the holder becomes the
    // reader itself. The enclosing `Alive` test is carried over so that a guard set by
    // `ReadGuarded` still applies.
    _scopes.push_back({_scopes.back().Prefix, std::move(own), _scopes.back().Alive});
    try
    {
        CheckedRead(fields, true, consumed, [&] { reader.ReadFields(fields, *this); });
    }
    catch (...)
    {
        // Without this pop, a caller that catches the exception would go on with this reader's
        // holder as the current one.
        _scopes.pop_back();
        throw;
    }
    _scopes.pop_back();
}

// Joins the scope's prefix and `key`: "_Stats" and "_Speed" give "_Stats._Speed". If either is
// empty the other stands alone, with no dot.
std::string AssetLoadContext::FieldPath(std::string_view key) const
{
    const std::string& prefix = _scopes.back().Prefix;
    if (prefix.empty() || key.empty())
        return prefix.empty() ? std::string(key) : prefix;
    return prefix + "." + std::string(key);
}

void AssetLoadContext::TypeError(std::string_view key, std::string_view expected, const Json& found)
{
    Error(key, "must be " + std::string(expected) + ", found " + KindOf(found));
}

const Json* AssetLoadContext::Find(const Json& fields, std::string_view key)
{
    if (!fields.is_object())
        return nullptr;
    // Marked before the look-up, so a key holding null or a value of the wrong kind still counts
    // as known and gets no unknown-field warning on top.
    MarkRead(fields, key);
    auto found = fields.find(key);
    // Absent and null look the same to callers. Those that must tell them apart ask `Holds`
    // afterwards, as `ReadReference` does to clear a reference on an explicit null.
    if (found == fields.end() || found->is_null())
        return nullptr;
    return &*found;
}

bool AssetLoadContext::Holds(const Json& fields, std::string_view key)
{
    return fields.is_object() && fields.contains(key);
}

// `size` is set only when an array is returned; on a null answer it keeps the caller's value.
const Json* AssetLoadContext::FindArray(const Json& fields, std::string_view key, std::string_view expected,
                                        size_t& size)
{
    const Json* value = Find(fields, key);
    if (value == nullptr)
        return nullptr;
    if (!value->is_array())
    {
        TypeError(key, expected, *value);
        return nullptr;
    }
    size = value->size();
    return value;
}

// The header's templates see only the forward declaration of `Json`, so they reach elements
// through this function. `index` must be below the array's size, as the const `operator[]` does
// not check it.
const Json& AssetLoadContext::ElementOf(const Json& array, size_t index) { return array[index]; }

bool AssetLoadContext::IsNull(const Json& value) { return value.is_null(); }

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, bool& out)
{
    if (!value.is_boolean())
    {
        TypeError(key, "a bool", value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, int64_t& out)
{
    // Must come before the general integer test, which is also true for unsigned values:
    // 9223372036854775808 would pass there and wrap to a negative number. Here it is reported as
    // out of range, while 9223372036854775807 is accepted.
    if (value.is_number_unsigned())
    {
        auto raw = value.get<uint64_t>();
        if (raw > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        {
            Error(key, "is out of range");
            return false;
        }
        out = static_cast<int64_t>(raw);
        return true;
    }
    // A number written with a fraction is refused even when it is whole: 3.0 gives "must be an
    // integer, found a number".
    if (!value.is_number_integer())
    {
        TypeError(key, "an integer", value);
        return false;
    }
    out = value.get<int64_t>();
    return true;
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, int32_t& out)
{
    int64_t wide = 0;
    if (!ReadValue(value, key, wide))
        return false;
    // Reading through 64 bits first lets 2147483648 be reported as out of range instead of being
    // cut to a negative value.
    if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max())
    {
        Error(key, "is out of the 32-bit integer range");
        return false;
    }
    out = static_cast<int32_t>(wide);
    return true;
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, double& out)
{
    // Integers are accepted too, so 2 reads as 2.0.
    if (!value.is_number())
    {
        TypeError(key, "a number", value);
        return false;
    }
    out = value.get<double>();
    return true;
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, float& out)
{
    double wide = 0.0;
    if (!ReadValue(value, key, wide))
        return false;
    // Casting a finite double beyond the float range is undefined, so 1e39 is refused here.
    // Infinity and NaN have float counterparts and pass through.
    if (std::isfinite(wide) && std::fabs(wide) > static_cast<double>(std::numeric_limits<float>::max()))
    {
        Error(key, "is out of the float range");
        return false;
    }
    out = static_cast<float>(wide);
    return true;
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, std::string& out)
{
    if (!value.is_string())
    {
        TypeError(key, "a string", value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// Reads into a local `result` and copies it to `out` only when no component was bad, so a
// half-read vector never reaches the caller. A component that is absent or null stays as V's
// default constructor leaves it; the old value in `out` is not used for it.
template <class V>
bool AssetLoadContext::ReadComponents(const Json& value, std::string_view key, std::string_view expected,
                                      std::initializer_list<std::pair<const char*, float V::*>> components, V& out)
{
    if (!value.is_object())
    {
        TypeError(key, expected, value);
        return false;
    }
    V result;
    bool valid = true;
    std::string name(key);
    for (auto [component, member] : components)
        if (auto found = value.find(component); found != value.end() && !found->is_null())
            valid = ReadValue(*found, name + "." + component, result.*member) && valid;
    if (valid)
        out = result;
    return valid;
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, Vector2& out)
{
    return ReadComponents(value, key, "an object with x and y", {{"x", &Vector2::x}, {"y", &Vector2::y}}, out);
}

bool AssetLoadContext::ReadValue(const Json& value, std::string_view key, Vector3& out)
{
    return ReadComponents(value, key, "an object with x, y and z",
                          {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}, out);
}

// A false answer covers both an absent key and a bad value; only the second has logged an error.
// `ReadValue` resolves to the plain overload for T ahead of the header's template, which serves
// enumerations.
template <class T> bool AssetLoadContext::ReadField(const Json& fields, std::string_view key, T& out)
{
    const Json* value = Find(fields, key);
    return value != nullptr && ReadValue(*value, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, bool& out) { return ReadField(fields, key, out); }

bool AssetLoadContext::Read(const Json& fields, std::string_view key, int32_t& out)
{
    return ReadField(fields, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, int64_t& out)
{
    return ReadField(fields, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, float& out)
{
    return ReadField(fields, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, double& out)
{
    return ReadField(fields, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, std::string& out)
{
    return ReadField(fields, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, Vector2& out)
{
    return ReadField(fields, key, out);
}

bool AssetLoadContext::Read(const Json& fields, std::string_view key, Vector3& out)
{
    return ReadField(fields, key, out);
}

template <class T> bool AssetLoadContext::ReadAtLeastZero(const Json& fields, std::string_view key, T& out)
{
    // Read into a copy so that `out` keeps its value when the number turns out to be negative.
    T value = out;
    if (!Read(fields, key, value))
        return false;
    if (value < T{})
    {
        // `Find` cannot answer null here, since `Read` has just succeeded on the same key. The
        // message prints the JSON as written, not the converted number.
        Error(key, "must be 0 or more, found " + Find(fields, key)->dump());
        return false;
    }
    out = value;
    return true;
}

bool AssetLoadContext::ReadNonNegative(const Json& fields, std::string_view key, int32_t& out)
{
    return ReadAtLeastZero(fields, key, out);
}

bool AssetLoadContext::ReadNonNegative(const Json& fields, std::string_view key, float& out)
{
    return ReadAtLeastZero(fields, key, out);
}

bool AssetLoadContext::ReadNonNegative(const Json& fields, std::string_view key, double& out)
{
    return ReadAtLeastZero(fields, key, out);
}

// Looks the key up directly because `Find` hides a null. An absent key is no error and answers
// false, so the caller can go on to a normal read.
bool AssetLoadContext::RejectNull(const Json& fields, std::string_view key, std::string_view expected)
{
    if (!fields.is_object())
        return false;
    MarkRead(fields, key);
    const auto found = fields.find(key);
    if (found == fields.end() || !found->is_null())
        return false;
    TypeError(key, expected, *found);
    return true;
}

bool AssetLoadContext::ReadObject(const Json& fields, std::string_view key,
                                  const std::function<void(const Json& object)>& read)
{
    const Json* value = Find(fields, key);
    if (value == nullptr)
        return false;
    if (!value->is_object())
    {
        TypeError(key, "an object", *value);
        return false;
    }
    // Comparing counts, rather than asking `HasErrors`, keeps errors from fields read earlier from
    // failing this object. On a false answer, whatever `read` already stored stays stored.
    int errorsBefore = _errorCount;
    // A nested JSON object is not an owner of its own, so only the prefix grows; the holder and
    // its `Alive` test stay those of the enclosing scope.
    _scopes.push_back({FieldPath(key), _scopes.back().Holder, _scopes.back().Alive});
    CheckedRead(*value, false, {}, [&] { read(*value); });
    _scopes.pop_back();
    return _errorCount == errorsBefore;
}

bool AssetLoadContext::ReadArray(const Json& fields, std::string_view key,
                                 const std::function<void(const Json& element, int index)>& read)
{
    const Json* value = Find(fields, key);
    if (value == nullptr)
        return false;
    if (!value->is_array())
    {
        TypeError(key, "an array", *value);
        return false;
    }
    int errorsBefore = _errorCount;
    // The loop goes on after a bad element, so one load reports the errors of each element. Null
    // elements also reach `read`, which must handle them, and an empty array answers true without
    // calling it.
    for (size_t i = 0; i < value->size(); ++i)
    {
        // The path is built while the parent scope is still on top: "_Items" under the prefix
        // "_Stats" gives "_Stats._Items[2]" for the third element. Inside, an empty key names the
        // element itself.
        _scopes.push_back(
            {FieldPath(std::string(key) + "[" + std::to_string(i) + "]"), _scopes.back().Holder, _scopes.back().Alive});
        const Json& element = (*value)[i];
        CheckedRead(element, false, {}, [&] { read(element, static_cast<int>(i)); });
        _scopes.pop_back();
    }
    return _errorCount == errorsBefore;
}

void AssetLoadContext::ReadGuarded(std::function<bool()> alive, const std::function<void()>& read)
{
    // A copy, so that prefix and holder carry over and the enclosing scope's own test is left
    // intact.
    Scope scope = _scopes.back();
    // With nested guards both tests must hold, the outer one first: the inner test may look into
    // something that is gone once the outer place is. If only one test exists, it is used alone.
    if (scope.Alive && alive)
        alive = [outer = std::move(scope.Alive), inner = std::move(alive)] { return outer() && inner(); };
    if (alive)
        scope.Alive = std::move(alive);
    _scopes.push_back(std::move(scope));
    try
    {
        read();
    }
    catch (...)
    {
        _scopes.pop_back();
        throw;
    }
    _scopes.pop_back();
}

Ptr<ScriptableObject> AssetLoadContext::ResolveKey(const std::string& key) const { return _database.FindForLoad(key); }

void AssetLoadContext::RememberResolvedByHand(std::string_view key, const std::string& refKey,
                                              const Ptr<ScriptableObject>& target)
{
    // A key that resolved to nothing leaves no record, as there is no target that could fail
    // later. The empty clearer keeps the record usable without pointing at a place that may move.
    if (target)
        Remember(FieldPath(key), refKey, target, [] {});
}

AssetLoadContext::ReferenceResult AssetLoadContext::ResolveReferenceValue(const Json& value, std::string_view key,
                                                                          std::type_index expected,
                                                                          Ptr<ScriptableObject>& target,
                                                                          std::string& refKey, std::string_view outcome)
{
    // Reset first, so that no result leaves the caller with the target or key of an earlier call;
    // `ReferenceResult::Ok` with a null target then means JSON null.
    target = nullptr;
    refKey.clear();
    if (value.is_null())
        return ReferenceResult::Ok;
    if (!value.is_object())
    {
        TypeError(key, "a reference {\"$ref\": \"<guid or path>\"}", value);
        return ReferenceResult::Bad;
    }
    auto ref = value.find("$ref");
    if (ref == value.end() || !ref->is_string() || ref->get_ref<const std::string&>().empty())
    {
        Error(key, "must be a reference {\"$ref\": \"<guid or path>\"} with a non-empty key");
        return ReferenceResult::Bad;
    }
    // Done before the look-up, so extra keys are warned about even when the reference turns out to
    // be dangling.
    CheckReferenceKeys(value, key);
    refKey = ref->get<std::string>();
    target = _database.FindForLoad(refKey);
    if (!target)
    {
        NonFatalError(key, "refers to '" + refKey + "', which is no loaded asset (expected " + TypeName(expected) +
                               "); " + std::string(outcome));
        return ReferenceResult::Dangling;
    }
    return ReferenceResult::Ok;
}

bool AssetLoadContext::CheckReferenceType(std::string_view key, const std::string& refKey,
                                          const Ptr<ScriptableObject>& target, bool fits, const std::string& expected,
                                          std::string_view outcome)
{
    // A null target is answered without a message: it was either JSON null or already reported as
    // dangling by `ResolveReferenceValue`.
    if (fits || !target)
        return fits;
    // `typeid` on a reference to a polymorphic object gives its dynamic type, so the message names
    // the asset's real class.
    const ScriptableObject& asset = *target;
    NonFatalError(key, "refers to '" + refKey + "' of type " + TypeName(typeid(asset)) + ", expected " + expected +
                           "; " + std::string(outcome));
    return false;
}

void AssetLoadContext::Remember(std::string field, std::string refKey, Ptr<ScriptableObject> target,
                                std::function<void()> clear)
{
    // Only guarded scopes need wrapping. Holder and test are captured by value because the scope
    // itself is popped long before the clearer runs.
    if (const Scope& scope = _scopes.back(); scope.Alive)
        clear = [holder = scope.Holder, alive = scope.Alive, inner = std::move(clear)] {
            // The holder first: `alive` may look at a member of it.
            if (holder.lock() && alive())
                inner();
        };
    // The clearer is stored twice, with the asset for its unload and in the record for a target
    // that fails to load. It is copied here and may be moved only in the line after. Without an
    // asset, only the record keeps it.
    if (auto asset = _asset.lock())
        asset->_referenceClearers.push_back(clear);
    _references.push_back({std::move(field), std::move(refKey), std::move(target), std::move(clear)});
}

void* AssetLoadContext::ViewAs(const std::shared_ptr<void>& made, const TypeInfo& madeType,
                               std::type_index interfaceType) const
{
    // With several base classes the interface part may lie at another address than the object's
    // start, so the registry adjusts the pointer. The result owns nothing; callers pair it with
    // `made` to keep the object alive.
    return _types.Upcast(made.get(), madeType.Type, interfaceType);
}

// Checks run from cheap to costly, and each failure reports one error and stops, so no object is
// made for a type that does not fit. If reading the fields fails, `made` and `madeType` are
// already set, so callers must go by the returned bool and not by the pointers.
bool AssetLoadContext::CreatePolymorphic(const Json& value, std::string_view key, std::type_index interfaceType,
                                         std::shared_ptr<void>& made, const TypeInfo*& madeType)
{
    made = nullptr;
    madeType = nullptr;
    if (!value.is_object())
    {
        TypeError(key, "an object with \"$type\"", value);
        return false;
    }
    auto typeName = value.find("$type");
    if (typeName == value.end() || !typeName->is_string())
    {
        Error(key, "needs a \"$type\" string naming a registered type");
        return false;
    }
    std::string name = typeName->get<std::string>();
    const TypeInfo* type = nullptr;
    std::string reason;
    if (!_types.TryResolve(name, type, reason))
    {
        Error(key, "has unknown type '" + name + "': " + reason);
        return false;
    }
    // Tested before the object is made, because the callers cast the result of `ViewAs` to the
    // interface without a check of their own.
    if (!_types.IsAssignableFrom(interfaceType, type->Type))
    {
        Error(key, "has type '" + name + "', which is not assignable to " + TypeName(interfaceType));
        return false;
    }
    if (!type->HasDefaultConstructor())
    {
        Error(key, "has type '" + name + "', which cannot be made (abstract or without parameterless constructor)");
        return false;
    }
    try
    {
        made = _types.CreateInstance(*type);
    }
    catch (const std::exception& exception)
    {
        Error(key, "could not make type '" + name + "': " + DescribeException(exception));
        return false;
    }
    madeType = type;

    // `made` is an untyped pointer, on which `dynamic_cast` cannot work, so the registry has to
    // give a typed one first. If it gives none for the reader interface, the object is viewed as
    // `Object` and cast across from there. A type that is no reader either way is kept as
    // constructed, and its JSON fields are not looked at.
    IAssetFieldReader* reader =
        static_cast<IAssetFieldReader*>(_types.Upcast(made.get(), type->Type, typeid(IAssetFieldReader)));
    if (reader == nullptr)
        if (auto* object = static_cast<Object*>(_types.Upcast(made.get(), type->Type, typeid(Object))))
            reader = dynamic_cast<IAssetFieldReader*>(object);
    if (reader != nullptr)
    {
        int errorsBefore = _errorCount;
        // The new object holds the places read inside it, so clearers for its fields stop once it
        // is gone. The enclosing `Alive` test is not carried over, since this object's own
        // lifetime decides.
        _scopes.push_back({FieldPath(key), Weak<void>(made), {}});
        ReadFieldsOf(*reader, value);
        _scopes.pop_back();
        if (_errorCount != errorsBefore)
            return false;
    }
    return true;
}

} // namespace Engine
