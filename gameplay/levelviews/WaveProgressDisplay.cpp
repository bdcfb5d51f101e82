/*
 * Draws the wave bar of a level: the current and last wave numbers, a slider and markers at chosen
 * waves. InitializeWaveMarkers rebuilds the markers and remembers their width; SetValues then uses
 * both to place the slider and switch the markers. It should therefore run after the markers are
 * built.
 */
#include "gameplay/levelviews/WaveProgressDisplay.h"

#include <string>

#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void WaveMarkerDisplay::SetActive(bool active)
{
    if (Engine::IsAlive(m_Toggle))
        m_Toggle->SetState(active, false);
}

void WaveProgressDisplay::SetSceneReferences(Engine::Ptr<Engine::Text> currentWaveText,
                                             Engine::Ptr<Engine::Text> maxWaveText,
                                             Engine::Ptr<Engine::Slider> currentWaveProgress,
                                             Engine::Ptr<Engine::Prefab> markerTemplate,
                                             Engine::Ptr<Engine::RectTransform> markerParent)
{
    m_CurrentWaveText = std::move(currentWaveText);
    m_MaxWaveText = std::move(maxWaveText);
    m_CurrentWaveProgress = std::move(currentWaveProgress);
    m_MarkerTemplate = std::move(markerTemplate);
    m_MarkerParent = std::move(markerParent);
}

// Maps the first wave to 0 and the last to 1: with 5 waves, index 2 gives 2 / 4 = 0.5. The result
// is not clamped, so index 5 gives 1.25.
float WaveProgressDisplay::Fraction(int32_t waveIndex, int32_t maxWave)
{
    if (maxWave > 1)
        return static_cast<float>(waveIndex) / static_cast<float>(maxWave - 1);
    // One wave has no span between a first and a last: empty before it, full once it is won.
    return waveIndex >= 1 ? 1.0f : 0.0f;
}

void WaveProgressDisplay::InitializeWaveMarkers(int32_t maxWave, const std::vector<int32_t>& waveMarkers)
{
    _waveMarkers.clear();
    if (!Engine::IsAlive(m_MarkerParent))
        return;
    // Runs backwards because each child is gone at once, which would shift the indices of those
    // after it.
    for (int child = m_MarkerParent->childCount() - 1; child >= 0; --child)
        Engine::DestroyImmediate(m_MarkerParent->GetChild(child)->gameObject());
    if (m_MarkerTemplate == nullptr)
        return;
    const float width = m_MarkerParent->rect().width();
    for (const int32_t wave : waveMarkers)
    {
        const auto marker = Engine::Instantiate(m_MarkerTemplate, m_MarkerParent);
        if (!Engine::IsAlive(marker))
            continue;
        const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(marker->transform());
        if (rect != nullptr)
        {
            // Measured on the first marker and kept for later ones and later calls.
            if (!_markerWidth)
                _markerWidth = rect->rect().width();
            const float markerWidth = *_markerWidth;
            // Keeps the whole marker inside the bar. With a width of 400, markers of 40 and a
            // fraction of 0.5, the centre is 0.5 * 360 + 20 = 200. A single wave counts as two
            // here, so markers 0 and 1 land at the two ends.
            rect->SetAnchoredPosition(
                {Fraction(wave, maxWave > 1 ? maxWave : 2) * (width - markerWidth) + markerWidth * 0.5f, 0.0f});
        }
        _waveMarkers.emplace_back(wave, marker->GetComponent<WaveMarkerDisplay>());
    }
}

void WaveProgressDisplay::SetValues(int32_t currentWaveIndex, int32_t maxWave)
{
    if (Engine::IsAlive(m_CurrentWaveText))
        m_CurrentWaveText->SetText(std::to_string(currentWaveIndex + 1));
    if (Engine::IsAlive(m_MaxWaveText))
        m_MaxWaveText->SetText(std::to_string(maxWave));
    float value = Fraction(currentWaveIndex, maxWave);
    bool marked = false;
    for (const auto& [wave, marker] : _waveMarkers)
        marked = marked || wave == currentWaveIndex;
    // On a marked wave the fill stops at the marker's left edge: with the same numbers, 0.5 * (1 -
    // 40 / 400) = 0.45, or 180 of 400. The width test avoids a division by zero before layout.
    if (marked && _markerWidth)
        if (const auto own = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
            own != nullptr && own->rect().width() > 0.0f)
            value *= 1.0f - *_markerWidth / own->rect().width();
    if (Engine::IsAlive(m_CurrentWaveProgress))
        m_CurrentWaveProgress->SetValue(value);
    // Only waves already passed are lit; the marker of the current wave stays off. An entry may
    // hold no display component, hence the test.
    for (const auto& [wave, marker] : _waveMarkers)
        if (Engine::IsAlive(marker))
            marker->SetActive(wave < currentWaveIndex);
}

} // namespace Cogfront
