/*
 * Makes AudioSource known to the type registry by name, with its base and a factory.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/reflection/TypeBuilder.h"

namespace Engine
{

void RegisterAudioTypes(TypeRegistry& registry)
{
    registry.Register<AudioSource>("Engine.AudioSource").Base<Behaviour>().Factory();
}

} // namespace Engine
