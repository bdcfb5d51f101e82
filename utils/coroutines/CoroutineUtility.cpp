#include "utils/coroutines/CoroutineUtility.h"

#include <utility>

#include "platform/diagnostics/Log.h"

namespace Vesk::Utils::CoroutineUtils::CoroutineUtility
{

Engine::Ptr<Engine::Coroutine> EnhancedStartCoroutine(const Engine::Ptr<Engine::MonoBehaviour>& component,
                                                      Engine::IEnumerator routine)
{
    if (!Engine::IsAlive(component))
    {
        ENGINE_LOG_ERROR("[CoroutineUtility] No component to run the routine on");
        return nullptr;
    }
    return component->StartCoroutine(std::move(routine));
}

void EnhancedStopCoroutine(const Engine::Ptr<Engine::MonoBehaviour>& component,
                           const Engine::Ptr<Engine::Coroutine>& routine)
{
    if (routine == nullptr || component == nullptr)
        return;
    component->StopCoroutine(routine);
}

} // namespace Vesk::Utils::CoroutineUtils::CoroutineUtility
