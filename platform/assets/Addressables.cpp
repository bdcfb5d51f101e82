/*
 * Answers addressable loads out of the prefab registry and an asset database, and hands each
 * result to the caller through a task. Asset and instantiate calls queue a completion with `Later`
 * and look the key up only when its frame comes; scene loads start at once and are watched by the
 * frame scheduler until they are ready. The database, the delay and the scripted failures sit in
 * one static state that the calls share. An `AssetReference` keeps its own list of queued loads,
 * so that it can also run them ahead of their frame.
 */
#include "platform/assets/Addressables.h"

#include "platform/diagnostics/Log.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameScheduler.h"

#include <algorithm>

namespace Engine
{

namespace
{
struct AddressablesState
{
    AssetDatabase* database = nullptr;
    int delayFrames = 1;
    std::map<std::string, std::string> failures;
};

AddressablesState& State()
{
    static AddressablesState state;
    return state;
}
} // namespace

void Addressables::SetDatabase(AssetDatabase* database) { State().database = database; }

AssetDatabase& Addressables::Database()
{
    auto* database = State().database;
    return database != nullptr ? *database : AssetDatabase::Main();
}

// A delay of 0 or less becomes 1, so the due frame is always after the current one. Operations
// already queued keep the frame they were given.
void Addressables::SetCompletionDelayFrames(int frames) { State().delayFrames = std::max(frames, 1); }

void Addressables::FailKey(const std::string& key, const std::string& message) { State().failures[key] = message; }

void Addressables::ResetForTests() { State() = AddressablesState(); }

std::exception_ptr Addressables::ScriptedFailure(const std::string& key)
{
    auto& failures = State().failures;
    auto found = failures.find(key);
    if (found == failures.end())
        return nullptr;
    return std::make_exception_ptr(InvalidKeyException(found->second));
}

// The registry is asked first, so a template hides a database asset under the same key.
Ptr<Object> Addressables::FindNow(const std::string& key)
{
    if (key.empty() || ScriptedFailure(key))
        return nullptr;
    if (auto prefab = PrefabRegistry::Find(key))
        return prefab;
    return Database().Find(key);
}

void Addressables::Later(std::function<void()> complete, const std::function<void(std::exception_ptr)>& fail)
{
    IFrameScheduler* scheduler = CurrentFrameScheduler();
    // Without a scheduler nothing could run `complete` later, so `fail` runs inside the call and
    // the caller gets a task that has already failed.
    if (scheduler == nullptr)
    {
        fail(std::make_exception_ptr(InvalidOperationException("[Addressables] No frame loop runs")));
        return;
    }
    int dueFrame = scheduler->FrameCount() + State().delayFrames;
    scheduler->Schedule(
        FrameStage::Update, [scheduler, dueFrame] { return scheduler->FrameCount() >= dueFrame; }, std::move(complete));
}

Engine::Task<Ptr<GameObject>> Addressables::InstantiateAsync(const std::string& key, const Ptr<Transform>& parent,
                                                             bool instantiateInWorldSpace)
{
    (void)instantiateInWorldSpace; // the copy keeps the template's local placement either way
    TaskCompletionSource<Ptr<GameObject>> source;
    Weak<Transform> weakParent = parent;
    // Tells "no parent asked for" from "parent gone by now"; with the weak pointer alone, a
    // destroyed parent would make the copy a root object.
    bool hasParent = parent != nullptr;
    Later(
        [source, key, weakParent, hasParent]() mutable {
            try
            {
                auto prefab = Resolve<Prefab>(key);
                auto parentNow = weakParent.lock();
                if (hasParent && !IsAlive(parentNow))
                    throw InvalidOperationException("[Addressables] The parent of '" + key + "' was destroyed");
                auto instance = Instantiate(prefab, parentNow);
                if (!instance)
                    throw InvalidOperationException("[Addressables] The template under key '" + key +
                                                    "' could not be instantiated");
                source.TrySetResult(instance);
            }
            catch (...)
            {
                source.TrySetException(std::current_exception());
            }
        },
        [source](std::exception_ptr error) mutable { source.TrySetException(error); });
    return source.Task();
}

Engine::Task<SceneInstance> Addressables::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                         bool activateOnLoad, int priority)
{
    TaskCompletionSource<SceneInstance> source;
    // Checked before the load starts, so a scripted failure never loads a scene.
    if (auto failure = ScriptedFailure(key))
    {
        Later([source, failure]() mutable { source.TrySetException(failure); },
              [source](std::exception_ptr error) mutable { source.TrySetException(error); });
        return source.Task();
    }
    IFrameScheduler* scheduler = CurrentFrameScheduler();
    Ptr<AsyncOperation> operation = scheduler != nullptr ? SceneManager::LoadSceneAsync(key, mode) : nullptr;
    if (!operation)
    {
        // Without a scheduler no load was started either; `Later` then reports the missing frame
        // loop instead of this error.
        std::exception_ptr error =
            std::make_exception_ptr(InvalidKeyException("[Addressables] No scene is known under key '" + key + "'"));
        Later([source, error]() mutable { source.TrySetException(error); },
              [source](std::exception_ptr noLoop) mutable { source.TrySetException(noLoop); });
        return source.Task();
    }
    operation->SetPriority(priority);
    operation->SetAllowSceneActivation(activateOnLoad);
    // A load held back from activation does not get done by itself, so 0.9 counts as ready;
    // otherwise the caller would never receive the `SceneInstance` needed to activate it. The
    // completion delay is not applied here.
    scheduler->Schedule(
        FrameStage::Update,
        [operation, activateOnLoad] {
            return operation->isDone() || (!activateOnLoad && operation->progress() >= 0.9f);
        },
        [source, operation, key]() mutable {
            Scene scene = SceneManager::GetSceneByName(key);
            if (!scene.IsValid())
                scene = SceneManager::GetSceneByPath(key);
            source.TrySetResult(SceneInstance{scene, operation});
        });
    return source.Task();
}

Engine::Task<void> SceneInstance::ActivateAsync() const
{
    TaskCompletionSource<void> source;
    if (!Operation)
    {
        source.TrySetException(InvalidOperationException("[Addressables] The scene has no load operation"));
        return source.Task();
    }
    Operation->SetAllowSceneActivation(true);
    Operation->OnCompleted([source](AsyncOperation&) mutable { source.TrySetResult(); });
    return source.Task();
}

AssetReference::AssetReference() : _state(std::make_shared<State>()) {}

AssetReference::AssetReference(std::string guid) : _guid(std::move(guid)), _state(std::make_shared<State>()) {}

// Works from the key alone: the shared state, and so `Asset` and `IsDone`, stays as it was.
Engine::Task<Ptr<GameObject>> AssetReference::InstantiateAsync(const Ptr<Transform>& parent,
                                                               bool instantiateInWorldSpace) const
{
    return Addressables::InstantiateAsync(_guid, parent, instantiateInWorldSpace);
}

Ptr<Object> AssetReference::WaitForCompletion() const
{
    // The list is taken out first, because a completion resumes awaiters that may start another
    // load on this reference and so append to `Pending` during the loop. A load that already ran
    // on its frame returns at once through its `Ran` flag.
    std::vector<PendingLoad> pending = std::move(_state->Pending);
    _state->Pending.clear();
    for (PendingLoad& load : pending)
        load.Complete();
    return _state->Asset;
}

// Queued loads are not cancelled; one that succeeds later fills `Asset` again.
void AssetReference::ReleaseAsset() const
{
    _state->Asset = nullptr;
    _state->Started = false;
    _state->Done = false;
}

} // namespace Engine
