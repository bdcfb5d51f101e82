/*
 * Runs a behaviour's engine callbacks and keeps the list of coroutines it owns. Starting and
 * stopping go through the current scene host, while the list itself changes in AttachCoroutine and
 * DetachCoroutine. A routine's _ownerSlot and its entry in _coroutines must agree, since detaching
 * finds the entry by that index. The virtual callbacks run inside Detail::Guarded.
 */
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
    // Needed even without a host: the routines are then ended in place and lose their _owner
    // pointer to this behaviour.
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
    // A routine owned by another behaviour is left running.
    if (!routine || routine->Owner() != this)
        return;
    if (Detail::ISceneHost* host = Detail::CurrentSceneHost())
        host->StopCoroutine(*routine);
}

void MonoBehaviour::StopAllCoroutines()
{
    Detail::ISceneHost* host = Detail::CurrentSceneHost();
    // Newest first; the last entry is never a hole.
    while (!_coroutines.empty())
    {
        // Read again on each pass because ending a routine shrinks the list. The loop finishes
        // only if host->StopCoroutine detaches the routine.
        Coroutine* routine = _coroutines.back();
        if (host != nullptr)
        {
            host->StopCoroutine(*routine);
        }
        else
        {
            // No runner any more: end the routine in place.
            DetachCoroutine(*routine);
            routine->_owner = nullptr;
            routine->_finished = true;
            // A resuming routine is still executing its body, so its frame must not be released
            // under it.
            if (!routine->_resuming)
                routine->_routine = IEnumerator();
        }
    }
}

void MonoBehaviour::AttachCoroutine(Coroutine& routine)
{
    routine._ownerSlot = static_cast<int>(_coroutines.size());
    _coroutines.push_back(&routine);
}

void MonoBehaviour::DetachCoroutine(Coroutine& routine)
{
    const auto slot = static_cast<size_t>(routine._ownerSlot);
    // Makes a second detach harmless: the slot is -1 by then, so the hole count stays right.
    if (routine._ownerSlot < 0 || slot >= _coroutines.size() || _coroutines[slot] != &routine)
        return;
    routine._ownerSlot = -1;
    _coroutines[slot] = nullptr;
    ++_coroutineHoles;
    while (!_coroutines.empty() && _coroutines.back() == nullptr)
    {
        _coroutines.pop_back();
        --_coroutineHoles;
    }
    // With 40 entries, 19 holes stay (38 < 40) and 20 trigger compaction. Below 16 holes the list
    // is never compacted.
    if (_coroutineHoles < 16 || _coroutineHoles * 2 < static_cast<int>(_coroutines.size()))
        return;
    size_t write = 0;
    for (Coroutine* kept : _coroutines)
    {
        if (kept == nullptr)
            continue;
        // Compaction keeps the start order, which StopAllCoroutines relies on, and every moved
        // routine must learn its new slot.
        kept->_ownerSlot = static_cast<int>(write);
        _coroutines[write++] = kept;
    }
    _coroutines.resize(write);
    _coroutineHoles = 0;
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

void MonoBehaviour::EngineTransformParentChanged()
{
    Detail::Guarded([this] { OnTransformParentChanged(); });
}

void MonoBehaviour::EngineTransformChildrenChanged()
{
    Detail::Guarded([this] { OnTransformChildrenChanged(); });
}

void MonoBehaviour::EngineRectTransformDimensionsChange()
{
    Detail::Guarded([this] { OnRectTransformDimensionsChange(); });
}

void MonoBehaviour::EngineDestroy()
{
    StopAllCoroutines();
    Detail::Guarded([this] { OnDestroy(); });
    // Ends routines that OnDestroy itself may have started.
    StopAllCoroutines();
}

} // namespace Engine
