#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Prefab;
class RectTransform;
class Slider;
class Text;
} // namespace Engine

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// One marked wave on the wave bar: on once its wave has been passed.
class WaveMarkerDisplay : public Engine::MonoBehaviour
{
public:
    /// "_Toggle".
    void SetToggle(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        m_Toggle = std::move(toggle);
    }
    void SetActive(bool active);

private:
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_Toggle;
};

/// The level's wave bar: the current and the last wave's numbers, the progress between them and a marker per
/// marked wave.
class WaveProgressDisplay : public Engine::MonoBehaviour
{
public:
    /// "_CurrentWaveText", "_MaxWaveText", "_CurrentWaveProgress", the marker template (its root a rectangle with a
    /// `WaveMarkerDisplay`) and "_MarkerParent".
    void SetSceneReferences(Engine::Ptr<Engine::Text> currentWaveText, Engine::Ptr<Engine::Text> maxWaveText,
                            Engine::Ptr<Engine::Slider> currentWaveProgress, Engine::Ptr<Engine::Prefab> markerTemplate,
                            Engine::Ptr<Engine::RectTransform> markerParent);

    /// New markers for `waveMarkers`, spread along the bar from the first wave to the last of `maxWave`.
    void InitializeWaveMarkers(int32_t maxWave, const std::vector<int32_t>& waveMarkers);
    /// The numbers, the bar and the passed markers for the wave `currentWaveIndex` of `maxWave`. A flow of one wave
    /// shows the bar empty before it and full after it.
    void SetValues(int32_t currentWaveIndex, int32_t maxWave);

    const std::vector<std::pair<int32_t, Engine::Ptr<WaveMarkerDisplay>>>& WaveMarkers() const { return _waveMarkers; }

private:
    float MarkerWidth();
    // The wave's place along the bar, 0 for the first and 1 for the last.
    static float Fraction(int32_t waveIndex, int32_t maxWave);

    Engine::Ptr<Engine::Text> m_CurrentWaveText;
    Engine::Ptr<Engine::Text> m_MaxWaveText;
    Engine::Ptr<Engine::Slider> m_CurrentWaveProgress;
    Engine::Ptr<Engine::Prefab> m_MarkerTemplate;
    Engine::Ptr<Engine::RectTransform> m_MarkerParent;
    std::vector<std::pair<int32_t, Engine::Ptr<WaveMarkerDisplay>>> _waveMarkers;
    std::optional<float> _markerWidth;
};

} // namespace Cogfront
