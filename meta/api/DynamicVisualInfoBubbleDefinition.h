/*
 * Combines a base bubble definition with extra visual bundles: the list of looks is put together
 * once in the constructor, while template and timing are asked from the base at each call.
 */
#pragma once

#include <utility>
#include <vector>

#include "meta/api/IVisualInfoBubbleDefinition.h"
#include "platform/object/Object.h"
#include "presentation/infobubbles/InfoBubbleDefinition.h"

namespace Entities::InfoBubbles::VisualInfoBubble
{

/// A bubble made per tap: the timing and template of an authored definition, with the given looks followed by the
/// definition's own.
class DynamicVisualInfoBubbleDefinition : public Engine::Object, public IVisualInfoBubbleDefinition
{
public:
    DynamicVisualInfoBubbleDefinition(Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> baseDefinition,
                                      std::vector<BundlePtr> visuals)
        : _baseDefinition(std::move(baseDefinition)), _visuals(std::move(visuals))
    {
        // The cast gives null for a missing definition or one without visuals, and the given looks
        // then stand alone. GetVisuals returns its own list, so moving from it leaves the
        // definition intact. Given A over a definition with B and C, the result is A, B, C.
        if (const auto* visual = dynamic_cast<const IVisualInfoBubbleDefinition*>(_baseDefinition.get()))
            for (BundlePtr& bundle : visual->GetVisuals())
                _visuals.push_back(std::move(bundle));
    }

    Engine::Ptr<Engine::Prefab> Template() const override
    {
        return _baseDefinition ? _baseDefinition->Template() : nullptr;
    }
    bool HideAfterTime() const override { return _baseDefinition && _baseDefinition->HideAfterTime(); }
    float ShowDuration() const override { return _baseDefinition ? _baseDefinition->ShowDuration() : 0.0f; }
    std::vector<BundlePtr> GetVisuals() const override { return _visuals; }

private:
    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> _baseDefinition;
    std::vector<BundlePtr> _visuals;
};

} // namespace Entities::InfoBubbles::VisualInfoBubble
