#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/serialization/JsonErrorEventArgs.h"

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Serialization
{

class ISerializationBinder;
class JsonConverter;

/// Layout of the written text.
enum class Formatting
{
    /// Compact: no white space between tokens.
    None,
    /// Two spaces per level, one member or item per line.
    Indented,
};

/// When a "$type" member naming the object's class is written.
enum class TypeNameHandling
{
    /// Never; "$type" in the text is not read either.
    None,
    /// Only for a value whose class differs from the declared type of its member, list item or dictionary value.
    Auto,
};

/// What reading does with a JSON member that the target does not have.
enum class MissingMemberHandling
{
    /// Skips it.
    Ignore,
    /// Fails with "Could not find member ..." (or reports it, when the call gives a reporter, and skips it).
    Error,
};

/// What populating does with a collection or nested object that the value being read already holds.
enum class ObjectCreationHandling
{
    /// Populates it: a nested object keeps what the text does not name, a collection is appended to (unless its
    /// member says replace).
    Auto,
    /// Replaces it by one read anew from the text, as if every member said replace.
    Replace,
};

/// How much of a module name goes into type names written for types without a JSON type name.
enum class TypeNameAssemblyFormatHandling
{
    /// The type's full name and the module's short name.
    Simple,
    /// The type's full name and the module's full name as registered.
    Full,
};

/// The options of one serializer. Numbers: integers are written as integers, floating-point values as the shortest
/// text that reads back to the same value of their own type (a float 0.1f as 0.1, a whole 3.0 as 3.0), NaN and the
/// infinities as the strings "NaN", "Infinity" and "-Infinity", which are read back for floating-point members.
/// (A JSON tree dumped by nlohmann itself may show a few doubles with other, equally exact digits.)
struct JsonSerializerSettings
{
    /// Compact unless indented.
    Serialization::Formatting Formatting = Serialization::Formatting::None;
    /// When type names are written (and whether they are read).
    Serialization::TypeNameHandling TypeNameHandling = Serialization::TypeNameHandling::None;
    /// How module names appear in type names of types without a JSON type name.
    Serialization::TypeNameAssemblyFormatHandling TypeNameAssemblyFormatHandling =
        Serialization::TypeNameAssemblyFormatHandling::Simple;
    /// Unknown members in the text: ignored unless set to error.
    Serialization::MissingMemberHandling MissingMemberHandling = Serialization::MissingMemberHandling::Ignore;
    /// Collections and nested objects already held: populated unless set to replace.
    Serialization::ObjectCreationHandling ObjectCreationHandling = Serialization::ObjectCreationHandling::Auto;
    /// How deeply arrays and objects may nest, in the text read and in the values written.
    int MaxDepth = 64;
    /// Maps types to the names in "$type" and back; null means the default binder over `Types`.
    std::shared_ptr<ISerializationBinder> SerializationBinder;
    /// The registry that type names resolve through and that creates objects named by them; null means the global one.
    const Engine::TypeRegistry* Types = nullptr;
    /// Converters asked in order; the first that converts a type handles it.
    std::vector<std::shared_ptr<const JsonConverter>> Converters;
    /// Called in order for each failure while reading, at each object and list it passes through.
    std::vector<std::function<void(JsonErrorEventArgs&)>> Error;
};

} // namespace Vesk::Serialization
