/*
 * Adds the draw frequency to the fields that a record reads, once the base has read its preset.
 */
#include "rewards/generators/RollTableRecord.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::Generators
{

void RollTableRecord::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    GeneratorRecord::ReadFields(fields, context);
    context.ReadNonNegative(fields, "_Frequency", m_Frequency);
}

} // namespace Vesk::Rewards::Generators
