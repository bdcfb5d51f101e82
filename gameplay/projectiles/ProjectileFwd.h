#pragma once

namespace Cogfront
{

/// Projectiles: `AProjectile<>` is the base of every projectile, `AProjectile<TParams>` the base of one kind of
/// parameters.
template <class TParams = void> class AProjectile;

} // namespace Cogfront
