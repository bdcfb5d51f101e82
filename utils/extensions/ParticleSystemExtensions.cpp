#include "utils/extensions/ParticleSystemExtensions.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/text/NumericConversion.h"
#include "platform/text/Rounding.h"

namespace Vesk::ExtensionMethods::ParticleSystemExtensions
{

namespace
{

// How many particles should be out at progress `t` (0 to 1): one at the start, `count` at the end.
int EmittedAt(int count, double t)
{
    const double share = 1.0 + (static_cast<double>(count) - 1.0) * std::clamp(t, 0.0, 1.0);
    return Engine::SaturatingCast<int>(Engine::RoundToEven(share));
}

} // namespace

Engine::IEnumerator EmitParticlesOverTime(Engine::Ptr<Engine::ParticleSystem> particleSystem, int count, float duration)
{
    // Held weakly: the routine must not keep a destroyed system's record growing.
    const Engine::Weak<Engine::ParticleSystem> weakSystem = particleSystem;
    particleSystem.reset();
    int emitted = 0;
    double t = 0.0;
    while (true)
    {
        Engine::Ptr<Engine::ParticleSystem> system = weakSystem.lock();
        if (!Engine::IsAlive(system))
            co_return;
        const int target = EmittedAt(count, t);
        if (target > emitted)
            system->Emit(target - emitted);
        emitted = target;
        system.reset();

        co_yield nullptr;

        // A duration that is not positive would never reach the end: it ends on this frame instead.
        t = duration > 0.0f ? t + static_cast<double>(Engine::Time::deltaTime()) / static_cast<double>(duration) : 2.0;
        if (t > 1.0)
        {
            system = weakSystem.lock();
            if (Engine::IsAlive(system) && count - emitted > 0)
                system->Emit(count - emitted);
            co_return;
        }
    }
}

float GetDuration(const Engine::Ptr<Engine::ParticleSystem>& particleSystem)
{
    if (!Engine::IsAlive(particleSystem))
        return 0.0f;
    float longest = std::max(0.0f, particleSystem->main().startLifetime.constantMax);
    for (const Engine::Ptr<Engine::ParticleSystem>& system :
         particleSystem->GetComponentsInChildren<Engine::ParticleSystem>())
        longest = std::max(longest, system->main().startLifetime.constantMax);
    return longest;
}

} // namespace Vesk::ExtensionMethods::ParticleSystemExtensions
