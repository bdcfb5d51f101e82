#include "platform/reflection/MemberLookup.h"

namespace Engine
{

FoundMember FindInstanceMember(const TypeRegistry& types, Object& object, std::string_view name)
{
    const std::type_index dynamicType = typeid(object);
    void* mostDerived = dynamic_cast<void*>(&object);
    for (const TypeInfo* type = types.Find(dynamicType); type != nullptr;)
    {
        const MemberInfo* member = type->FindMember(name);
        if (member != nullptr && !member->IsStatic)
        {
            void* target = types.Upcast(mostDerived, dynamicType, type->Type);
            return target != nullptr ? FoundMember{member, target} : FoundMember{};
        }
        const std::optional<std::type_index> base = type->BaseType();
        type = base ? types.Find(*base) : nullptr;
    }
    return {};
}

} // namespace Engine
