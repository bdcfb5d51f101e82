/*
 * Holds one shot's target, damage and modifiers, and hands out copies that can be aimed
 * separately.
 */
#include "gameplay/projectiles/GuidedProjectile.h"

#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleInterfaces.h"

namespace Cogfront
{

GuidedProjectile::GuidedProjectile(Engine::Ptr<ITargetable> target, float baseDamage)
    : m_BaseDamage(baseDamage), _target(std::move(target))
{
}

GuidedProjectile::GuidedProjectile(Engine::Ptr<ITargetable> target, float baseDamage,
                                   const std::vector<Engine::Ptr<AHitModifier>>& hitModifiers)
    : m_BaseDamage(baseDamage), m_HitModifiers(hitModifiers), _target(std::move(target))
{
}

GuidedProjectile::~GuidedProjectile() = default;

// The copy gets its own list, but the modifier objects in it are shared with the source. Calling
// `SetTarget` on the copy leaves the source's target alone, while a change inside a modifier shows
// in both.
Engine::Ptr<IProjectileParams> GuidedProjectile::GetCopy() const
{
    return Engine::MakeObject<GuidedProjectile>(_target, m_BaseDamage, m_HitModifiers);
}

void GuidedProjectile::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_BaseDamage", m_BaseDamage);
    context.ReadPolymorphicList(fields, "_HitModifiers", m_HitModifiers);
}

} // namespace Cogfront
