#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

#include "core/logging/Debug.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/object/MethodEntry.h"
#include "platform/object/TypeName.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{
namespace
{

using Engine::Detail::MethodEntry;

// The SetDirty of the class, as a call on an object being made as the class reaches it: the first call, from a
// constructor, finds it (null when that call was not one).
MethodEntry::AnyFunction OwnSetDirty(const APersistentVariableSaveObjectDirty* constructing = nullptr)
{
    static const MethodEntry::AnyFunction own =
        constructing != nullptr ? MethodEntry::Reached(constructing, &APersistentVariableSaveObjectDirty::SetDirty)
                                : nullptr;
    return own;
}

} // namespace

APersistentVariableSaveObjectDirty::APersistentVariableSaveObjectDirty() { OwnSetDirty(this); }

APersistentVariableSaveObjectDirty::APersistentVariableSaveObjectDirty(const Engine::Ptr<Container>& container)
    : _link(container)
{
    OwnSetDirty(this);
}

const Saving::Dirty::DirtyFlag* APersistentVariableSaveObjectDirty::RaiseOnlyDirtyFlag() const
{
    if (!MethodEntry::ReachesOwn(this, &APersistentVariableSaveObjectDirty::SetDirty, OwnSetDirty()))
        return nullptr;
    return _link.RaiseOnlyDirtyFlag();
}

int APersistentVariableSaveObjectDirty::PopReferenceCount()
{
    int count = 0;
    if (!PopLink(count))
        VDEBUG_LOG_ERROR("[" + Engine::TypeName(typeid(*this)) +
                         "].PopReferenceCount - popping when referenceCount == 0");
    return count;
}

void APersistentVariableSaveObjectDirty::DescribeJson(
    Serialization::JsonDescription<APersistentVariableSaveObjectDirty>& /*json*/)
{
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
