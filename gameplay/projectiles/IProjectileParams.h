#pragma once

#include <vector>

#include "platform/object/Object.h"

namespace Cogfront
{

class AHitModifier;
class ITargetable;

/// What a projectile carries to its target.
class IProjectileParams
{
public:
    virtual ~IProjectileParams() = default;
    virtual float BaseDamage() const = 0;
    virtual const Engine::Ptr<ITargetable>& Target() const = 0;
    virtual void SetTarget(Engine::Ptr<ITargetable> target) = 0;
    /// Applied to the hit in list order.
    virtual const std::vector<Engine::Ptr<AHitModifier>>& HitModifiers() const = 0;
    /// A new set of parameters with the same target, damage and modifiers.
    virtual Engine::Ptr<IProjectileParams> GetCopy() const = 0;
};

} // namespace Cogfront
