#include "ui/widgets/progress/GradientProgressDisplay.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace Vesk::CustomUI
{

void GradientProgressDisplay::SetGradient(Engine::Ptr<DataStructures::Gradients::Gradient1DPreset> gradient)
{
    m_Preset = std::move(gradient);
    // The stored value has been through the transforms already; running it through them again would show another
    // progress than the last one given.
    ApplyProgress(_currentProgress);
}

void GradientProgressDisplay::ApplyProgress(float progress)
{
    _currentProgress = progress;
    // A preset asset that stores no gradient shows nothing, like a missing preset.
    if (!Engine::IsAlive(m_Preset) || !m_Preset->Gradient())
        return;
    const Engine::Color color = m_Preset->Gradient()->Evaluate(progress);
    for (const auto& graphic : m_Graphics)
    {
        if (Engine::IsAlive(graphic))
            graphic->SetColor(color);
    }
    for (const auto& renderer : m_SpriteRenderers)
    {
        if (Engine::IsAlive(renderer))
            renderer->SetColor(color);
    }
}

void GradientProgressDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AProgressDisplay::ReadFields(fields, context);
    context.ReadReference(fields, "_Preset", m_Preset);
}

} // namespace Vesk::CustomUI
