#pragma once

#include "platform/assets/ScriptableObject.h"
#include "ui/widgets/progressbars/ABasicProgressBarDisplay.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Vesk::CustomUI
{

/// Fills a sprite renderer by its drawn width: `MaxWidth` × fill, height unchanged.
class SpriteBasicProgressBarDisplay : public ABasicProgressBarDisplay, public Engine::IAssetFieldReader
{
public:
    const Engine::Ptr<Engine::SpriteRenderer>& FillSpriteRenderer() const { return m_FillSpriteRenderer; }
    void SetFillSpriteRenderer(Engine::Ptr<Engine::SpriteRenderer> renderer)
    {
        m_FillSpriteRenderer = std::move(renderer);
    }
    float MaxWidth() const { return m_MaxWidth; }
    void SetMaxWidth(float width) { m_MaxWidth = width; }

    void SetFill(float fill) override;
    void SetFillColor(Engine::Color color) override;

    /// The editor's check of the renderer's sprite: true when the renderer or its sprite is missing, or when the
    /// pivot is not at the left middle (0, 0.5), which a bar that grows by width needs.
    static bool ValidatePivot(const Engine::Ptr<Engine::SpriteRenderer>& spriteRenderer);

    /// Reads "_MaxWidth".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Engine::SpriteRenderer> m_FillSpriteRenderer;
    float m_MaxWidth = 1.0f;
};

} // namespace Vesk::CustomUI
