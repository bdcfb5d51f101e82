#include "meta/api/MetaApiTypes.h"

#include "meta/api/SoundManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaApiTypes(Engine::TypeRegistry& types)
{
    types.Register<SoundManager>("Cogfront.SoundManager").Base<Engine::MonoBehaviour>().Factory();
}

} // namespace Cogfront
