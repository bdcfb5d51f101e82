/*
 * Loads the hash from an asset's fields; the default parameter name is not read.
 */
#include "data/values/AnimatorParameter.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DataStructures
{

void AnimatorParameter::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "AnimatorHash", AnimatorHash);
}

} // namespace Vesk::DataStructures
