#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/globalmanager/HandlerList.h"
#include "core/globalmanager/IApplicationPauseHandler.h"
#include "core/globalmanager/IApplicationQuitHandler.h"
#include "core/globalmanager/IOnEndOfFrameHandler.h"
#include "core/globalmanager/IServiceRegistrationHandler.h"
#include "core/globalmanager/IUpdateHandler.h"
#include "core/globalmanager/MainThreadQueue.h"
#include "core/globalmanager/ServiceHandlers.h"
#include "core/globalmanager/ServiceKey.h"
#include "core/globalmanager/ServiceRegistry.h"
#include "core/globalmanager/WeakServiceWaits.h"
#include "platform/math/Vector3.h"
#include "platform/object/Any.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Coroutine.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/sequence/Seq.h"
#include "platform/signals/Delegate.h"
#include "platform/signals/Promise.h"
#include "platform/signals/Signal.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace Engine
{
class Camera;
class Canvas;
} // namespace Engine

namespace Vesk::Core::Events
{
class IGlobalEventAggregator;
}

namespace Vesk::Core::Versions
{
class GameVersion;
}

namespace Vesk::Core::GlobalManager
{

namespace Reboot
{
class GameRebootUtility;
}

/// The root object of the running game: the service registry, the frame driver and the main-thread
/// dispatch. An abstract component placed in the first scene; the game derives its own root from it.
/// Static operations act on the current instance (the most recently constructed root) and are inert
/// while the application quits. Everything except CallOnMainThread is main-thread only.
class AGame : public Engine::MonoBehaviour
{
public:
    /// The one-time end-of-frame callback holder (EOFCallbacks.h).
    class EOFCallbacks;

    /// The registry: one service per key type.
    using ServiceMap = ServiceRegistry::ServiceMap;
    /// A callable queued for the main thread.
    using MainThreadCallback = MainThreadQueue::Callback;
    /// A one-time end-of-frame callable (an identity, so adding it again is found).
    using EOFCallback = Engine::Delegate<void()>;
    /// A callback of a service wait.
    template <class T> using ServiceCallback = ServiceRegistry::ServiceCallback<T>;
    /// The promise of a service wait.
    template <class T> using ServicePromise = ServiceRegistry::ServicePromise<T>;
    /// The weak promise of a service wait.
    template <class T> using WeakServicePromise = WeakServiceWaits::Promise<T>;
    /// One (key type, service) pair of an enumeration.
    template <class T> using ServiceEntry = ServiceRegistry::ServiceEntry<T>;

    /// Builds the lists and the registry and makes this object the current instance.
    AGame();
    /// Clears the current instance when it is still this object.
    ~AGame() override;

    /// Whether this is the first start of the installed version.
    virtual bool IsFirstOpenInCurrentVersion() = 0;
    /// Whether this is the first start ever.
    virtual bool IsFirstOpen() = 0;

    // ---- Service registry (static forms act on the current instance; inert while quitting) ----

    /// Registers `service` under T, enters its handler lists, resolves the waits of T, tells the
    /// registration handlers. ArgumentNullException for a null service, also before the first root.
    template <class T> static void RegisterService(const Engine::Ptr<T>& service)
    {
        if (IsQuitting())
            return;
        ThrowIfNull<T>(service);
        if (AGame* instance = CurrentRaw())
            instance->RegisterGameService<T>(service);
    }

    /// Unregisters whatever is registered under T; answers it, or null (with a warning) when none.
    template <class T> static Engine::Ptr<T> UnregisterService()
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->UnregisterGameService<T>() : nullptr;
    }

    /// Unregisters `service` when it is the very object registered under T; answers whether it was.
    template <class T> static bool UnregisterService(const Engine::Ptr<T>& service)
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->UnregisterGameService<T>(service) : false;
    }

    /// The service registered under exactly T, or null. Allocation-free.
    template <class T> static Engine::Ptr<T> Service()
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->GetService<T>() : nullptr;
    }

    /// Service<T>() as a try-pattern; false also when the current root is missing or destroyed.
    template <class T> static bool TryGetService(Engine::Ptr<T>& service)
    {
        service = nullptr;
        AGame* instance = ActiveInstance();
        return Engine::IsAlive(instance) && instance->TryGetGameService<T>(service);
    }

    /// Looks up TService and answers true only when the service is also a TCast.
    template <class TService, class TCast> static bool TryGetServiceAndCast(Engine::Ptr<TCast>& service)
    {
        service = nullptr;
        AGame* instance = ActiveInstance();
        return instance ? instance->TryGetGameServiceAndCast<TService, TCast>(service) : false;
    }

    /// Whether something is registered under T.
    template <class T> static bool IsServiceRegistered()
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->IsGameServiceRegistered<T>() : false;
    }

    /// Whether exactly `service` is registered under T.
    template <class T> static bool IsServiceRegisteredWith(const Engine::Ptr<T>& service)
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->IsGameServiceRegisteredWith<T>(service) : false;
    }

    /// A promise of the service of T: resolved already when registered, else the one pending promise of
    /// T that the next registration resolves. While quitting, a new promise that is never resolved.
    template <class T> static Engine::Ptr<ServicePromise<T>> WhenService()
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->WhenGameService<T>() : Engine::MakeObject<ServicePromise<T>>();
    }

    /// An awaitable of the service of T, completed inside the registering call (at once when present).
    /// While quitting, a task that never completes.
    template <class T> static Engine::Task<Engine::Ptr<T>> WaitForService()
    {
        if (!ActiveInstance())
            return Engine::Task<Engine::Ptr<T>>::Never();
        Engine::TaskCompletionSource<Engine::Ptr<T>> source;
        Engine::Task<Engine::Ptr<T>> task = source.Task();
        WhenService<T>()->Then(
            ServiceCallback<T>([source](Engine::Ptr<T> service) mutable { source.TrySetResult(std::move(service)); }));
        return task;
    }

    /// A weak promise of the service of T (its listeners held weakly): resolved already when registered,
    /// else the one pending weak promise of T. While quitting, a new weak promise that is never resolved.
    template <class T> static Engine::Ptr<WeakServicePromise<T>> WhenServiceWeak()
    {
        AGame* instance = ActiveInstance();
        return instance ? instance->WhenGameServiceWeak<T>() : Engine::MakeObject<WeakServicePromise<T>>();
    }

    /// Calls `callback` (a member function of a live object, held weakly) with the service of T: at once
    /// when registered, else at its next registration. Ignored while quitting.
    template <class T> static void OnServiceWeak(const ServiceCallback<T>& callback)
    {
        if (AGame* instance = ActiveInstance())
            instance->OnGameServiceWeak<T>(callback);
    }

    /// Removes a weakly held callback of a pending wait for T. Ignored while quitting.
    template <class T> static void CancelOnServiceWeak(const ServiceCallback<T>& callback)
    {
        if (AGame* instance = ActiveInstance())
            instance->CancelOnGameServiceWeak<T>(callback);
    }

    /// Calls `callback` once with the service of T: at once when registered, else at its registration.
    template <class T> static void AddOnServiceCallback(const ServiceCallback<T>& callback)
    {
        if (AGame* instance = ActiveInstance())
            instance->AddOnGameServiceCallback<T>(callback);
    }

    /// Removes a callback of a pending wait for T; nothing when T is registered.
    template <class T> static void RemoveOnServiceCallback(const ServiceCallback<T>& callback)
    {
        if (AGame* instance = ActiveInstance())
            instance->RemoveOnGameServiceCallback<T>(callback);
    }

    /// All (key type, service) pairs of the current registry; empty while quitting or without a root.
    static const ServiceMap& Services();

    /// Lazily, each (key type, service) pair whose service is a T; reads the current registry when a walk
    /// starts and yields nothing while quitting. The registry must not change during a walk.
    template <class T> static Engine::Seq<ServiceEntry<T>> ServicesOfType()
    {
        return Engine::Seq<ServiceEntry<T>>([]() -> typename Engine::Seq<ServiceEntry<T>>::Cursor {
            AGame* instance = ActiveInstance();
            if (!instance)
                return [] { return std::optional<ServiceEntry<T>>(); };
            return instance->_registry.CursorOfType<T>();
        });
    }

    /// Appends an update handler (duplicates allowed).
    static void AddUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler);
    /// Appends a pause handler (duplicates allowed).
    static void AddApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler);
    /// Appends a quit handler (duplicates allowed).
    static void AddApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler);
    /// Appends a registration handler (duplicates allowed).
    static void AddServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler);
    /// Removes the first occurrence of an update handler.
    static void RemoveUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler);
    /// Removes the first occurrence of a pause handler.
    static void RemoveApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler);
    /// Removes the first occurrence of a quit handler.
    static void RemoveApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler);
    /// Removes the first occurrence of a registration handler.
    static void RemoveServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler);

    /// Destroys the scene object of every registered live component, then empties the registry.
    static void ClearAllServices();

    /// Subscribes to the handler's switch; an enabled handler joins the active end-of-frame list.
    void RegisterEndOfFrameHandler(const Engine::Ptr<IOnEndOfFrameHandler>& handler);
    /// Leaves the active end-of-frame list and unsubscribes from the handler's switch.
    void UnregisterEndOfFrameHandler(const Engine::Ptr<IOnEndOfFrameHandler>& handler);

    /// The registry itself, read-only, for the framework's own modules.
    const ServiceMap& ServicesInternal() const { return _registry.Services(); }

    // ---- Root object's life, frame and main thread ----

    /// The current root object; null (with a warning while quitting, else an error) when it is missing
    /// or destroyed while the application plays.
    static Engine::Ptr<AGame> Instance();
    /// True only while playing, not quitting and the current root object is alive. Never logs.
    static bool HasInstance();
    /// HasInstance() and the instance's loaded flag.
    static bool IsLoaded();
    /// Stores the loaded flag when HasInstance(); true resolves WhenLoadedPromise (once).
    static void SetIsLoaded(bool loaded);
    /// The promise of the first true write of IsLoaded; made on first read.
    static Engine::Ptr<Engine::Promise<>> WhenLoadedPromise();
    /// Dispatched every time a root object is created; made on first read, kept for the process.
    static Engine::Signal<>& GameBootingStarted();
    /// Whether the calling thread is the one that created the root object.
    static bool IsMainThread();
    /// Runs `callback` on the main thread: at once when called there (before the first root, the engine's
    /// frame-loop thread), else in the next frame after its update handlers. Safe from any thread. Nothing
    /// while quitting; null is ignored. With no root object the callback is kept, with the error
    /// "[AGame] CallOnMainThread without a root object - the callback waits for the next one", and the next
    /// root runs it in its first frame; so do callbacks a root leaves unrun when it is destroyed (they go to
    /// the current root, else wait).
    static void CallOnMainThread(MainThreadCallback callback);
    /// Runs `callback` once at the coming end of frame, however often it is added before. Nothing while
    /// quitting. `linkedObject` has no effect.
    static void AddEOFCallback(const EOFCallback& callback, const Engine::Object* linkedObject = nullptr);
    /// Removes a callable from the coming end of frame; false while quitting or when it was not there.
    static bool RemoveEOFCallback(const EOFCallback& callback);
    /// Whether a callable waits for the coming end of frame. `linkedObject` has no effect.
    static bool ContainsEOFCallback(const EOFCallback& callback, const Engine::Object* linkedObject = nullptr);

    /// Starts the soft reboot and does not wait for it.
    void Reboot();

    /// Projects a world position to the screen with `worldCamera`, then back into the world of the
    /// canvas's own camera at the depth of the canvas's local position. NullReferenceException when a
    /// camera or the canvas is missing.
    static Engine::Vector3 TransformPositionToUISpace(Engine::Vector3 worldPosition,
                                                      const Engine::Ptr<Engine::Camera>& worldCamera,
                                                      const Engine::Ptr<Engine::Canvas>& canvas);

    /// "[" + the run-time class name + "] ", built on first use.
    const std::string& LogHeader() const;

    /// Back to process start-up for the statics that a soft reboot drops: the loaded promise and the
    /// end-of-frame callback holder; also drops the main-thread callbacks waiting for a root. For the soft
    /// reboot and tests.
    static void ResetStaticState();

    /// The global event aggregator made by the base Initialize (null before).
    static const Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator>& GlobalEventAggregator();

    /// The running game's version asset (authored as "_GameVersion").
    const Engine::Ptr<Vesk::Core::Versions::GameVersion>& GameVersion() const { return m_GameVersion; }
    /// Replaces the running game's version asset.
    void SetGameVersion(Engine::Ptr<Vesk::Core::Versions::GameVersion> version) { m_GameVersion = std::move(version); }

protected:
    /// Keep the root's scene object alive across scene loads.
    virtual bool UseDontDestroyOnLoad() const = 0;

    /// Creation: records the main thread, announces the boot, clears the quitting flag, destroys the
    /// root this one replaced, applies DontDestroyOnLoad, then Initialize().
    void Awake() override;
    /// Destruction: logs that the application is quitting, clears the current instance, empties the registry.
    void OnDestroy() override;
    /// Tells every pause handler.
    void OnApplicationPause(bool paused) override;
    /// Sets the quitting flag, then tells every quit handler.
    void OnApplicationQuit() override;
    /// Starts the frame routine.
    void Start() override;
    /// Start-up work; subclasses call the base first, then add their own.
    virtual void Initialize();

    /// The stored service of a key, as its key type, or null. Subclasses may extend the lookup.
    virtual const Engine::Ptr<void>* FindService(const ServiceKey& key) const { return _registry.Find(key); }
    /// Tells every registration handler, by index with the count read again before each call.
    virtual void OnServiceRegistered(const Engine::Any& service, std::type_index type);
    /// Tells every registration handler of an unregistration, by index.
    virtual void OnServiceUnregistered(const Engine::Any& service, std::type_index type);

    /// Instance form of RegisterService.
    template <class T> void RegisterGameService(const Engine::Ptr<T>& service)
    {
        ThrowIfNull<T>(service);
        AddRegisteredService(ServiceKey::Of<T>(),
                             std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(service)),
                             ServiceHandlers::Of(service), Engine::Any(service));
    }

    /// Instance form of UnregisterService<T>().
    template <class T> Engine::Ptr<T> UnregisterGameService()
    {
        Engine::Ptr<T> service = GetService<T>();
        if (!service)
        {
            LogNotRegistered(TypeNameOf<T>());
            return nullptr;
        }
        RemoveRegisteredService(ServiceKey::Of<T>(), ServiceHandlers::Of(service), Engine::Any(service));
        return service;
    }

    /// Instance form of UnregisterService<T>(service).
    template <class T> bool UnregisterGameService(const Engine::Ptr<T>& service)
    {
        if (!service || !IsGameServiceRegisteredWith<T>(service))
        {
            LogNotRegisteredObject(TypeNameOf<T>());
            return false;
        }
        RemoveRegisteredService(ServiceKey::Of<T>(), ServiceHandlers::Of(service), Engine::Any(service));
        return true;
    }

    /// Instance form of Service<T>().
    template <class T> Engine::Ptr<T> GetService() const
    {
        const Engine::Ptr<void>* stored = FindService(ServiceKey::Of<T>());
        return stored ? std::static_pointer_cast<T>(*stored) : nullptr;
    }

    /// Instance form of TryGetService<T>().
    template <class T> bool TryGetGameService(Engine::Ptr<T>& service) const
    {
        service = GetService<T>();
        return service != nullptr;
    }

    /// Instance form of TryGetServiceAndCast<TService,TCast>().
    template <class TService, class TCast> bool TryGetGameServiceAndCast(Engine::Ptr<TCast>& service) const
    {
        service = nullptr;
        Engine::Ptr<TService> stored = GetService<TService>();
        if (!stored)
            return false;
        if constexpr (std::is_base_of_v<TCast, TService>)
            service = stored;
        else if constexpr (std::is_polymorphic_v<TService> && std::is_polymorphic_v<TCast>)
            service = std::dynamic_pointer_cast<TCast>(stored);
        return service != nullptr;
    }

    /// Instance form of IsServiceRegistered<T>().
    template <class T> bool IsGameServiceRegistered() const { return FindService(ServiceKey::Of<T>()) != nullptr; }

    /// Instance form of IsServiceRegisteredWith<T>().
    template <class T> bool IsGameServiceRegisteredWith(const Engine::Ptr<T>& service) const
    {
        Engine::Ptr<T> stored = GetService<T>();
        if (!stored || !service)
            return false;
        if constexpr (std::is_polymorphic_v<T>)
            return Engine::SameObject(stored, service);
        else
            return stored == service;
    }

    /// Instance form of WhenService<T>().
    template <class T> Engine::Ptr<ServicePromise<T>> WhenGameService()
    {
        return _registry.WhenService<T>(GetService<T>());
    }

    /// Instance form of AddOnServiceCallback<T>().
    template <class T> void AddOnGameServiceCallback(const ServiceCallback<T>& callback)
    {
        _registry.OnService<T>(GetService<T>(), callback);
    }

    /// Instance form of WhenServiceWeak<T>().
    template <class T> Engine::Ptr<WeakServicePromise<T>> WhenGameServiceWeak()
    {
        return _registry.WeakWaits().WhenServiceWeak<T>(GetService<T>());
    }

    /// Instance form of OnServiceWeak<T>().
    template <class T> void OnGameServiceWeak(const ServiceCallback<T>& callback)
    {
        _registry.WeakWaits().OnServiceWeak<T>(GetService<T>(), callback);
    }

    /// Instance form of CancelOnServiceWeak<T>().
    template <class T> void CancelOnGameServiceWeak(const ServiceCallback<T>& callback)
    {
        _registry.WeakWaits().CancelOnServiceWeak<T>(callback);
    }

    /// Instance form of RemoveOnServiceCallback<T>().
    template <class T> void RemoveOnGameServiceCallback(const ServiceCallback<T>& callback)
    {
        if (!IsGameServiceRegistered<T>())
            _registry.RemovePendingCallback<T>(callback);
    }

    /// Diagnostic lookup for a caller that asked with a related type: the first key type (map order)
    /// that T is or derives from, or that derives from T, whose service is a TService; logs which call
    /// the caller should have made. Relations come from the type registry.
    template <class T, class TService>
    bool TryGetAnyCompatibleService(Engine::Ptr<TService>& service, const Engine::TypeRegistry& types) const
    {
        service = nullptr;
        return FindCompatibleService(std::type_index(typeid(T)), types, [&service](const Engine::Any& candidate) {
            service = candidate.template As<Engine::Ptr<TService>>();
            return service != nullptr;
        });
    }
    /// As above, with the relations of the global type registry.
    template <class T, class TService> bool TryGetAnyCompatibleService(Engine::Ptr<TService>& service) const
    {
        return TryGetAnyCompatibleService<T>(service, GlobalTypes());
    }

    /// Instance form of Services().
    const ServiceMap& GameServices() const { return _registry.Services(); }

    /// Instance form of ServicesOfType<T>().
    template <class T> Engine::Seq<ServiceEntry<T>> GameServicesOfType()
    {
        // The root is kept alive by the sequence, so its registry outlives every cursor.
        Engine::Ptr<Engine::Object> self = weak_from_this().lock();
        const ServiceRegistry* registry = &_registry;
        return Engine::Seq<ServiceEntry<T>>([self, registry]() { return registry->CursorOfType<T>(); });
    }

    /// Appends an update handler (duplicates allowed; null ignored).
    void RegisterUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler);
    /// Appends a pause handler (duplicates allowed; null ignored).
    void RegisterApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler);
    /// Appends a quit handler (duplicates allowed; null ignored).
    void RegisterApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler);
    /// Appends a registration handler (duplicates allowed; null ignored).
    void RegisterServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler);
    /// Removes the first occurrence of an update handler.
    void UnregisterUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler);
    /// Removes the first occurrence of a pause handler.
    void UnregisterApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler);
    /// Removes the first occurrence of a quit handler.
    void UnregisterApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler);
    /// Removes the first occurrence of a registration handler.
    void UnregisterServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler);

    /// Instance form of ClearAllServices().
    void ClearAllGameServices();

    /// The frame routine: update handlers, main-thread queue, end of frame, active end-of-frame handlers.
    Engine::IEnumerator UpdateRoutine();

private:
    friend class Reboot::GameRebootUtility;

    static bool IsQuitting() { return _applicationIsQuitting.load(std::memory_order_acquire); }
    static AGame* CurrentRaw() { return _instance.load(std::memory_order_acquire); }
    /// What the static forms act on: the current root, or null while the application quits.
    static AGame* ActiveInstance() { return IsQuitting() ? nullptr : CurrentRaw(); }

    template <class T> static const std::string& TypeNameOf() { return Engine::TypeName<std::remove_cv_t<T>>(); }

    template <class T> static void ThrowIfNull(const Engine::Ptr<T>& service)
    {
        if (!service)
            ThrowNullService(TypeNameOf<T>());
    }
    [[noreturn]] static void ThrowNullService(const std::string& typeName);

    void EnterHandlerLists(const ServiceHandlers& handlers);
    void LeaveHandlerLists(const ServiceHandlers& handlers);
    void AddRegisteredService(const ServiceKey& key, Engine::Ptr<void> typed, const ServiceHandlers& handlers,
                              const Engine::Any& service);
    void RemoveRegisteredService(const ServiceKey& key, const ServiceHandlers& handlers, const Engine::Any& service);
    void LogNotRegistered(const std::string& typeName) const;
    void LogNotRegisteredObject(const std::string& typeName) const;
    void LogCompatibleService(bool askedSubclass, const Engine::Any& service, std::type_index keyType) const;
    // The body of TryGetAnyCompatibleService: the related entry whose service `fits` accepts, logged.
    bool FindCompatibleService(std::type_index asked, const Engine::TypeRegistry& types,
                               const std::function<bool(const Engine::Any&)>& fits) const;
    static const Engine::TypeRegistry& GlobalTypes();

    void OnEndOfFrameCallbackChange(Engine::Ptr<Engine::Object> sender, bool enabled);
    IOnEndOfFrameHandler::CallbackChange EndOfFrameChangeListener();
    void RunUpdateHandlers();
    void RunEndOfFrameHandlers();
    void RegisterGlobalEventAggregator();

    static void DestroyInstance();
    static void DropEOFCallbacks();
    static void SetCurrentInstance(AGame* instance);
    // Ends this root's reign when it is still the current one; its unrun main-thread callbacks go to the
    // current root, else wait for the next (dropped while quitting).
    void ReleaseInstance();

    Engine::Ptr<Vesk::Core::Versions::GameVersion> m_GameVersion;
    bool _isLoaded = false;
    HandlerList<IApplicationPauseHandler> _onPauseHandlers;
    HandlerList<IApplicationQuitHandler> _onQuitHandlers;
    HandlerList<IUpdateHandler> _onUpdateHandlers;
    HandlerList<IServiceRegistrationHandler> _serviceRegistrationHandlers;
    MainThreadQueue _oneTimeUpdateCallbacks;
    HandlerList<IOnEndOfFrameHandler> _onEndOfFrameActiveHandlers;
    mutable std::string _logHeader;
    Engine::WaitForEndOfFrame _waitForEndOfFrame;
    // The services by type (_services) and by slot, the pending promises (_promises) and the weak waits.
    ServiceRegistry _registry;
    // The root this one replaced at construction; destroyed at creation when still alive.
    Engine::Weak<Engine::Object> _replacedInstance;
    Engine::Ptr<Engine::Coroutine> _updateRoutine;

    static Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator> _globalEventAggregator;
    static Engine::Ptr<Engine::Promise<>> _whenLoadedPromise;
    static std::atomic<AGame*> _instance;
    static std::atomic<bool> _applicationIsQuitting;
    static std::atomic<std::thread::id> _mainThread;
    static Engine::Ptr<Engine::Signal<>> _gameBootingStarted;
    static Engine::Ptr<EOFCallbacks> _eofCallbacks;
};

} // namespace Vesk::Core::GlobalManager
