/*
 * Starts a preset with a usable two-key gradient, which the asset's "_Gradient" value, read with
 * its concrete type, can then replace.
 */
#include "data/gradients/Gradient1DPreset.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::DataStructures::Gradients
{

Gradient1DPreset::Gradient1DPreset() : m_Gradient(Engine::MakeObject<GradientMultiKey1D>()) {}

void Gradient1DPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphic(fields, "_Gradient", m_Gradient);
}

} // namespace Vesk::DataStructures::Gradients
