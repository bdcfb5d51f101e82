#pragma once

#include "data/gradients/GradientMultiKey1D.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::DataStructures::Gradients
{

/// An authored gradient shared by gradient progress displays.
class Gradient1DPreset : public Engine::ScriptableObject
{
public:
    /// Holds a default gradient (green to red).
    Gradient1DPreset();

    /// The gradient; none when the asset stores none.
    const Engine::Ptr<GradientMultiKey1D>& Gradient() const { return m_Gradient; }
    /// Replaces the gradient.
    void SetGradient(Engine::Ptr<GradientMultiKey1D> gradient) { m_Gradient = std::move(gradient); }

    /// Reads "_Gradient", an inline polymorphic value {"$type": ..., "_Keys": [...]}.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<GradientMultiKey1D> m_Gradient;
};

} // namespace Vesk::DataStructures::Gradients
