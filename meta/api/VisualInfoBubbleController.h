#pragma once

#include "meta/api/IVisualInfoBubbleDefinition.h"
#include "presentation/infobubbles/AInfoBubbleController.h"

namespace Vesk::VisualPresets
{
class VisualSwitcherBundle;
} // namespace Vesk::VisualPresets

namespace Entities::InfoBubbles::VisualInfoBubble
{

/// A bubble whose looks are the shown definition's bundles, a later one winning for the same visual.
class VisualInfoBubbleController : public Vesk::InfoBubbles::AInfoBubbleController<IVisualInfoBubbleDefinition>
{
public:
    Engine::Ptr<Vesk::VisualPresets::VisualSwitcherBundle> m_Visual;

protected:
    void SetDefinition(const Engine::Ptr<IVisualInfoBubbleDefinition>& definition) override;
};

} // namespace Entities::InfoBubbles::VisualInfoBubble
