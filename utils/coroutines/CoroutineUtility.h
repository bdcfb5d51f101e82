#pragma once

#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Utils::CoroutineUtils::CoroutineUtility
{

/// Starts `routine` on the component's routine runner and answers its handle, which EnhancedStopCoroutine takes
/// to stop it later. None, with an error logged, for a missing or destroyed component (and as StartCoroutine
/// answers for an inactive one).
Engine::Ptr<Engine::Coroutine> EnhancedStartCoroutine(const Engine::Ptr<Engine::MonoBehaviour>& component,
                                                      Engine::IEnumerator routine);

/// Stops a routine the component started; nothing for a missing routine or component.
void EnhancedStopCoroutine(const Engine::Ptr<Engine::MonoBehaviour>& component,
                           const Engine::Ptr<Engine::Coroutine>& routine);

} // namespace Vesk::Utils::CoroutineUtils::CoroutineUtility
