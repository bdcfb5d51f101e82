/*
 * Changes a unit's level in memory and leaves the writing to the save tree: each setter stores the
 * value, then marks its node dirty for the end of the frame. The JSON descriptions bind the
 * private fields themselves.
 */
#include "gameplay/units/UnitInstance.h"

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"
#include "gameplay/units/UnitDefinitions.h"

namespace Cogfront
{

UnitInstance::UnitInstance(Engine::Ptr<AUnitDefinition> definition, int32_t level)
    : _level(level), _definition(std::move(definition))
{
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void UnitInstance::SetLevel(int32_t level)
{
    _level = level;
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void UnitInstance::DescribeJson(Vesk::Serialization::JsonDescription<UnitInstance>& json)
{
    json.Base<APersistentSaveNode>();
    // The strings are the keys in saved data, so renaming one would leave values stored under the
    // old key unread.
    json.Member("Level", &UnitInstance::_level);
    json.Member("Definition", &UnitInstance::_definition);
}

void UnitSaveData::SetLevel(int32_t level)
{
    _level = level;
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void UnitSaveData::DescribeJson(Vesk::Serialization::JsonDescription<UnitSaveData>& json)
{
    json.Base<APersistentSaveNode>();
    json.Member("Level", &UnitSaveData::_level);
}

} // namespace Cogfront
