#include "data/variables/persistent/APersistentVariableSaveObjectDirty.h"

#include "core/logging/Debug.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/object/TypeName.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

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
