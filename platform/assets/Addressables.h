#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class AsyncOperation;
class GameObject;
class Transform;

/// A key the addressable store does not know, or an asset of another type than asked for.
ENGINE_DECLARE_EXCEPTION(InvalidKeyException, Exception)

/// A scene loaded through `Addressables::LoadSceneAsync`.
struct SceneInstance
{
    /// The loaded scene.
    Engine::Scene Scene;
    /// The engine's load operation (held at 0.9 until activated when loaded without activation).
    Ptr<AsyncOperation> Operation;
    /// Lets a scene loaded without activation finish; completes once it is active.
    Engine::Task<void> ActivateAsync() const;
};

/// Stand-in for the addressable asset store. A key names, in this order: a scripted failure, a template of the
/// `PrefabRegistry` by name, or an asset of the asset database (GUID, or path under its root); scene keys are
/// scene names or paths of the build list. Every operation completes on a later frame of the frame scheduler,
/// never inside the call; a failure completes its task with an `InvalidKeyException` (or the scripted exception).
/// Main thread only.
class Addressables
{
public:
    /// Loads the asset under `key` as a T (a `ScriptableObject` kind, or `Prefab` for templates).
    template <class T> static Engine::Task<Ptr<T>> LoadAssetAsync(const std::string& key);
    /// Instantiates the template under `key` (see `Instantiate`), under `parent` or as a root of the active scene.
    static Engine::Task<Ptr<GameObject>> InstantiateAsync(const std::string& key,
                                                          const Ptr<Transform>& parent = nullptr,
                                                          bool instantiateInWorldSpace = false);
    /// Loads the scene under `key`; with `activateOnLoad` false it stops at 0.9 until `SceneInstance::ActivateAsync`.
    static Engine::Task<SceneInstance> LoadSceneAsync(const std::string& key,
                                                      LoadSceneMode mode = LoadSceneMode::Single,
                                                      bool activateOnLoad = true, int priority = 100);

    /// The database keys resolve in (the main database unless set; null goes back to it).
    static void SetDatabase(AssetDatabase* database);
    /// The database keys resolve in.
    static AssetDatabase& Database();

    /// Test double: operations complete after this many frames (at least 1; default 1).
    static void SetCompletionDelayFrames(int frames);
    /// Test double: operations on `key` fail with an exception carrying `message`.
    static void FailKey(const std::string& key, const std::string& message);
    /// Test double: back to the defaults (no scripted failures, delay 1, main database).
    static void ResetForTests();

    /// The asset under `key` now, or null (no wait); scripted failures count as missing.
    static Ptr<Object> FindNow(const std::string& key);

private:
    friend class AssetReference;

    // Runs `complete` on a later frame; fails `fail` at once without a frame scheduler.
    static void Later(std::function<void()> complete, const std::function<void(std::exception_ptr)>& fail);
    // The scripted failure for `key`, or null.
    static std::exception_ptr ScriptedFailure(const std::string& key);
    // The asset under `key` as T, or an InvalidKeyException.
    template <class T> static Ptr<T> Resolve(const std::string& key);
};

/// A serialisable reference to an addressable asset by its GUID text (or any key). Copies share their loaded
/// asset.
class AssetReference
{
public:
    /// An empty reference.
    AssetReference();
    /// A reference to the asset under `guid`.
    explicit AssetReference(std::string guid);

    /// The GUID text (or key) the reference holds.
    const std::string& AssetGUID() const { return _guid; }
    /// The key loads use.
    const std::string& RuntimeKey() const { return _guid; }
    /// True when the key is not empty.
    bool RuntimeKeyIsValid() const { return !_guid.empty(); }
    /// The asset once `LoadAssetAsync` has completed, else null.
    Ptr<Object> Asset() const { return _state->Asset; }
    /// True once a load was started.
    bool IsValid() const { return _state->Started; }
    /// True once the started load has completed.
    bool IsDone() const { return _state->Done; }

    /// Loads the asset as T and keeps it as `Asset`; a second call while loaded answers the same asset.
    template <class T> Engine::Task<Ptr<T>> LoadAssetAsync() const;
    /// Waits synchronously for the loads started on this reference: each completes now, inside the call (its
    /// awaiters resume here), instead of on a later frame. Answers `Asset` afterwards: null when nothing was started
    /// or the load failed.
    Ptr<Object> WaitForCompletion() const;
    /// Instantiates the referenced template.
    Engine::Task<Ptr<GameObject>> InstantiateAsync(const Ptr<Transform>& parent = nullptr,
                                                   bool instantiateInWorldSpace = false) const;
    /// Forgets the loaded asset.
    void ReleaseAsset() const;

private:
    // One started load: completes it at most once, from its frame or from WaitForCompletion.
    struct PendingLoad
    {
        std::shared_ptr<bool> Ran;
        std::function<void()> Complete;
    };
    struct State
    {
        Ptr<Object> Asset;
        bool Started = false;
        bool Done = false;
        std::vector<PendingLoad> Pending;
    };
    std::string _guid;
    std::shared_ptr<State> _state;
};

// ---- templates ----

template <class T> Ptr<T> Addressables::Resolve(const std::string& key)
{
    if (auto failure = ScriptedFailure(key))
        std::rethrow_exception(failure);
    Ptr<Object> found = FindNow(key);
    if (!found)
        throw InvalidKeyException("[Addressables] No asset is known under key '" + key + "'");
    auto typed = std::dynamic_pointer_cast<T>(found);
    if (!typed)
        throw InvalidKeyException("[Addressables] The asset under key '" + key + "' is a " + TypeName(typeid(*found)) +
                                  ", not a " + TypeName<T>());
    return typed;
}

template <class T> Engine::Task<Ptr<T>> Addressables::LoadAssetAsync(const std::string& key)
{
    TaskCompletionSource<Ptr<T>> source;
    Later(
        [source, key]() mutable {
            try
            {
                source.TrySetResult(Resolve<T>(key));
            }
            catch (...)
            {
                source.TrySetException(std::current_exception());
            }
        },
        [source](std::exception_ptr error) mutable { source.TrySetException(error); });
    return source.Task();
}

template <class T> Engine::Task<Ptr<T>> AssetReference::LoadAssetAsync() const
{
    TaskCompletionSource<Ptr<T>> source;
    auto state = _state;
    state->Started = true;
    state->Done = false;
    std::erase_if(state->Pending, [](const PendingLoad& load) { return *load.Ran; });
    auto ran = std::make_shared<bool>(false);
    // The pending list holds the completion, so the completion holds the state only weakly.
    std::weak_ptr<State> weakState = state;
    std::function<void()> complete = [source, weakState, ran, key = _guid]() mutable {
        if (std::exchange(*ran, true))
            return;
        auto liveState = weakState.lock();
        if (liveState)
            liveState->Done = true;
        try
        {
            auto asset = Addressables::Resolve<T>(key);
            if (liveState)
                liveState->Asset = asset;
            source.TrySetResult(asset);
        }
        catch (...)
        {
            source.TrySetException(std::current_exception());
        }
    };
    state->Pending.push_back(PendingLoad{ran, complete});
    Addressables::Later(complete, [source, weakState, ran](std::exception_ptr error) mutable {
        if (std::exchange(*ran, true))
            return;
        if (auto liveState = weakState.lock())
            liveState->Done = true;
        source.TrySetException(error);
    });
    return source.Task();
}

} // namespace Engine
