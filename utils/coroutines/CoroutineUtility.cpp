/*
 * Starts and stops coroutines on a component, checking the pointers before they are dereferenced.
 */
#include "utils/coroutines/CoroutineUtility.h"

#include <utility>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::Utils::CoroutineUtils::CoroutineUtility
{

Engine::Ptr<Engine::Coroutine> EnhancedStartCoroutine(const Engine::Ptr<Engine::MonoBehaviour>& component,
                                                      Engine::IEnumerator routine)
{
    // IsAlive also turns down a destroyed component that the pointer still refers to.
    if (!Engine::IsAlive(component))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Make("CoroutineUtility") + "No component to run the routine on");
        return nullptr;
    }
    return component->StartCoroutine(std::move(routine));
}

void EnhancedStopCoroutine(const Engine::Ptr<Engine::MonoBehaviour>& component,
                           const Engine::Ptr<Engine::Coroutine>& routine)
{
    // Only null is filtered here, without a log entry; a destroyed component that is still
    // referenced gets the call.
    if (routine == nullptr || component == nullptr)
        return;
    component->StopCoroutine(routine);
}

} // namespace Vesk::Utils::CoroutineUtils::CoroutineUtility
