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

    /// Strength x max(0, sum - MinValue): the last step of every evaluation and maximum.
    float Scaled(float sum) const { return _settings->Strength * std::max(0.0f, sum - _settings->MinValue); }

    Engine::Ptr<TSettings> _settings;
    Noise _noise;
};

} // namespace Vesk::NoiseGen
