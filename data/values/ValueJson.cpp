/*
 * Converts vectors and colours to and from JSON objects through tables that pair each key with a
 * member pointer, so one writer and one reader template serve all three types. The plain readers
 * report bad input by throwing JsonException. The asset-field readers wrap them and turn that
 * exception into an error on the load context.
 */
#include "data/values/ValueJson.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DataStructures::ValueJson
{
namespace
{
// Pairs of a JSON key and the float member it maps to.
template <class T> using Components = std::initializer_list<std::pair<const char*, float T::*>>;

template <class T> Engine::Json WriteComponents(const T& value, Components<T> components)
{
    Engine::Json json = Engine::Json::object();
    for (const auto& [name, member] : components)
        json[name] = value.*member;
    return json;
}

template <class T> T ReadComponents(const Engine::Json& json, std::string_view what, Components<T> components)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string(what) + " must be a JSON object, but is " + json.type_name() + ".");
    // Components missing from the object keep the value they get here, and keys outside the table
    // are ignored.
    T value{};
    for (const auto& [name, member] : components)
        ReadMember(json, name, value.*member, what);
    return value;
}

template <class T>
bool ReadAsset(const Engine::Json& fields, std::string_view key, T& out, Engine::AssetLoadContext& context,
               T (*read)(const Engine::Json&, std::string_view))
{
    if (!fields.is_object())
        return false;
    const auto member = fields.find(key);
    if (member == fields.end() || member->is_null())
        return false;
    // Marked before parsing, so a field with a malformed value still counts as read. An absent or
    // null field returns earlier and is not marked.
    context.MarkRead(fields, key);
    try
    {
        // The reader returns a whole new value, so when it throws, `out` has not been touched.
        out = read(*member, key);
        return true;
    }
    catch (const Engine::JsonException& error)
    {
        context.Error(key, error.Message());
        // The result is the same false as for an absent field; only the error recorded in the
        // context tells them apart.
        return false;
    }
}

// Copying an initializer_list does not copy its elements. The arrays behind these namespace-scope
// lists last as long as the lists do, which is why they can be passed by value.
const Components<Engine::Vector2> VECTOR2 = {{"x", &Engine::Vector2::x}, {"y", &Engine::Vector2::y}};
const Components<Engine::Vector4> VECTOR4 = {
    {"x", &Engine::Vector4::x}, {"y", &Engine::Vector4::y}, {"z", &Engine::Vector4::z}, {"w", &Engine::Vector4::w}};
const Components<Engine::Color> COLOR = {
    {"r", &Engine::Color::r}, {"g", &Engine::Color::g}, {"b", &Engine::Color::b}, {"a", &Engine::Color::a}};
} // namespace

void RequireObject(const Engine::Json& json, std::string_view typeName)
{
    if (!json.is_object())
        throw Engine::JsonException(std::string(typeName) + " expects a JSON object, but found " + json.type_name() +
                                    ".");
}

Engine::Json Write(const Engine::Vector2& value) { return WriteComponents(value, VECTOR2); }
Engine::Json Write(const Engine::Vector4& value) { return WriteComponents(value, VECTOR4); }
Engine::Json Write(const Engine::Color& value) { return WriteComponents(value, COLOR); }

Engine::Vector2 ReadVector2(const Engine::Json& json, std::string_view what)
{
    return ReadComponents(json, what, VECTOR2);
}

Engine::Vector4 ReadVector4(const Engine::Json& json, std::string_view what)
{
    return ReadComponents(json, what, VECTOR4);
}

Engine::Color ReadColor(const Engine::Json& json, std::string_view what) { return ReadComponents(json, what, COLOR); }

bool ReadAssetField(const Engine::Json& fields, std::string_view key, Engine::Vector4& out,
                    Engine::AssetLoadContext& context)
{
    return ReadAsset(fields, key, out, context, &ReadVector4);
}

bool ReadAssetField(const Engine::Json& fields, std::string_view key, Engine::Color& out,
                    Engine::AssetLoadContext& context)
{
    return ReadAsset(fields, key, out, context, &ReadColor);
}

} // namespace Vesk::DataStructures::ValueJson
