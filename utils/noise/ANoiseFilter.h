#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "utils/noise/INoiseFilter.h"
#include "utils/noise/Noise.h"

namespace Vesk::NoiseGen
{

/// What the layered filters share: their settings (kept, not copied, so edits apply at once) and their own noise.
template <class TSettings> class ANoiseFilter : public Engine::Object, public INoiseFilter
{
protected:
    /// A filter over `settings` with a noise of `seed`; ArgumentNullException for missing settings.
    ANoiseFilter(Engine::Ptr<TSettings> settings, int32_t seed) : _settings(std::move(settings)), _noise(seed)
    {
        if (!_settings)
            throw Engine::ArgumentNullException("Value cannot be null.", "settings");
    }

    /// The sum of `octave(noise, amplitude)` over the layers, where the noise is taken at point x frequency + Center;
    /// the frequency starts at BaseRoughness and grows by Roughness, the amplitude starts at 1 and falls by
    /// Persistence.
    template <class Octave> float SumOctaves(Engine::Vector3 point, Octave octave) const
    {
        const TSettings& settings = *_settings;
        float sum = 0.0f;
        float frequency = settings.BaseRoughness;
        float amplitude = 1.0f;
        for (int32_t layer = 0; layer < settings.NumLayers; ++layer)
        {
            sum += octave(_noise.Evaluate(point * frequency + settings.Center), amplitude);
            frequency *= settings.Roughness;
            amplitude *= settings.Persistence;
        }
        return sum;
    }

    /// The sum of `octave(amplitude)` over the layers, with the amplitudes of SumOctaves.
    template <class Octave> float SumAmplitudes(Octave octave) const
    {
        float sum = 0.0f;
        float amplitude = 1.0f;
        for (int32_t layer = 0; layer < _settings->NumLayers; ++layer)
        {
            sum += octave(amplitude);
            amplitude *= _settings->Persistence;
        }
        return sum;
    }

    /// Strength x max(0, sum - MinValue): the last step of every evaluation and maximum.
    float Scaled(float sum) const { return _settings->Strength * std::max(0.0f, sum - _settings->MinValue); }

    Engine::Ptr<TSettings> _settings;
    Noise _noise;
};

} // namespace Vesk::NoiseGen
