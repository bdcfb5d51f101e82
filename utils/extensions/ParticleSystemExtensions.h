#pragma once

#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"

namespace Engine
{
class ParticleSystem;
}

namespace Vesk::ExtensionMethods::ParticleSystemExtensions
{

/// A routine that emits `count` particles in all (at least one): one at once, the rest spread evenly over
/// `duration` seconds of game time, the remainder on the frame that passes the end. A duration of 0 or less, or
/// not a number, emits the rest on the next frame. Ends early when the system is destroyed.
Engine::IEnumerator EmitParticlesOverTime(Engine::Ptr<Engine::ParticleSystem> particleSystem, int count,
                                          float duration);

/// The longest start lifetime (the upper end of its range) of the system and the active systems below it; 0 for
/// no system.
float GetDuration(const Engine::Ptr<Engine::ParticleSystem>& particleSystem);

} // namespace Vesk::ExtensionMethods::ParticleSystemExtensions
