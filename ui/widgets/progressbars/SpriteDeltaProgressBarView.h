/*
 * Declares a delta bar view that draws its two parts with sprite renderers. Each fill setter both
 * remembers the fill and sets the width, and the getters answer from the remembered value, not
 * from the renderer. The renderers and the maximum width have to be in place before a fill is set,
 * because changing them later does not redraw.
 */
#pragma once

#include "platform/assets/ScriptableObject.h"
#include "ui/widgets/progressbars/ABaseDeltaProgressBarView.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Vesk::CustomUI
{

/// Two fills drawn by sprite renderers by their drawn width: `MaxWidth` × fill, height unchanged.
class SpriteDeltaProgressBarView : public ABaseDeltaProgressBarView, public Engine::IAssetFieldReader
{
public:
    void SetMainFill(float fill) override;
    /// The fill last set.
    float GetMainFill() const override { return _currentMainFill; }
    void SetMainFillColor(Engine::Color color) override;
    void SetDeltaFill(float fill) override;
    // The delta fill last set, or 0 before the first call.
    float GetDeltaFill() const override { return _currentDeltaFill; }
    void SetDeltaFillColor(Engine::Color color) override;

    const Engine::Ptr<Engine::SpriteRenderer>& MainFillRenderer() const { return m_MainFillRenderer; }
    void SetMainFillRenderer(Engine::Ptr<Engine::SpriteRenderer> renderer) { m_MainFillRenderer = std::move(renderer); }
    const Engine::Ptr<Engine::SpriteRenderer>& DeltaFillRenderer() const { return m_DeltaFillRenderer; }
    void SetDeltaFillRenderer(Engine::Ptr<Engine::SpriteRenderer> renderer)
    {
        m_DeltaFillRenderer = std::move(renderer);
    }
    float MaxWidth() const { return m_MaxWidth; }
    // Takes effect at the next `SetMainFill` or `SetDeltaFill`; widths already drawn stay as they
    // are.
    void SetMaxWidth(float width) { m_MaxWidth = width; }

    /// The editor's check of a renderer's sprite; see `SpriteBasicProgressBarDisplay::ValidatePivot`.
    static bool ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer);

    /// Reads "_MaxWidth".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Engine::SpriteRenderer> m_MainFillRenderer;
    Engine::Ptr<Engine::SpriteRenderer> m_DeltaFillRenderer;
    // Shared by both fills, in the units of the renderer's size: with 4, a fill of 0.25 is drawn 1
    // wide.
    float m_MaxWidth = 1.0f;
    float _currentMainFill = 0.0f;
    float _currentDeltaFill = 0.0f;
};

} // namespace Vesk::CustomUI
