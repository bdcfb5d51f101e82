/*
 * Enters the sound components in the type registry under their full names, with their bases and
 * interfaces.
 */
#include "meta/sound/SoundTypes.h"

#include "meta/sound/ASoundOnButtonClick.h"
#include "meta/sound/VolumeController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterSoundTypes(Engine::TypeRegistry& types)
{
    // Abstract, so it gets no factory; it is registered for the classes below to name as their
    // base.
    types.Register<ASoundOnButtonClick>("Cogfront.ASoundOnButtonClick").Base<Engine::MonoBehaviour>();
    types.Register<MultipleSoundsOnButtonClick>("Cogfront.MultipleSoundsOnButtonClick")
        .Base<ASoundOnButtonClick>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<SoundOnButtonClick>("Cogfront.SoundOnButtonClick")
        .Base<ASoundOnButtonClick>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Its sound is a constant and it reads no fields, hence no field reader interface here.
    types.Register<UIClickButtonSound>("Cogfront.UIClickButtonSound").Base<ASoundOnButtonClick>().Factory();
    types.Register<VolumeController>("Cogfront.VolumeController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
