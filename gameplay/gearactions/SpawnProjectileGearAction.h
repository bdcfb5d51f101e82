#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/gearactions/APowerFactorGearAction.h"
#include "gameplay/gearactions/GearActionSupport.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Prefab;
class Transform;
} // namespace Engine

namespace Cogfront
{

class IProjectileParams;
class ITargetResolver;
class ITargetable;

/// Fires up to `ProjectileCount` projectiles of the player's side from the gear, one after another, at the enemies
/// its resolver picks; refuses (the gear retries) while there is no enemy to aim at.
class SpawnProjectileGearAction final : public APowerFactorGearAction
{
public:
    SpawnProjectileGearAction();
    ~SpawnProjectileGearAction() override;

    /// "_ProjectileCount".
    int32_t ProjectileCount = 1;
    /// "_AllowDuplicateTargets".
    bool AllowDuplicateTargets = false;
    /// "_ProjectileTimeSpread": seconds between two projectiles.
    float ProjectileTimeSpread = 0.2f;
    /// "_ProjectileTemplate".
    Engine::Ptr<Engine::Prefab> m_ProjectileTemplate;
    /// "_TargetResolver" (inline), shared by the copies.
    Engine::Ptr<ITargetResolver> m_TargetResolver;
    /// "_ProjectileParams" (inline): copied for each shot.
    Engine::Ptr<IProjectileParams> m_ProjectileParams;

    /// Up to `ProjectileCount` enemies of the running level, as the resolver picks them (each once unless duplicates
    /// are allowed).
    std::vector<Engine::Ptr<ITargetable>> GetTargets();
    /// False without targets; otherwise starts the firing and answers true.
    bool TryTrigger(ABaseGearController<>& controller) override;
    Engine::Ptr<AGearAction> GetCopy() const override;
    /// Reads the fields above (a count of 0 or more, a spread of 0 or more).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Task<> FireAll(std::vector<Engine::Ptr<ITargetable>> targets, Engine::Weak<Engine::Transform> gear,
                           Engine::CancellationToken token);

    GearDestroyedCancellation _gearDestroyed;
};

} // namespace Cogfront
