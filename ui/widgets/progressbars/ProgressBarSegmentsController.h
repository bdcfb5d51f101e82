#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CustomUI
{

/// The segment marks of a bar: as many shown as asked for, made from a template when too few exist; the others
/// are hidden, never destroyed.
class ProgressBarSegmentsController : public Engine::MonoBehaviour
{
public:
    /// Shows the first `numSegments` segments (creating the missing ones under this object) and hides the rest. A
    /// negative count is logged and shows none.
    void SetSegmentCount(int numSegments);

    std::vector<Engine::Ptr<Engine::GameObject>>& Segments() { return _segments; }
    const Engine::Ptr<Engine::GameObject>& SegmentTemplate() const { return _segmentTemplate; }
    void SetSegmentTemplate(Engine::Ptr<Engine::GameObject> segmentTemplate)
    {
        _segmentTemplate = std::move(segmentTemplate);
    }

private:
    std::vector<Engine::Ptr<Engine::GameObject>> _segments;
    Engine::Ptr<Engine::GameObject> _segmentTemplate;
};

} // namespace Vesk::CustomUI
