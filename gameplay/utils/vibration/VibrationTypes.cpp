/*
 * Makes the component types of this folder known to the registry under their qualified names, each
 * with its base type and a factory; VibrationsCheats is entered under ADeveloperTool, the others
 * directly under MonoBehaviour.
 */
#include "gameplay/utils/vibration/VibrationTypes.h"

#include "gameplay/utils/vibration/VibrateOnButtonClicked.h"
#include "gameplay/utils/vibration/VibrationsCheats.h"
#include "gameplay/utils/vibration/VibrationsController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterVibrationTypes(Engine::TypeRegistry& types)
{
    types.Register<VibrationsController>("Cogfront.VibrationsController").Base<Engine::MonoBehaviour>().Factory();
    types.Register<VibrateOnButtonClicked>("Cogfront.VibrateOnButtonClicked").Base<Engine::MonoBehaviour>().Factory();
    types.Register<VibrationsCheats>("Cogfront.VibrationsCheats").Base<ADeveloperTool>().Factory();
}

} // namespace Cogfront
