#pragma once

// Data-only stand-in of the engine's particle system: no particle is simulated; playing state and every emission
// are recorded, so that callers can be checked.

#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Engine
{

/// A value given as one constant or as a range between two (the engine's min-max curve without its curve modes).
struct MinMaxCurve
{
    /// The lower end of the range (equal to the upper for a constant).
    float constantMin = 0.0f;
    /// The upper end of the range, also the constant.
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    /// A constant.
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    /// A range.
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
    /// The constant (the upper end of a range).
    float constant() const { return constantMax; }
};

/// A colour given as one constant or as a range between two.
struct MinMaxGradient
{
    /// The lower colour (equal to the upper for a constant).
    Color colorMin{1.0f, 1.0f, 1.0f, 1.0f};
    /// The upper colour, also the constant.
    Color colorMax{1.0f, 1.0f, 1.0f, 1.0f};

    MinMaxGradient() = default;
    /// One constant colour.
    MinMaxGradient(Color constant) : colorMin(constant), colorMax(constant) {}
    /// The constant colour (the upper of a range).
    Color color() const { return colorMax; }
};

/// The particle system's main settings that callers read and write.
struct ParticleSystemMainModule
{
    /// Seconds of one cycle (default 5).
    float duration = 5.0f;
    /// Whether a cycle repeats (default true).
    bool loop = true;
    /// The colour particles start with (default white).
    MinMaxGradient startColor;
    /// Seconds particles live (default 5).
    MinMaxCurve startLifetime{5.0f};
};

/// Overrides for particles emitted by hand; what is not set comes from the system's settings.
struct ParticleEmitParams
{
    /// Where to emit (the system's shape decides when unset).
    std::optional<Vector3> position;
    /// The start colour (the main module's when unset).
    std::optional<Color32> startColor;
    /// Whether the shape module is applied on top of `position`.
    bool applyShapeToPosition = false;

    /// Back to nothing set.
    void Reset() { *this = ParticleEmitParams(); }
};

/// Plays particle effects. Headless it keeps its main settings, whether it plays, and a record of each emission.
class ParticleSystem final : public Component
{
public:
    /// One recorded call of `Emit`.
    struct Emission
    {
        /// The overrides given (none for a plain `Emit(count)`).
        ParticleEmitParams params;
        /// How many particles.
        int count = 0;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    /// The main settings.
    ParticleSystemMainModule& main() { return _main; }
    /// The main settings.
    const ParticleSystemMainModule& main() const { return _main; }

    /// Starts playing, with the particle systems below its object when `withChildren`.
    void Play(bool withChildren = true);
    /// Stops playing, with the particle systems below its object when `withChildren`.
    void Stop(bool withChildren = true);
    /// True between `Play` and `Stop`.
    bool isPlaying() const { return _playing; }

    /// Emits `count` particles now (counts below 1 emit nothing and are not recorded).
    void Emit(int count);
    /// Emits `count` particles with the given overrides.
    void Emit(const ParticleEmitParams& params, int count);

    /// Every emission so far, in order.
    const std::vector<Emission>& emissions() const { return _emissions; }
    /// Particles emitted so far.
    int emittedCount() const;
    /// Forgets the recorded emissions (the engine's clear of live particles).
    void Clear() { _emissions.clear(); }

private:
    void SetPlaying(bool playing, bool withChildren);

    ParticleSystemMainModule _main;
    bool _playing = false;
    std::vector<Emission> _emissions;
};

} // namespace Engine
