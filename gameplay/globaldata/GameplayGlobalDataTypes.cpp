/*
 * Makes the two configuration classes known to the type registry under the names that asset files
 * give in "$type".
 */
#include "gameplay/globaldata/GameplayGlobalDataTypes.h"

#include "gameplay/globaldata/GameplayGlobalData.h"
#include "gameplay/globaldata/PowerScalingConfig.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterGameplayGlobalDataTypes(Engine::TypeRegistry& types)
{
    // The string must match the "$type" in the files, whatever the C++ class is called.
    types.Register<GameplayGlobalData>("Cogfront.GameplayGlobalData")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
    types.Register<PowerScalingConfig>("Cogfront.PowerScalingConfig")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Factory();
}

} // namespace Cogfront
