/*
 * Orders records by their start index and loads that index on top of the base record's fields.
 */
#include "rewards/generators/ARangeIndexBundleRecord.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::Generators
{

int32_t ARangeIndexBundleRecord::CompareTo(const ARangeIndexBundleRecord* other) const
{
    if (other == this)
        return 0;
    if (other == nullptr)
        return 1;
    // Compares instead of subtracting, because the difference of two far-apart indices can
    // overflow int32_t and flip the sign.
    return m_Index < other->m_Index ? -1 : (m_Index > other->m_Index ? 1 : 0);
}

void ARangeIndexBundleRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    GeneratorRecord::ReadFields(fields, context);
    context.Read(fields, "_Index", m_Index);
}

} // namespace Vesk::Rewards::Generators
