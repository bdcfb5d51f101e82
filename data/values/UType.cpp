/*
 * Keeps a type reference in two forms: the text in m_ClassRef, which is what gets stored, and the
 * resolved _type with its _fullName. SetType derives the text from the type, while the two readers
 * set the text and let OnAfterDeserialize derive the type. Any new code that changes m_ClassRef
 * has to resolve again, or the two forms disagree.
 */
#include "data/values/UType.h"

#include <algorithm>
#include <functional>

#include "core/logging/Debug.h"
#include "data/values/ValueJson.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::DataStructures
{
namespace
{
constexpr const char* MEMBER = "_ClassRef";

// The type part of a class reference: the text before the first comma outside brackets, trimmed.
std::string_view TypePart(std::string_view classRef)
{
    // Commas inside brackets belong to generic arguments, so only one at depth 0 ends the name:
    // "A[[B, C]], D" gives "A[[B, C]]".
    int depth = 0;
    size_t end = classRef.size();
    for (size_t i = 0; i < classRef.size(); ++i)
    {
        const char c = classRef[i];
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        else if (c == ',' && depth == 0)
        {
            end = i;
            break;
        }
    }
    std::string_view name = classRef.substr(0, end);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    return name;
}

// Only a full or former name counts: simple and C++ names would let a reference drift to another type.
const Engine::TypeInfo* Resolve(std::string_view classRef, const Engine::TypeRegistry& registry)
{
    const std::string_view name = TypePart(classRef);
    if (name.empty())
        return nullptr;
    const Engine::TypeInfo* type = registry.Find(name);
    if (type == nullptr)
        return nullptr;
    // A hit from Find is not enough, because the entry must carry exactly this text as its full
    // name or one of its former names.
    const bool named = type->FullName == name ||
                       std::find(type->FormerNames.begin(), type->FormerNames.end(), name) != type->FormerNames.end();
    return named ? type : nullptr;
}
} // namespace

UType::UType(std::type_index type) : UType(type, Engine::TypeRegistry::Global()) {}

UType::UType(std::type_index type, const Engine::TypeRegistry& registry) { SetType(type, registry); }

void UType::SetType(std::optional<std::type_index> type) { SetType(type, Engine::TypeRegistry::Global()); }

void UType::SetType(std::optional<std::type_index> type, const Engine::TypeRegistry& registry)
{
    _type = type;
    // A type unknown to the registry is still kept in _type, but its text is empty, so it turns
    // into no type once written to JSON and read back.
    const Engine::TypeInfo* info = type ? registry.Find(*type) : nullptr;
    _fullName = info != nullptr ? info->FullName : std::string();
    m_ClassRef = GetClassRef(type, registry);
}

std::string UType::GetClassRef(std::optional<std::type_index> type, const Engine::TypeRegistry& registry)
{
    const Engine::TypeInfo* info = type ? registry.Find(*type) : nullptr;
    if (info == nullptr || info->FullName.empty())
        return {};
    const Engine::ModuleInfo* module = registry.ModuleOf(*info);
    if (module == nullptr)
        return info->FullName;
    // The module's full name is preferred, with its short name used when that is empty. TypePart
    // later drops everything from this comma on, so the module does not take part in resolving.
    return info->FullName + ", " + (module->FullName.empty() ? module->Name : module->FullName);
}

void UType::OnAfterDeserialize(const Engine::TypeRegistry& registry)
{
    // The old result is cleared first, so neither early return can leave a type that belongs to an
    // earlier reference.
    _type.reset();
    _fullName.clear();
    if (m_ClassRef.empty())
        return;
    const Engine::TypeInfo* info = Resolve(m_ClassRef, registry);
    if (info == nullptr)
    {
        // m_ClassRef is left as it is, so writing the value again preserves a reference that could
        // not be resolved.
        VDEBUG_LOG_WARNING(Core::LogHeader::For<UType>() + "'" + m_ClassRef +
                           "' was referenced but class type was not found.");
        return;
    }
    _type = info->Type;
    // For a reference made under a former name this is the current full name, while m_ClassRef
    // keeps the old text.
    _fullName = info->FullName;
}

void UType::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    std::string classRef;
    if (context.Read(fields, MEMBER, classRef))
        m_ClassRef = std::move(classRef);
    // Runs even when the field was not read, so the type is resolved against this context's
    // registry either way.
    OnAfterDeserialize(context.Types());
}

std::string UType::ToString() const { return _type && !_fullName.empty() ? _fullName : "(None)"; }

int32_t UType::GetHashCode() const
{
    if (!_type)
        return 0;
    const auto hash = static_cast<uint64_t>(std::hash<std::type_index>{}(*_type));
    // Folds the upper half into the lower: 0x0000000100000003 gives 3 ^ 1 = 2. Widening to 64 bits
    // first keeps the shift by 32 defined where size_t has 32 bits. The standard lets type hashes
    // differ between runs, so the result should not be stored.
    return static_cast<int32_t>(static_cast<uint32_t>(hash) ^ static_cast<uint32_t>(hash >> 32));
}

void to_json(Engine::Json& json, const UType& value)
{
    json = Engine::Json::object();
    json[MEMBER] = value.ClassRef();
}

void from_json(const Engine::Json& json, UType& value)
{
    ValueJson::RequireObject(json, "UType");
    if (const auto member = json.find(MEMBER); member != json.end())
    {
        // The kind is checked before anything is assigned, so this throw leaves the value
        // unchanged.
        if (!member->is_null() && !member->is_string())
            throw Engine::JsonException(std::string("UType member '_ClassRef' must be a string, but is ") +
                                        member->type_name() + ".");
        value.m_ClassRef = member->is_null() ? std::string() : member->get<std::string>();
    }
    value.OnAfterDeserialize(Engine::TypeRegistry::Global());
}

} // namespace Vesk::DataStructures
