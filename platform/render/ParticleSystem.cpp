#include "platform/render/ParticleSystem.h"

#include <numeric>

#include "platform/scene/GameObject.h"

namespace Engine
{

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SetPlaying(bool playing, bool withChildren)
{
    _playing = playing;
    if (!withChildren)
        return;
    for (const Ptr<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true))
        system->_playing = playing;
}

void ParticleSystem::Play(bool withChildren) { SetPlaying(true, withChildren); }

void ParticleSystem::Stop(bool withChildren) { SetPlaying(false, withChildren); }

void ParticleSystem::Emit(int count) { Emit(ParticleEmitParams(), count); }

void ParticleSystem::Emit(const ParticleEmitParams& params, int count)
{
    if (count < 1)
        return;
    _emissions.push_back(Emission{params, count});
}

int ParticleSystem::emittedCount() const
{
    return std::accumulate(_emissions.begin(), _emissions.end(), 0,
                           [](int sum, const Emission& emission) { return sum + emission.count; });
}

} // namespace Engine
