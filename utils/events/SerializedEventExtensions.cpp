/*
 * Builds a one-line text of an event's editor-set listeners by walking them by index and joining
 * target and method names.
 */
#include "utils/events/SerializedEventExtensions.h"

namespace Vesk::Utils::SerializedEventExtensions
{

std::string GetSummary(const Engine::SerializedEvent& serializedEvent)
{
    std::string summary;
    const int count = serializedEvent.GetPersistentEventCount();
    for (int index = 0; index < count; ++index)
    {
        if (index > 0)
            summary += ", ";
        const Engine::Ptr<Engine::Object> target = serializedEvent.GetPersistentTarget(index);
        // Each entry brings its own leading space, so two spaces follow a comma: " Door: Open,
        // Lamp: SwitchOn".
        summary += ' ';
        summary += target != nullptr ? target->Name() : std::string("no target");
        summary += ": ";
        summary += serializedEvent.GetPersistentMethodName(index);
    }
    return summary;
}

} // namespace Vesk::Utils::SerializedEventExtensions
