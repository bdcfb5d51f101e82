#pragma once

#include <vector>

#include "meta/api/IVisualInfoBubbleDefinition.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

/// An authored bubble with its own look ("_Visual"). Handed around as an `InfoBubbleDefinition`: it is a bubble
/// definition by both of its bases.
class VisualInfoBubbleDefinition : public Vesk::InfoBubbles::InfoBubbleDefinition, public IVisualInfoBubbleDefinition
{
public:
    BundlePtr m_Visual;

    Engine::Ptr<Engine::Prefab> Template() const override { return InfoBubbleDefinition::Template(); }
    bool HideAfterTime() const override { return InfoBubbleDefinition::HideAfterTime(); }
    float ShowDuration() const override { return InfoBubbleDefinition::ShowDuration(); }
    /// Its own look, once.
    std::vector<BundlePtr> GetVisuals() const override { return {m_Visual}; }
    /// The base's fields and "_Visual".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

} // namespace Entities::InfoBubbles::VisualInfoBubble
