#pragma once

#include <vector>

#include "data/gradients/Gradient1DPreset.h"
#include "ui/widgets/progress/AProgressDisplay.h"

namespace Engine
{
class Graphic;
class SpriteRenderer;
} // namespace Engine

namespace Vesk::CustomUI
{

/// Colours UI graphics and sprite renderers with the preset gradient's colour at the progress.
class GradientProgressDisplay : public AProgressDisplay
{
public:
    const Engine::Ptr<DataStructures::Gradients::Gradient1DPreset>& Preset() const { return m_Preset; }
    /// Takes the gradient and shows the last progress with it.
    void SetGradient(Engine::Ptr<DataStructures::Gradients::Gradient1DPreset> gradient);

    std::vector<Engine::Ptr<Engine::Graphic>>& Graphics() { return m_Graphics; }
    std::vector<Engine::Ptr<Engine::SpriteRenderer>>& SpriteRenderers() { return m_SpriteRenderers; }

    /// Reads "_Preset", a reference to a gradient preset asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void ApplyProgress(float progress) override;

private:
    Engine::Ptr<DataStructures::Gradients::Gradient1DPreset> m_Preset;
    std::vector<Engine::Ptr<Engine::Graphic>> m_Graphics;
    std::vector<Engine::Ptr<Engine::SpriteRenderer>> m_SpriteRenderers;
    float _currentProgress = 0.0f;
};

} // namespace Vesk::CustomUI
