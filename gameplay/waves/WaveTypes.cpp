/*
 * Makes the controller known to the type registry as a MonoBehaviour and the three flow classes as
 * asset field readers, each with a factory. The registered names are plain strings, so renaming a
 * class does not change them.
 */
#include "gameplay/waves/WaveTypes.h"

#include "gameplay/waves/EnemyWaveController.h"
#include "gameplay/waves/LevelFlowDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterWaveTypes(Engine::TypeRegistry& types)
{
    types.Register<EnemyWaveController>("Cogfront.EnemyWaveController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<LevelFlowDefinition>("Cogfront.LevelFlowDefinition")
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<WavePreset>("Cogfront.WavePreset").Interface<Engine::IAssetFieldReader>().Factory();
    types.Register<EnemyDispersion>("Cogfront.EnemyDispersion").Interface<Engine::IAssetFieldReader>().Factory();
}

} // namespace Cogfront
