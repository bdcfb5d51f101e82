/*
 * Keeps a growing list of segment objects and shows a prefix of it. A larger count first adds
 * copies of the template, then one pass switches each living entry on or off by its index.
 */
#include "ui/widgets/progressbars/ProgressBarSegmentsController.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/Prefab.h"

namespace Vesk::CustomUI
{

void ProgressBarSegmentsController::SetSegmentCount(int numSegments)
{
    if (numSegments < 0)
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<ProgressBarSegmentsController>() + "Negative segment count " +
                         std::to_string(numSegments) + " on " + Name() + ", showing none");
        numSegments = 0;
    }
    // The clamp above has to come first: a negative count cast to `size_t` would turn into a huge
    // one and the loop would go on creating segments.
    const auto wanted = static_cast<size_t>(numSegments);
    while (_segments.size() < wanted)
    {
        if (!Engine::IsAlive(_segmentTemplate))
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<ProgressBarSegmentsController>() + "No segment template on " +
                             Name() + ", showing " + std::to_string(_segments.size()) + " of " +
                             std::to_string(numSegments));
            // Leaves the loop but not the method, so the segments that already exist are still
            // shown or hidden below.
            break;
        }
        auto segment = Engine::Instantiate(_segmentTemplate, transform());
        // A template that cannot be copied is reported by Instantiate; no empty entries are kept.
        if (!segment)
            break;
        _segments.push_back(std::move(segment));
    }
    for (size_t i = 0; i < _segments.size(); ++i)
    {
        if (Engine::IsAlive(_segments[i]))
            _segments[i]->SetActive(i < wanted);
    }
}

} // namespace Vesk::CustomUI
