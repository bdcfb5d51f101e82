#include "platform/scene/MonoBehaviour.h"

#include "platform/diagnostics/Log.h"
#include "platform/runtime/CallbackGuard.h"
#include "platform/runtime/CoroutineRunner.h"
#include "platform/runtime/Runtime.h"

namespace Engine
{

MonoBehaviour::MonoBehaviour() = default;

MonoBehaviour::~MonoBehaviour()
{
    Runtime* runtime = Runtime::Current();
    if (runtime != nullptr)
        runtime->UnregisterBehaviour(*this);
    StopAllCoroutines();
}

Ptr<Coroutine> MonoBehaviour::StartCoroutine(IEnumerator routine)
{
    GameObject* owner = gameObjectRaw();
    if (!IsAlive() || owner == nullptr || !owner->activeInHierarchy())
    {
        ENGINE_LOGF_ERROR("Coroutine couldn't be started because the game object '{}' is inactive!", Name());
        return nullptr;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr)
    {
        ENGINE_LOG_ERROR("Coroutine couldn't be started: no Runtime is running");
        return nullptr;
    }
    return runtime->Coroutines().Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Ptr<Coroutine>& routine)
{
    if (!routine || routine->Owner() != this)
        return;
    if (Runtime* runtime = Runtime::Current())
        runtime->Coroutines().Stop(*routine);
}

void MonoBehaviour::StopAllCoroutines()
{
    Runtime* runtime = Runtime::Current();
    while (!_coroutines.empty())
    {
        Coroutine* routine = _coroutines.back();
        if (runtime != nullptr)
        {
            runtime->Coroutines().Stop(*routine);
        }
        else
        {
            // No runner any more: end the routine in place.
            _coroutines.pop_back();
            routine->_owner = nullptr;
            routine->_finished = true;
            if (!routine->_resuming)
                routine->_routine = IEnumerator();
        }
    }
}

void MonoBehaviour::EngineAwake()
{
    Detail::Guarded([this] { Awake(); });
}

void MonoBehaviour::EngineEnable()
{
    // Registered before OnEnable so an OnEnable that disables again unregisters cleanly.
    if (Runtime* runtime = Runtime::Current())
        runtime->RegisterBehaviour(*this);
    Detail::Guarded([this] { OnEnable(); });
}

void MonoBehaviour::EngineDisable()
{
    if (Runtime* runtime = Runtime::Current())
        runtime->UnregisterBehaviour(*this);
    Detail::Guarded([this] { OnDisable(); });
}

void MonoBehaviour::EngineOwnerDeactivated() { StopAllCoroutines(); }

void MonoBehaviour::EngineDestroy()
{
    StopAllCoroutines();
    Detail::Guarded([this] { OnDestroy(); });
    StopAllCoroutines();
}

} // namespace Engine
