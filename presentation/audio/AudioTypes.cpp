/*
 * Registers the audio components and the transition preset by name, each with its base class and a
 * factory. Names fall under two prefixes, one for the players and sources and one for the
 * sound-group components.
 */
#include "presentation/audio/AudioTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/audio/EnhancedAudioSource.h"
#include "presentation/audio/PlaylistController.h"
#include "presentation/audio/SoundEffectPlayer.h"
#include "presentation/audio/TransitionParameters.h"
#include "presentation/audio/sounds/AnimatorTriggerSounds.h"
#include "presentation/audio/sounds/ButtonSound.h"

namespace Vesk::Audio
{

void RegisterAudioTypes(Engine::TypeRegistry& registry)
{
    // Shared by the four registrations that follow; the sound-group names have a different prefix
    // and are written out in full.
    const std::string root = "Vesk.Audio.";
    registry.Register<EnhancedAudioSource>(root + "EnhancedAudioSource").Base<Engine::MonoBehaviour>().Factory();
    registry.Register<SoundEffectPlayer>(root + "SoundEffectPlayer").Base<Engine::MonoBehaviour>().Factory();
    registry.Register<PlaylistController>(root + "PlaylistController").Base<Engine::MonoBehaviour>().Factory();
    // Based on ScriptableObject, unlike the components around it: it is a data object that is not
    // attached to a game object.
    registry.Register<TransitionParametersPreset>(root + "TransitionParametersPreset")
        .Base<Engine::ScriptableObject>()
        .Factory();
    // The sound-group components: their backend is absent, so they play nothing.
    registry.Register<Sounds::PlayGroupSound>("Vesk.Sounds.PlayGroupSound").Base<Engine::MonoBehaviour>().Factory();
    // Names PlayGroupSound as its base, which is registered just before it.
    registry.Register<Sounds::ButtonSound>("Vesk.Sounds.ButtonSound").Base<Sounds::PlayGroupSound>().Factory();
    registry.Register<Sounds::AnimatorTriggerSounds>("Vesk.Sounds.AnimatorTriggerSounds")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Vesk::Audio
