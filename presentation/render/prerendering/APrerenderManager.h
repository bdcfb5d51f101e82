/*
 * Keeps a map from visual id to shared render data and moves each entry through spawn, queue,
 * render, cache and release. GetTexture creates the entry and starts InstantiateAndRender, which
 * parks the instance under an inactive root, fits it and queues its id; RunRenderFrame takes ids
 * from the queue and RenderOne turns each into a texture and resolves the token. TryReleaseTexture
 * puts an unwanted id in the release queue, from which GetTexture can take it back until
 * ProcessReleaseQueue disposes of it. Awake has to run before the first request, and Update drives
 * later batches, releases and delayed despawns.
 */
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "core/services/AServiceManager.h"
#include "core/utilities/TextureUtils.h"
#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Stopwatch.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Task.h"
#include "presentation/render/prerendering/ObjectPrerenderDisabler.h"
#include "presentation/render/prerendering/PrerenderBounds.h"
#include "presentation/render/prerendering/PrerenderData.h"

namespace Vesk::Render::Prerendering
{

/// Renders object instances once into textures shared by every view that asks for the same visual. A concrete
/// manager names what describes a visual (`TObjectProvider`), the spawned component (`TInstance`) and its service
/// type, and spawns, despawns, fits and identifies. Renders run once per frame within `_FrameRenderBudget`
/// milliseconds (at least one per frame); released textures stay cached until more than `_ReleaseQueueSize`
/// releases are pending.
template <class TObjectProvider, class TInstance, class TService>
class APrerenderManager : public Vesk::Core::AServiceManager<TService>
{
public:
    /// Frames between a render and the despawn of its instance.
    static constexpr int kDespawnDelayFrames = 5;

    Engine::Ptr<Engine::Camera> m_RenderingCamera;
    // RenderOne destroys whatever is still parented here before it adds the next instance, so
    // nothing permanent may live under it.
    Engine::Ptr<Engine::Transform> m_TargetRoot;
    // One target shared by all renders; RenderOne converts it to a separate Texture2D before the
    // next render reuses it.
    Engine::Ptr<Engine::RenderTexture> m_RenderTexture;
    int m_ReleaseQueueSize = 10;
    float m_FrameRenderBudget = 10.0f;

    /// The token of the visual's texture (none for a missing provider); the first request spawns and renders.
    Engine::Ptr<Texture2DToken> GetTexture(const Engine::Ptr<TObjectProvider>& objectProvider,
                                           const Engine::Ptr<Engine::Object>& requester)
    {
        if (objectProvider == nullptr)
            return nullptr;
        const std::string id = GetUniqueVisualID(objectProvider);
        // A new request cancels a pending release, so the entry cannot be disposed of while
        // someone wants it.
        std::erase(_releaseQueue, id);
        const auto found = _currentTextureData.find(id);
        if (found != _currentTextureData.end() && found->second->State != PrerenderState::Disposed)
        {
            auto& data = *found->second;
            // Revival depends on how far the entry had come: a finished texture is reused, a
            // running spawn goes on, and a spawned but unrendered instance is queued again because
            // TryReleaseTexture took its id out of the render queue.
            if (data.State == PrerenderState::Releasing)
            {
                if (data.Texture != nullptr)
                    data.State = PrerenderState::Ready;
                else if (data.Instance == nullptr)
                    data.State = PrerenderState::Instancing;
                else
                {
                    data.State = PrerenderState::RenderQueued;
                    QueueRender(id);
                }
            }
            data.AddRequest(requester);
            return data.TextureToken();
        }
        auto data = std::make_shared<PrerenderData<TInstance>>(requester);
        // Stored before the spawn starts: a spawn that completes at once renders inside this call,
        // and RenderOne looks the entry up by id.
        _currentTextureData[id] = data;
        auto self = std::static_pointer_cast<APrerenderManager>(this->shared_from_this());
        auto routine = InstantiateAndRender(self, objectProvider, data, id);
        (void)routine;
        return data->TextureToken();
    }

    /// Drops the requester; true once the visual's last requester is gone and its release is queued.
    bool TryReleaseTexture(const Engine::Ptr<TObjectProvider>& objectProvider,
                           const Engine::Ptr<Engine::Object>& requester)
    {
        if (objectProvider == nullptr)
            return false;
        const std::string id = GetUniqueVisualID(objectProvider);
        const auto found = _currentTextureData.find(id);
        if (found == _currentTextureData.end())
            return false;
        auto& data = *found->second;
        data.RemoveItemRequest(requester);
        if (data.HasAnyRequests())
            return false;
        // Nobody waits for the picture any more, so a render still queued is dropped.
        std::erase(_renderQueue, id);
        if (std::find(_releaseQueue.begin(), _releaseQueue.end(), id) == _releaseQueue.end())
        {
            _releaseQueue.push_back(id);
            data.State = PrerenderState::Releasing;
        }
        return true;
    }

    /// Empties both queues and the map without destroying anything.
    void ClearAll()
    {
        _renderQueue.clear();
        _releaseQueue.clear();
        _currentTextureData.clear();
    }

    /// See `Prerendering::TryGetBounds`.
    static bool TryGetBounds(const Engine::Ptr<Engine::Transform>& root, Engine::Bounds& bounds)
    {
        return Prerendering::TryGetBounds(root, bounds);
    }

    /// The visual's state, for views and tests; Disposed when unknown.
    PrerenderState GetState(const std::string& id) const
    {
        const auto found = _currentTextureData.find(id);
        return found == _currentTextureData.end() ? PrerenderState::Disposed : found->second->State;
    }
    bool IsRenderRoutineRunning() const { return _queueRenderingRoutine; }
    const Engine::Ptr<Engine::GameObject>& DisabledRoot() const { return _disabledRoot; }

protected:
    // Runs once per spawn, while the instance is under the disabled root; RenderOne reparents
    // without keeping the world position, so the local values set here last.
    virtual void ScaleToFitCamera(const Engine::Ptr<TObjectProvider>& objectProvider,
                                  const Engine::Ptr<TInstance>& instance,
                                  const Engine::Ptr<Engine::Camera>& camera) = 0;
    virtual Engine::Task<Engine::Ptr<TInstance>> SpawnTemplate(Engine::Ptr<TObjectProvider> objectProvider,
                                                               Engine::Ptr<Engine::Transform> parent) = 0;
    virtual void DespawnTemplate(const Engine::Ptr<TInstance>& instance) = 0;
    // Key of the cache: providers with equal ids share one texture, and a release must yield the
    // same id as its request.
    virtual std::string GetUniqueVisualID(const Engine::Ptr<TObjectProvider>& objectProvider) = 0;

    void Awake() override
    {
        Vesk::Core::AServiceManager<TService>::Awake();
        _disabledRoot = Engine::GameObject::Create("DisabledRoot");
        if (Engine::IsAlive(m_TargetRoot))
        {
            // Sits beside the target root, not under it, because RenderOne destroys the target
            // root's children.
            _disabledRoot->transform()->SetParent(m_TargetRoot->parent(), true);
            _disabledRoot->transform()->SetPosition(m_TargetRoot->position());
        }
        _disabledRoot->SetActive(false);
    }

    void Update() override
    {
        DespawnDueInstances();
        if (_queueRenderingRoutine)
            RunRenderFrame();
        else
            // Releases wait for the next rendered frame only while one runs; an idle manager still frees them.
            ProcessReleaseQueue();
    }

private:
    struct PendingDespawn
    {
        int frame;
        Engine::Ptr<TInstance> instance;
    };

    static Engine::Task<> InstantiateAndRender(Engine::Ptr<APrerenderManager> self,
                                               Engine::Ptr<TObjectProvider> provider,
                                               Engine::Ptr<PrerenderData<TInstance>> data, std::string id)
    {
        // Only a weak reference is held across the await, so a slow spawn does not keep the
        // manager alive.
        Engine::Weak<APrerenderManager> weakSelf = self;
        auto parent = self->_disabledRoot->transform();
        auto spawn = self->SpawnTemplate(provider, parent);
        self.reset();
        Engine::Ptr<TInstance> instance = co_await spawn;
        auto manager = weakSelf.lock();
        if (manager == nullptr || !Engine::IsAlive(manager) || instance == nullptr)
            co_return;
        if (data->State == PrerenderState::Disposed)
        {
            // Released and forgotten while it spawned: nobody will ever render or despawn it.
            manager->DespawnTemplate(instance);
            co_return;
        }
        // Fitted and stored even when released meanwhile, so that a later GetTexture can queue it
        // without a new spawn.
        manager->ScaleToFitCamera(provider, instance, manager->m_RenderingCamera);
        data->Instance = instance;
        // In the Releasing state the instance just waits; queuing it would render a picture nobody
        // asked for.
        if (data->State == PrerenderState::Instancing)
        {
            data->State = PrerenderState::RenderQueued;
            manager->QueueRender(id);
        }
    }

    void QueueRender(const std::string& id)
    {
        _renderQueue.push_back(id);
        // A running routine picks the id up in a later batch; an idle one starts here and renders
        // within this call.
        if (_queueRenderingRoutine)
            return;
        _queueRenderingRoutine = true;
        _lastRenderFrame = -1;
        RunRenderFrame();
    }

    // One frame of the render routine: renders within the budget, then the release queue once.
    void RunRenderFrame()
    {
        const int frame = Engine::Time::frameCount();
        // QueueRender may already have rendered in this frame before Update runs; this keeps it to
        // one batch per frame.
        if (_lastRenderFrame == frame)
            return;
        if (_renderQueue.empty())
        {
            // The routine ends on an Update that finds nothing queued; releases resume with the
            // next Update.
            _queueRenderingRoutine = false;
            return;
        }
        _lastRenderFrame = frame;
        int64_t spent = 0;
        int64_t longest = 0;
        int rendered = 0;
        // The longest render so far stands as the estimate for the next. With a budget of 10 and
        // renders of 3 ms, 3+3 and 6+3 fit but 9+3 does not, so three run; at 6 ms, 6+6 is too
        // much and one runs.
        while (!_renderQueue.empty() && (rendered == 0 || static_cast<float>(spent + longest) <= m_FrameRenderBudget))
        {
            auto stopwatch = Engine::Stopwatch::StartNew();
            const std::string id = _renderQueue.front();
            _renderQueue.erase(_renderQueue.begin());
            RenderOne(id);
            const int64_t took = stopwatch.ElapsedMilliseconds();
            spent += took;
            longest = std::max(longest, took);
            ++rendered;
        }
        ProcessReleaseQueue();
    }

    void RenderOne(const std::string& id)
    {
        const auto found = _currentTextureData.find(id);
        if (found == _currentTextureData.end())
        {
            VDEBUG_LOG_ERROR("Data for item visual " + id + " were not found!");
            return;
        }
        auto& data = *found->second;
        const auto instance = data.Instance;
        if (!Engine::IsAlive(instance) || !Engine::IsAlive(m_RenderingCamera) || !Engine::IsAlive(m_TargetRoot))
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::Make("APrerenderManager") + "Cannot render item visual " + id);
            return;
        }
        // Children are collected first, since destroying them while indexing would shift the
        // indices.
        std::vector<Engine::Ptr<Engine::Transform>> previous;
        for (int index = 0; index < m_TargetRoot->childCount(); ++index)
            previous.push_back(m_TargetRoot->GetChild(index));
        for (const auto& child : previous)
            Engine::DestroyImmediate(child->gameObject());
        instance->transform()->SetParent(m_TargetRoot, false);
        m_RenderingCamera->SetTargetTexture(m_RenderTexture);
        // Collected after the reparenting, so the disablers of the new instance are included.
        const auto disablers = m_TargetRoot->template GetComponentsInChildren<ObjectPrerenderDisabler>(true);
        for (const auto& disabler : disablers)
            disabler->DisableObjects();
        m_RenderingCamera->Render();
        for (const auto& disabler : disablers)
            disabler->ReEnableObjects();
        // Moved out of the target root, or the next RenderOne would destroy it before its delayed
        // despawn.
        instance->transform()->SetParent(_disabledRoot->transform(), false);
        // Rendered in frame 100, it is despawned by the Update of frame 105.
        _pendingDespawns.push_back({Engine::Time::frameCount() + kDespawnDelayFrames, instance});
        auto texture =
            Vesk::Core::Utils::TextureUtils::ToTexture2D(m_RenderTexture, Engine::TextureFormat::RGBA32, false, false);
        // Also clears data.Instance, which leaves the despawn to _pendingDespawns alone and keeps
        // ProcessReleaseQueue from doing it again.
        data.SetTexture(texture);
        data.State = PrerenderState::Ready;
    }

    void ProcessReleaseQueue()
    {
        // At most one entry goes per call, the oldest; with a limit of 10, the eleventh pending
        // release frees the first.
        if (static_cast<int>(_releaseQueue.size()) <= m_ReleaseQueueSize)
            return;
        const std::string id = _releaseQueue.front();
        _releaseQueue.erase(_releaseQueue.begin());
        if (std::find(_renderQueue.begin(), _renderQueue.end(), id) != _renderQueue.end())
            return;
        const auto found = _currentTextureData.find(id);
        if (found == _currentTextureData.end())
            return;
        auto data = found->second;
        // InstantiateAndRender may still hold this data; the state tells it to despawn its
        // instance on arrival.
        data->State = PrerenderState::Disposed;
        data->Dispose();
        // Set here means spawned but never rendered, so no pending despawn covers it.
        if (data->Instance != nullptr)
        {
            DespawnTemplate(data->Instance);
            data->Instance = nullptr;
        }
        _currentTextureData.erase(found);
    }

    void DespawnDueInstances()
    {
        const int frame = Engine::Time::frameCount();
        // The index stays put after an erase, as the next entry slides into its place.
        for (size_t i = 0; i < _pendingDespawns.size();)
        {
            if (_pendingDespawns[i].frame > frame)
            {
                ++i;
                continue;
            }
            auto instance = std::move(_pendingDespawns[i].instance);
            _pendingDespawns.erase(_pendingDespawns.begin() + static_cast<std::ptrdiff_t>(i));
            if (Engine::IsAlive(instance))
                DespawnTemplate(instance);
        }
    }

    std::unordered_map<std::string, Engine::Ptr<PrerenderData<TInstance>>> _currentTextureData;
    std::vector<std::string> _renderQueue;
    std::vector<std::string> _releaseQueue;
    bool _queueRenderingRoutine = false;
    int _lastRenderFrame = -1;
    Engine::Ptr<Engine::GameObject> _disabledRoot;
    std::vector<PendingDespawn> _pendingDespawns;
};

} // namespace Vesk::Render::Prerendering
