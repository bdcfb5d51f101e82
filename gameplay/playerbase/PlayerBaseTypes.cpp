/*
 * Enters the player's base and its two companion components in the type registry. Only
 * PlayerController is registered as an asset field reader; the companions get their references
 * through setters.
 */
#include "gameplay/playerbase/PlayerBaseTypes.h"

#include "gameplay/playerbase/PlayerController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterPlayerBaseTypes(Engine::TypeRegistry& types)
{
    types.Register<PlayerController>("Cogfront.PlayerController")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<PlayerLivesDisplay>("Cogfront.PlayerLivesDisplay").Base<Engine::MonoBehaviour>().Factory();
    types.Register<PlayerTakeDamageFeedback>("Cogfront.PlayerTakeDamageFeedback")
        .Base<Engine::MonoBehaviour>()
        .Factory();
}

} // namespace Cogfront
