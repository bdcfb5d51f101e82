/*
 * Runs the game's root object, which holds the registered services, calls their handlers at fixed
 * points of the frame and brings work from other threads to the main thread. The constructor makes
 * a new root current, Awake records the main thread and retires the replaced root, and Start
 * launches the routine that drives the frames. Registering a service also enters it in the handler
 * lists of the interfaces it implements. The current-root pointer changes under InstanceLock, and
 * callbacks still queued on a released root move on to the next one unless the application is
 * quitting.
 */
#include "core/globalmanager/AGame.h"

#include <exception>
#include <mutex>
#include <vector>

#include "core/events/GlobalEventAggregator.h"
#include "core/globalmanager/EOFCallbacks.h"
#include "core/reboot/GameRebootUtility.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Core::GlobalManager
{

// Not tied to one root: destroying a root leaves the promise in place, and ResetStaticState drops
// it.
Engine::Ptr<Engine::Promise<>> AGame::_whenLoadedPromise;
// Doesn't own the root. ReleaseInstance clears it from both OnDestroy and the destructor, so it
// doesn't outlast the object.
std::atomic<AGame*> AGame::_instance{nullptr};
std::atomic<bool> AGame::_applicationIsQuitting{false};
// The default id belongs to no running thread and means that no root has woken yet.
std::atomic<std::thread::id> AGame::_mainThread{std::thread::id()};
// ResetStaticState leaves this signal alone, so its listeners carry over.
Engine::Ptr<Engine::Signal<>> AGame::_gameBootingStarted;
Engine::Ptr<AGame::EOFCallbacks> AGame::_eofCallbacks;

namespace
{
// Held while the current instance is set or cleared, and by other threads while they queue on it,
// so a queueing thread never reaches a root that is being torn down.
std::mutex& InstanceLock()
{
    // A local static is built on first use, in a thread-safe way, so the lock also works for
    // callers that run during static initialisation.
    static std::mutex lock;
    return lock;
}

// Main-thread callbacks queued while no root object exists, run by the next one (guarded by InstanceLock).
MainThreadQueue& CallbacksWaitingForRoot()
{
    static MainThreadQueue waiting;
    return waiting;
}

const AGame::ServiceMap& EmptyServiceMap()
{
    // Services() returns a reference, so the map it hands out when there is no active root must
    // live for the whole program.
    static const AGame::ServiceMap empty;
    return empty;
}

// A type as the registry's messages print it.
std::string BoldTypeName(const std::string& shortName) { return "<b>" + shortName + "</b>"; }

// A handler's failure is logged and the frame goes on with the next one.
template <class Call> void CallLogged(const AGame* context, Call&& call)
{
    // UpdateRoutine has no catch of its own, so an exception that got past this point would end
    // its loop and with it all later frames.
    try
    {
        call();
    }
    catch (...)
    {
        VDEBUG_LOG_EXCEPTION(std::current_exception(), context);
    }
}
} // namespace

// The previous root must be read before SetCurrentInstance overwrites the pointer. It is
// remembered weakly, so if it is gone by the time Awake runs there is nothing left to retire.
AGame::AGame()
{
    // The replaced root is remembered so that creation can destroy it (one root at a time).
    if (AGame* previous = CurrentRaw())
        _replacedInstance = previous->weak_from_this();
    SetCurrentInstance(this);
}

AGame::~AGame() { ReleaseInstance(); }

void AGame::SetCurrentInstance(AGame* instance)
{
    std::lock_guard<std::mutex> guard(InstanceLock());
    _instance.store(instance, std::memory_order_release);
    // The waiting callbacks move over under the same lock that makes the root visible. A callback
    // queued at that moment lands either in the waiting list before the move or directly on the
    // new root, so none is left behind.
    if (instance)
        instance->_oneTimeUpdateCallbacks.TakeOver(CallbacksWaitingForRoot());
}

// Runs from OnDestroy and again from the destructor. The second run finds the pointer already
// cleared or naming another root, and the queue already handed on.
void AGame::ReleaseInstance()
{
    std::vector<MainThreadCallback> dropped;
    {
        std::lock_guard<std::mutex> guard(InstanceLock());
        AGame* self = this;
        // Clears the pointer only if it still names this root. When root A has been replaced by B,
        // releasing A leaves B current, and the branches below move A's queued callbacks to B.
        _instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
        // Callbacks queued for this root still carry work (a load's completion, a save's announcement).
        if (IsQuitting())
            dropped = _oneTimeUpdateCallbacks.TakeQueued();
        else if (AGame* current = _instance.load(std::memory_order_acquire))
            current->_oneTimeUpdateCallbacks.TakeOver(_oneTimeUpdateCallbacks);
        else
            CallbacksWaitingForRoot().TakeOver(_oneTimeUpdateCallbacks);
    }
    // Dropped outside the lock: a callable's captures may queue work of their own when released.
    dropped.clear();
}

// ---- Registry ----

void AGame::ThrowNullService(const std::string& typeName)
{
    throw Engine::ArgumentNullException("[AGame] RegisterService<" + BoldTypeName(typeName) + "> - Service is null");
}

const AGame::ServiceMap& AGame::Services()
{
    AGame* instance = ActiveInstance();
    return instance ? instance->GameServices() : EmptyServiceMap();
}

// Each list ignores a null entry: the service enters only the lists of the interfaces it implements.
void AGame::EnterHandlerLists(const ServiceHandlers& handlers)
{
    RegisterApplicationPauseHandler(handlers.Pause);
    RegisterUpdateHandler(handlers.Update);
    RegisterEndOfFrameHandler(handlers.EndOfFrame);
    RegisterApplicationQuitHandler(handlers.Quit);
    RegisterServiceRegistrationHandler(handlers.Registration);
}

void AGame::LeaveHandlerLists(const ServiceHandlers& handlers)
{
    UnregisterApplicationPauseHandler(handlers.Pause);
    UnregisterUpdateHandler(handlers.Update);
    UnregisterEndOfFrameHandler(handlers.EndOfFrame);
    UnregisterApplicationQuitHandler(handlers.Quit);
    UnregisterServiceRegistrationHandler(handlers.Registration);
}

// Stored first, then in its lists, then the waiters, then the registration handlers: a waiter sees the
// service stored and in its handler lists, and the registration handlers are told last.
void AGame::AddRegisteredService(const ServiceKey& key, Engine::Ptr<void> typed, const ServiceHandlers& handlers,
                                 const Engine::Any& service)
{
    _registry.Store(key, std::move(typed), service);
    EnterHandlerLists(handlers);
    _registry.ResolveWaits(key.Type, service);
    OnServiceRegistered(service, key.Type);
}

// The reverse of registration: lists first, then the store, then the announcement. A service that
// is itself a registration handler is therefore told of its own registration but not of its own
// removal.
void AGame::RemoveRegisteredService(const ServiceKey& key, const ServiceHandlers& handlers, const Engine::Any& service)
{
    LeaveHandlerLists(handlers);
    _registry.Erase(key);
    OnServiceUnregistered(service, key.Type);
}

void AGame::LogNotRegistered(const std::string& typeName) const
{
    VDEBUG_LOG_WARNING(LogHeader() + "Trying to unregister a service (" + BoldTypeName(typeName) +
                           ") which has not been registered",
                       this);
}

void AGame::LogNotRegisteredObject(const std::string& typeName) const
{
    VDEBUG_LOG_WARNING(LogHeader() + "in UnregisterGameService() - Trying to unregister a service of type '" +
                           BoldTypeName(typeName) + "' which is not registered.",
                       this);
}

void AGame::LogCompatibleService(bool askedSubclass, const Engine::Any& service, std::type_index keyType) const
{
    const char* relation = askedSubclass ? "subclass" : "superclass";
    VDEBUG_LOG_ERROR(std::string("You are trying to get service with the ") + relation +
                         " of registered service. You called Service<" + Engine::TypeName(service.Type()) +
                         "> but should call service<" + Engine::TypeName(keyType) + "> instead",
                     this);
}

// Helps to explain a failed lookup: it logs the key under which a related service is stored and
// returns whether there was one, but doesn't hand that service out.
bool AGame::FindCompatibleService(std::type_index asked, const Engine::TypeRegistry& types,
                                  const std::function<bool(const Engine::Any&)>& fits) const
{
    const ServiceRegistry::ServiceMap::value_type* found = _registry.FindRelated(asked, types, fits);
    // If the stored key is assignable from the asked type, the asked type is the derived one and
    // the message says "subclass". With a service stored under a base class and asked for by a
    // derived class, that is the case; otherwise it says "superclass".
    if (found)
        LogCompatibleService(types.IsAssignableFrom(found->first, asked), found->second, found->first);
    return found != nullptr;
}

const Engine::TypeRegistry& AGame::GlobalTypes() { return Engine::TypeRegistry::Global(); }

void AGame::OnServiceRegistered(const Engine::Any& service, std::type_index type)
{
    _serviceRegistrationHandlers.ForEach(
        [&](IServiceRegistrationHandler& handler) { handler.OnServiceRegistered(service, type); });
}

void AGame::OnServiceUnregistered(const Engine::Any& service, std::type_index type)
{
    _serviceRegistrationHandlers.ForEach(
        [&](IServiceRegistrationHandler& handler) { handler.OnServiceUnregistered(service, type); });
}

// ---- Handler lists ----

void AGame::AddUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler)
{
    // Without an active root the call does nothing, and the handler isn't kept for a later root.
    // The other static add and remove calls below work the same way.
    if (AGame* instance = ActiveInstance())
        instance->RegisterUpdateHandler(handler);
}

void AGame::AddApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->RegisterApplicationPauseHandler(handler);
}

void AGame::AddApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->RegisterApplicationQuitHandler(handler);
}

void AGame::AddServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->RegisterServiceRegistrationHandler(handler);
}

void AGame::RemoveUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->UnregisterUpdateHandler(handler);
}

void AGame::RemoveApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->UnregisterApplicationPauseHandler(handler);
}

void AGame::RemoveApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->UnregisterApplicationQuitHandler(handler);
}

void AGame::RemoveServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    if (AGame* instance = ActiveInstance())
        instance->UnregisterServiceRegistrationHandler(handler);
}

void AGame::RegisterUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler) { _onUpdateHandlers.Add(handler); }

void AGame::RegisterApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    _onPauseHandlers.Add(handler);
}

void AGame::RegisterApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    _onQuitHandlers.Add(handler);
}

void AGame::RegisterServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    _serviceRegistrationHandlers.Add(handler);
}

void AGame::UnregisterUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler) { _onUpdateHandlers.Remove(handler); }

void AGame::UnregisterApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    _onPauseHandlers.Remove(handler);
}

void AGame::UnregisterApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    _onQuitHandlers.Remove(handler);
}

void AGame::UnregisterServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    _serviceRegistrationHandlers.Remove(handler);
}

// Built anew for adding and for removing, so removal relies on two listeners with the same target
// and method comparing equal.
IOnEndOfFrameHandler::CallbackChange AGame::EndOfFrameChangeListener()
{
    // Weakly bound: a handler that outlives this root (the static callback holder) must not call into it.
    if (auto self = std::static_pointer_cast<AGame>(weak_from_this().lock()))
        return IOnEndOfFrameHandler::CallbackChange::BindWeak(self, &AGame::OnEndOfFrameCallbackChange);
    return IOnEndOfFrameHandler::CallbackChange::Bind(this, &AGame::OnEndOfFrameCallbackChange);
}

void AGame::RegisterEndOfFrameHandler(const Engine::Ptr<IOnEndOfFrameHandler>& handler)
{
    if (!handler)
        return;
    // The root listens even to a handler that is switched off, because this signal is what enters
    // it in the active list once it is switched on.
    handler->AddOnEndOfFrameCallbackChange(EndOfFrameChangeListener());
    if (handler->EndOfFrameCallbackEnabled())
        _onEndOfFrameActiveHandlers.AddUnique(handler);
}

void AGame::UnregisterEndOfFrameHandler(const Engine::Ptr<IOnEndOfFrameHandler>& handler)
{
    if (!handler)
        return;
    _onEndOfFrameActiveHandlers.Remove(handler);
    handler->RemoveOnEndOfFrameCallbackChange(EndOfFrameChangeListener());
}

void AGame::OnEndOfFrameCallbackChange(Engine::Ptr<Engine::Object> sender, bool enabled)
{
    // The signal carries its sender as a plain Object, so the cast crosses over to the handler
    // interface, and a sender must implement both. AddUnique keeps a handler that is already
    // active from being called twice in a frame.
    Engine::Ptr<IOnEndOfFrameHandler> handler = std::dynamic_pointer_cast<IOnEndOfFrameHandler>(sender);
    if (enabled)
        _onEndOfFrameActiveHandlers.AddUnique(handler);
    else
        _onEndOfFrameActiveHandlers.Remove(handler);
}

void AGame::ClearAllServices()
{
    if (AGame* instance = ActiveInstance())
        instance->ClearAllGameServices();
}

void AGame::ClearAllGameServices()
{
    // Destroying an object can run code that changes the registry, so the live components are
    // collected first and the map isn't walked meanwhile. Services that aren't components are
    // simply released by the Clear at the end.
    std::vector<Engine::Ptr<Engine::Component>> components;
    for (const auto& entry : _registry.Services())
    {
        auto component = std::dynamic_pointer_cast<Engine::Component>(entry.second.GetObject());
        if (Engine::IsAlive(component))
            components.push_back(std::move(component));
    }
    for (const auto& component : components)
        Engine::Destroy(component->gameObject());
    _registry.Clear();
}

// ---- Life of the root object ----

Engine::Ptr<AGame> AGame::Instance()
{
    AGame* instance = CurrentRaw();
    // An engine object can be destroyed while its memory still exists, so a null check alone
    // wouldn't be enough.
    if (Engine::IsAlive(instance))
        return std::static_pointer_cast<AGame>(instance->weak_from_this().lock());
    // Outside play mode a missing root is normal and null is returned silently. During play it is
    // a warning while quitting and an error otherwise.
    if (Engine::Application::isPlaying())
    {
        if (IsQuitting())
            VDEBUG_LOG_WARNING(Core::LogHeader::For<AGame>() +
                               "Instance already destroyed on application quit. Won't create again - "
                               "returning null.");
        else
            VDEBUG_LOG_ERROR(Core::LogHeader::For<AGame>() +
                             "Instance called when uninitialized - Make sure AGame type component is in "
                             "first loaded scene");
    }
    return nullptr;
}

// Stricter than Instance(): while quitting it is false even if the root is still alive, which also
// turns IsLoaded false and makes SetIsLoaded do nothing.
bool AGame::HasInstance() { return Engine::Application::isPlaying() && !IsQuitting() && Engine::IsAlive(CurrentRaw()); }

bool AGame::IsLoaded() { return HasInstance() && CurrentRaw()->_isLoaded; }

void AGame::SetIsLoaded(bool loaded)
{
    if (!HasInstance())
        return;
    // The flag is stored before the promise is dispatched, so a waiter that asks IsLoaded gets
    // true. Setting it back to false doesn't touch the promise.
    CurrentRaw()->_isLoaded = loaded;
    if (loaded)
        WhenLoadedPromise()->Dispatch();
}

Engine::Ptr<Engine::Promise<>> AGame::WhenLoadedPromise()
{
    if (!_whenLoadedPromise)
        _whenLoadedPromise = Engine::MakeObject<Engine::Promise<>>();
    return _whenLoadedPromise;
}

Engine::Signal<>& AGame::GameBootingStarted()
{
    if (!_gameBootingStarted)
        _gameBootingStarted = std::make_shared<Engine::Signal<>>();
    return *_gameBootingStarted;
}

bool AGame::IsMainThread() { return _mainThread.load(std::memory_order_acquire) == std::this_thread::get_id(); }

// On the main thread the callback runs at once, before this call returns. From another thread it
// is queued, and UpdateRoutine runs it after the update handlers. An empty callback is ignored,
// and so is any call while quitting.
void AGame::CallOnMainThread(MainThreadCallback callback)
{
    if (IsQuitting() || !callback)
        return;
    // Before the first root has woken, the main thread is the engine's frame-loop thread.
    const bool onMainThread = _mainThread.load(std::memory_order_acquire) == std::thread::id()
                                  ? Engine::Runtime::Current() != nullptr && Engine::Runtime::IsMainThread()
                                  : IsMainThread();
    if (onMainThread)
    {
        callback();
        return;
    }
    {
        std::lock_guard<std::mutex> guard(InstanceLock());
        if (AGame* instance = _instance.load(std::memory_order_acquire))
        {
            instance->_oneTimeUpdateCallbacks.Enqueue(std::move(callback));
            return;
        }
        // Dropping it could lose what it carries and leave waiting code hanging: the next root runs it.
        CallbacksWaitingForRoot().Enqueue(std::move(callback));
    }
    // Logged after the lock is released: the mutex isn't recursive, so a log listener that called
    // back into this queue would otherwise block on it.
    VDEBUG_LOG_ERROR(Core::LogHeader::For<AGame>() +
                     "CallOnMainThread without a root object - the callback waits for the next one");
}

void AGame::AddEOFCallback(const EOFCallback& callback, const Engine::Object* linkedObject)
{
    static_cast<void>(linkedObject);
    if (IsQuitting())
        return;
    // The holder is made by the first callback and registered with the root that is current then;
    // later calls only add to it. The booting signal in Awake drops it, so the next callback makes
    // a new holder for the new root.
    if (!_eofCallbacks)
    {
        _eofCallbacks = Engine::MakeObject<EOFCallbacks>();
        if (AGame* instance = CurrentRaw())
            instance->RegisterEndOfFrameHandler(_eofCallbacks);
    }
    _eofCallbacks->Add(callback);
}

bool AGame::RemoveEOFCallback(const EOFCallback& callback)
{
    if (IsQuitting() || !_eofCallbacks)
        return false;
    return _eofCallbacks->Remove(callback);
}

bool AGame::ContainsEOFCallback(const EOFCallback& callback, const Engine::Object* linkedObject)
{
    static_cast<void>(linkedObject);
    if (IsQuitting() || !_eofCallbacks)
        return false;
    return _eofCallbacks->Contains(callback);
}

void AGame::DropEOFCallbacks() { _eofCallbacks.reset(); }

void AGame::ResetStaticState()
{
    _whenLoadedPromise.reset();
    _eofCallbacks.reset();
    _globalEventAggregator.reset();
    // Declared outside the locked block so that the callbacks are destroyed after the lock is
    // released; what they capture may queue new work as it goes.
    std::vector<MainThreadCallback> dropped;
    {
        std::lock_guard<std::mutex> guard(InstanceLock());
        dropped = CallbacksWaitingForRoot().TakeQueued();
    }
}

void AGame::Reboot() { Reboot::GameRebootUtility::Reboot(); }

Engine::Vector3 AGame::TransformPositionToUISpace(Engine::Vector3 worldPosition,
                                                  const Engine::Ptr<Engine::Camera>& worldCamera,
                                                  const Engine::Ptr<Engine::Canvas>& canvas)
{
    // A missing canvas and a canvas without a camera end in the same exception.
    Engine::Ptr<Engine::Camera> canvasCamera = canvas ? canvas->worldCamera() : nullptr;
    if (!worldCamera || !canvasCamera)
        throw Engine::NullReferenceException();
    Engine::Vector3 screenPosition = worldCamera->WorldToScreenPoint(worldPosition);
    // The depth seen by the world camera means nothing to the canvas camera, so it is replaced by
    // the local z of the canvas before the point is projected back.
    screenPosition.z = canvas->transform()->localPosition().z;
    return canvasCamera->ScreenToWorldPoint(screenPosition);
}

void AGame::DestroyInstance()
{
    if (Engine::Ptr<AGame> instance = Instance())
        Engine::DestroyImmediate(instance->gameObject());
}

const std::string& AGame::LogHeader() const
{
    if (_logHeader.empty())
        _logHeader = Vesk::Core::LogHeader::Of(*this);
    return _logHeader;
}

void AGame::Awake()
{
    // Stored before the booting signal goes out, so its listeners already get the right answer
    // from IsMainThread.
    _mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    // Every root after the first starts with a fresh end-of-frame callback holder (unique listener).
    GameBootingStarted().AddListener(Engine::Signal<>::Callback(&AGame::DropEOFCallbacks));
    GameBootingStarted().Dispatch();
    // A quit flag left from an earlier run is cleared only after the booting listeners have run.
    // While it is set, CallOnMainThread and AddEOFCallback ignore their calls, including calls
    // from those listeners.
    _applicationIsQuitting.store(false, std::memory_order_release);

    Engine::Ptr<AGame> replaced = std::dynamic_pointer_cast<AGame>(_replacedInstance.lock());
    _replacedInstance.reset();
    if (Engine::IsAlive(replaced) && replaced.get() != this)
    {
        VDEBUG_LOG_ERROR(LogHeader() + "Instance was already created", this);
        // The newer root wins. Only the old component is destroyed, not its game object, and its
        // OnDestroy leaves the current pointer alone because that already names this root.
        Engine::Destroy(replaced);
    }

    if (UseDontDestroyOnLoad())
        Engine::DontDestroyOnLoad(gameObject());

    Initialize();
}

void AGame::Initialize() { RegisterGlobalEventAggregator(); }

Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator> AGame::_globalEventAggregator;

// Null until a root has registered an aggregator, and again after ResetStaticState.
const Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator>& AGame::GlobalEventAggregator()
{
    return _globalEventAggregator;
}

void AGame::RegisterGlobalEventAggregator()
{
    // Each root gets a new aggregator, so subscriptions made on an earlier one don't carry over.
    // The static pointer and the registry share this one object.
    _globalEventAggregator = Engine::MakeObject<Vesk::Core::Events::GlobalEventAggregator>();
    RegisterGameService<Vesk::Core::Events::IGlobalEventAggregator>(_globalEventAggregator);
}

void AGame::Start() { _updateRoutine = StartCoroutine(UpdateRoutine()); }

void AGame::OnDestroy()
{
    VDEBUG_LOG_WARNING(LogHeader() + " Application is quitting!", this);
    // Only this root's own reign ends here: a newer current root keeps its place.
    ReleaseInstance();
    // Comes after ReleaseInstance, so services that are torn down here no longer find this root as
    // the current one.
    _registry.Clear();
}

void AGame::OnApplicationPause(bool paused)
{
    _onPauseHandlers.ForEach([paused](IApplicationPauseHandler& handler) { handler.OnApplicationPause(paused); });
}

void AGame::OnApplicationQuit()
{
    // Set before the handlers run: from here on HasInstance is false, and main-thread or
    // end-of-frame callbacks requested by a quit handler are ignored.
    _applicationIsQuitting.store(true, std::memory_order_release);
    _onQuitHandlers.ForEach([](IApplicationQuitHandler& handler) { handler.OnApplicationQuit(); });
}

// ---- Frame routine ----

Engine::IEnumerator AGame::UpdateRoutine()
{
    for (;;)
    {
        // Checked once per pass, so leaving play mode ends the routine before the next update
        // handlers run.
        if (!Engine::Application::isPlaying())
            co_return;
        RunUpdateHandlers();
        // Queued callbacks run after the update handlers and therefore see the state those
        // handlers left in this frame.
        _oneTimeUpdateCallbacks.RunQueued(this);
        co_yield _waitForEndOfFrame;
        RunEndOfFrameHandlers();
        // Waits for the next frame. Without it the loop would go straight back to the update
        // handlers within the same end of frame.
        co_yield nullptr;
    }
}

void AGame::RunUpdateHandlers()
{
    // A handler removed during the pass makes the next one wait a frame (HandlerList).
    _onUpdateHandlers.ForEach(
        [this](IUpdateHandler& handler) { CallLogged(this, [&handler] { handler.OnUpdate(); }); });
}

void AGame::RunEndOfFrameHandlers()
{
    // The list holds just the handlers that are switched on, so the switch needs no check here.
    _onEndOfFrameActiveHandlers.ForEach(
        [this](IOnEndOfFrameHandler& handler) { CallLogged(this, [&handler] { handler.OnEndOfFrame(); }); });
}

} // namespace Vesk::Core::GlobalManager
