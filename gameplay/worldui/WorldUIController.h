#pragma once

#include "core/services/AService.h"
#include "gameplay/battle/BattleInterfaces.h"
#include "platform/assets/AssetLoadContext.h"

namespace Engine
{
class Pool;
class Prefab;
class Transform;
} // namespace Engine

namespace Cogfront
{

class WorldUIComponent;
class WorldUIHealthBarDisplay;

/// Hands out pooled world-space UI pieces that follow a transform: here the units' health bars. It registers as a
/// service once the level position translator has.
class WorldUIController : public Vesk::Core::AService<WorldUIController>, public Engine::IAssetFieldReader
{
public:
    ~WorldUIController() override;

    Engine::Ptr<Engine::Prefab> m_HealthBarTemplate;
    /// The pool of the pieces; the first one on the object or below it unless set.
    Engine::Ptr<Engine::Pool> m_Pools;

    /// A health bar from the pool, following `transformToFollow` and showing `damageable` until it dies; null when
    /// none can be made.
    Engine::Ptr<WorldUIHealthBarDisplay>
    DisplayHealthBarDisplay(const Engine::Ptr<ITargetable>& damageable,
                            const Engine::Ptr<Engine::Transform>& transformToFollow, float scale);
    /// A piece of `prefab` from the pool under this object, following `transformToFollow`; it goes back to the pool
    /// when it asks to. Null when the pool or the template cannot make one.
    Engine::Ptr<WorldUIComponent> GetWorldUIComponent(const Engine::Ptr<Engine::Prefab>& prefab,
                                                      const Engine::Ptr<Engine::Transform>& transformToFollow,
                                                      float scale);

    /// Reads "_HealthBarTemplate" ({"$ref"}); the pool is a scene part.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

} // namespace Cogfront
