#pragma once

#include <vector>

#include "gameplay/projectiles/IProjectileParams.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront
{

/// The parameters of a shot at one target: its damage and hit modifiers. Gear actions author one and copy it for
/// each shot.
class GuidedProjectile final : public Engine::Object, public IProjectileParams, public Engine::IAssetFieldReader
{
public:
    GuidedProjectile() = default;
    /// Without modifiers.
    GuidedProjectile(Engine::Ptr<ITargetable> target, float baseDamage);
    /// With a list of its own holding the same modifiers.
    GuidedProjectile(Engine::Ptr<ITargetable> target, float baseDamage,
                     const std::vector<Engine::Ptr<AHitModifier>>& hitModifiers);
    ~GuidedProjectile() override;

    float BaseDamage() const override { return m_BaseDamage; }
    const Engine::Ptr<ITargetable>& Target() const override { return _target; }
    void SetTarget(Engine::Ptr<ITargetable> target) override { _target = std::move(target); }
    const std::vector<Engine::Ptr<AHitModifier>>& HitModifiers() const override { return m_HitModifiers; }
    Engine::Ptr<IProjectileParams> GetCopy() const override;

    /// Reads "_BaseDamage" and "_HitModifiers" (inline).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    float m_BaseDamage = 0.0f;
    std::vector<Engine::Ptr<AHitModifier>> m_HitModifiers;
    Engine::Ptr<ITargetable> _target;
};

} // namespace Cogfront
