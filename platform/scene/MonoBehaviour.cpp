#include "platform/scene/MonoBehaviour.h"

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/diagnostics/Log.h"
#include "platform/scene/SceneHost.h"

namespace Engine
{

MonoBehaviour::MonoBehaviour() = default;

MonoBehaviour::~MonoBehaviour()
{
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    if (host != nullptr)
        host->UnregisterBehaviour(*this);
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
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    if (host == nullptr)
    {
        ENGINE_LOG_ERROR("Coroutine couldn't be started: no Runtime is running");
        return nullptr;
    }
    return host->StartCoroutine(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(const Ptr<Coroutine>& routine)
{
    if (!routine || routine->Owner() != this)
        return;
    if (Detail::ISceneHost* host = Detail::CurrentSceneHost())
        host->StopCoroutine(*routine);
}

void MonoBehaviour::StopAllCoroutines()
{
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    while (!_coroutines.empty())
    {
        Coroutine* routine = _coroutines.back();
        if (host != nullptr)
        {
            host->StopCoroutine(*routine);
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
    if (Detail::ISceneHost* host = Detail::CurrentSceneHost())
        host->RegisterBehaviour(*this);
    Detail::Guarded([this] { OnEnable(); });
}

void MonoBehaviour::EngineDisable()
{
    if (Detail::ISceneHost* host = Detail::CurrentSceneHost())
        host->UnregisterBehaviour(*this);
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
