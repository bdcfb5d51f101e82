#include "core/globalmanager/AGame.h"

#include <exception>

#include "core/events/GlobalEventAggregator.h"
#include "core/globalmanager/EOFCallbacks.h"
#include "core/reboot/GameRebootUtility.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Core::GlobalManager
{

Engine::Ptr<Engine::Promise<>> AGame::_whenLoadedPromise;
std::atomic<AGame*> AGame::_instance{nullptr};
std::atomic<bool> AGame::_applicationIsQuitting{false};
std::atomic<std::thread::id> AGame::_mainThread{std::thread::id()};
Engine::Ptr<Engine::Signal<>> AGame::_gameBootingStarted;
Engine::Ptr<AGame::EOFCallbacks> AGame::_eofCallbacks;

namespace
{
// Held while the current instance is set or cleared, and by other threads while they queue on it,
// so a queueing thread never reaches a root that is being torn down.
std::mutex& InstanceLock()
{
    static std::mutex lock;
    return lock;
}

template <class List, class Item> void RemoveFirst(List& list, const Item& item)
{
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}

const AGame::ServiceMap& EmptyServiceMap()
{
    static const AGame::ServiceMap empty;
    return empty;
}
} // namespace

namespace AGameDetail
{
uint32_t AllocateServiceSlot()
{
    static std::atomic<uint32_t> nextSlot{0};
    return nextSlot.fetch_add(1, std::memory_order_relaxed);
}

std::string BoldTypeName(const std::string& shortName) { return "<b>" + shortName + "</b>"; }
} // namespace AGameDetail

AGame::AGame()
{
    // The replaced root is remembered so that creation can destroy it (one root at a time).
    if (AGame* previous = CurrentRaw())
        _replacedInstance = previous->weak_from_this();
    SetCurrentInstance(this);
}

AGame::~AGame()
{
    std::lock_guard<std::mutex> guard(InstanceLock());
    AGame* self = this;
    _instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

void AGame::SetCurrentInstance(AGame* instance)
{
    std::lock_guard<std::mutex> guard(InstanceLock());
    _instance.store(instance, std::memory_order_release);
}

// ---- Registry ----

void AGame::ThrowNullService(const std::string& typeName)
{
    throw Engine::ArgumentNullException("[AGame] RegisterService<" + AGameDetail::BoldTypeName(typeName) +
                                        "> - Service is null");
}

const AGame::ServiceMap& AGame::Services()
{
    AGame* instance = IsQuitting() ? nullptr : CurrentRaw();
    return instance ? instance->GameServices() : EmptyServiceMap();
}

void AGame::StoreService(const ServiceKey& key, Engine::Ptr<void> typed, const Engine::Any& object)
{
    _services[key.Type] = object;
    if (_serviceSlots.size() <= key.Slot)
        _serviceSlots.resize(key.Slot + 1);
    _serviceSlots[key.Slot] = std::move(typed);
}

void AGame::EnterHandlerLists(const ServiceHandlers& handlers)
{
    if (handlers.Pause)
        RegisterApplicationPauseHandler(handlers.Pause);
    if (handlers.Update)
        RegisterUpdateHandler(handlers.Update);
    if (handlers.EndOfFrame)
        RegisterEndOfFrameHandler(handlers.EndOfFrame);
    if (handlers.Quit)
        RegisterApplicationQuitHandler(handlers.Quit);
    if (handlers.Registration)
        RegisterServiceRegistrationHandler(handlers.Registration);
}

void AGame::LeaveHandlerLists(const ServiceHandlers& handlers)
{
    if (handlers.Pause)
        UnregisterApplicationPauseHandler(handlers.Pause);
    if (handlers.Update)
        UnregisterUpdateHandler(handlers.Update);
    if (handlers.EndOfFrame)
        UnregisterEndOfFrameHandler(handlers.EndOfFrame);
    if (handlers.Quit)
        UnregisterApplicationQuitHandler(handlers.Quit);
    if (handlers.Registration)
        UnregisterServiceRegistrationHandler(handlers.Registration);
}

void AGame::ResolvePendingPromise(std::type_index type, const Engine::Any& service)
{
    auto found = _promises.find(type);
    if (found == _promises.end())
        return;
    // Taken out first: the caster stays alive while its listeners run, and a new wait started by one of
    // them is not the entry removed here.
    Engine::Ptr<PromiseCaster<>> caster = std::move(found->second);
    _promises.erase(found);
    caster->Dispatch(service);
}

void AGame::ResolveWeakWaits(std::type_index type, const Engine::Any& service)
{
    // First the pending weak promise of `type`, then its weak callbacks.
    _weakWaits.Resolve(type, service);
}

void AGame::RemoveRegisteredService(const ServiceKey& key, const ServiceHandlers& handlers, const Engine::Any& service)
{
    LeaveHandlerLists(handlers);
    _services.erase(key.Type);
    if (key.Slot < _serviceSlots.size())
        _serviceSlots[key.Slot].reset();
    OnServiceUnregistered(service, key.Type);
}

void AGame::ClearServiceStorage()
{
    _services.clear();
    _serviceSlots.clear();
}

void AGame::LogNotRegistered(const std::string& typeName) const
{
    VDEBUG_LOG_WARNING(LogHeader() + "Trying to unregister a service (" + AGameDetail::BoldTypeName(typeName) +
                           ") which has not been registered",
                       this);
}

void AGame::LogNotRegisteredObject(const std::string& typeName) const
{
    VDEBUG_LOG_WARNING(LogHeader() + "in UnregisterGameService() - Trying to unregister a service of type '" +
                           AGameDetail::BoldTypeName(typeName) + "' which is not registered.",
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

void AGame::OnServiceRegistered(const Engine::Any& service, std::type_index type)
{
    // Count read again before each call: handlers added during the pass are told in it.
    for (std::size_t index = 0; index < _serviceRegistrationHandlers.size(); ++index)
    {
        Engine::Ptr<IServiceRegistrationHandler> handler = _serviceRegistrationHandlers[index];
        handler->OnServiceRegistered(service, type);
    }
}

void AGame::OnServiceUnregistered(const Engine::Any& service, std::type_index type)
{
    for (std::size_t index = 0; index < _serviceRegistrationHandlers.size(); ++index)
    {
        Engine::Ptr<IServiceRegistrationHandler> handler = _serviceRegistrationHandlers[index];
        handler->OnServiceUnregistered(service, type);
    }
}

// ---- Handler lists ----

void AGame::AddUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->RegisterUpdateHandler(handler);
}

void AGame::AddApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->RegisterApplicationPauseHandler(handler);
}

void AGame::AddApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->RegisterApplicationQuitHandler(handler);
}

void AGame::AddServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->RegisterServiceRegistrationHandler(handler);
}

void AGame::RemoveUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->UnregisterUpdateHandler(handler);
}

void AGame::RemoveApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->UnregisterApplicationPauseHandler(handler);
}

void AGame::RemoveApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->UnregisterApplicationQuitHandler(handler);
}

void AGame::RemoveServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->UnregisterServiceRegistrationHandler(handler);
}

void AGame::RegisterUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler)
{
    if (handler)
        _onUpdateHandlers.push_back(handler);
}

void AGame::RegisterApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    if (handler)
        _onPauseHandlers.push_back(handler);
}

void AGame::RegisterApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    if (handler)
        _onQuitHandlers.push_back(handler);
}

void AGame::RegisterServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    if (handler)
        _serviceRegistrationHandlers.push_back(handler);
}

template <class List, class Item> void AGame::RemoveHandler(List& list, const Item& handler)
{
    auto found = std::find(list.begin(), list.end(), handler);
    if (found == list.end())
        return;
    if (_handlerPassDepth > 0)
        _retiredHandlers.push_back(std::move(*found));
    list.erase(found);
}

void AGame::EndHandlerPass()
{
    if (--_handlerPassDepth == 0 && !_retiredHandlers.empty())
        _retiredHandlers.clear();
}

void AGame::UnregisterUpdateHandler(const Engine::Ptr<IUpdateHandler>& handler)
{
    RemoveHandler(_onUpdateHandlers, handler);
}

void AGame::UnregisterApplicationPauseHandler(const Engine::Ptr<IApplicationPauseHandler>& handler)
{
    RemoveFirst(_onPauseHandlers, handler);
}

void AGame::UnregisterApplicationQuitHandler(const Engine::Ptr<IApplicationQuitHandler>& handler)
{
    RemoveFirst(_onQuitHandlers, handler);
}

void AGame::UnregisterServiceRegistrationHandler(const Engine::Ptr<IServiceRegistrationHandler>& handler)
{
    RemoveFirst(_serviceRegistrationHandlers, handler);
}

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
    handler->AddOnEndOfFrameCallbackChange(EndOfFrameChangeListener());
    if (handler->EndOfFrameCallbackEnabled())
    {
        if (std::find(_onEndOfFrameActiveHandlers.begin(), _onEndOfFrameActiveHandlers.end(), handler) ==
            _onEndOfFrameActiveHandlers.end())
            _onEndOfFrameActiveHandlers.push_back(handler);
    }
}

void AGame::UnregisterEndOfFrameHandler(const Engine::Ptr<IOnEndOfFrameHandler>& handler)
{
    if (!handler)
        return;
    RemoveHandler(_onEndOfFrameActiveHandlers, handler);
    handler->RemoveOnEndOfFrameCallbackChange(EndOfFrameChangeListener());
}

void AGame::OnEndOfFrameCallbackChange(Engine::Ptr<Engine::Object> sender, bool enabled)
{
    Engine::Ptr<IOnEndOfFrameHandler> handler = std::dynamic_pointer_cast<IOnEndOfFrameHandler>(sender);
    if (!handler)
        return;
    if (!enabled)
    {
        RemoveHandler(_onEndOfFrameActiveHandlers, handler);
        return;
    }
    if (std::find(_onEndOfFrameActiveHandlers.begin(), _onEndOfFrameActiveHandlers.end(), handler) ==
        _onEndOfFrameActiveHandlers.end())
        _onEndOfFrameActiveHandlers.push_back(std::move(handler));
}

void AGame::ClearAllServices()
{
    if (AGame* instance = IsQuitting() ? nullptr : CurrentRaw())
        instance->ClearAllGameServices();
}

void AGame::ClearAllGameServices()
{
    std::vector<Engine::Ptr<Engine::Component>> components;
    for (const auto& entry : _services)
    {
        auto component = std::dynamic_pointer_cast<Engine::Component>(entry.second.GetObject());
        if (Engine::IsAlive(component))
            components.push_back(std::move(component));
    }
    for (const auto& component : components)
        Engine::Destroy(component->gameObject());
    ClearServiceStorage();
}

// ---- Life of the root object ----

Engine::Ptr<AGame> AGame::Instance()
{
    AGame* instance = CurrentRaw();
    if (Engine::IsAlive(instance))
        return std::static_pointer_cast<AGame>(instance->weak_from_this().lock());
    if (Engine::Application::isPlaying())
    {
        if (IsQuitting())
            VDEBUG_LOG_WARNING("[AGame] Instance already destroyed on application quit. Won't create again - "
                               "returning null.");
        else
            VDEBUG_LOG_ERROR("[AGame] Instance called when uninitialized - Make sure AGame type component is in "
                             "first loaded scene");
    }
    return nullptr;
}

bool AGame::HasInstance() { return Engine::Application::isPlaying() && !IsQuitting() && Engine::IsAlive(CurrentRaw()); }

bool AGame::IsLoaded() { return HasInstance() && CurrentRaw()->_isLoaded; }

void AGame::SetIsLoaded(bool loaded)
{
    if (!HasInstance())
        return;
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

void AGame::CallOnMainThread(MainThreadCallback callback)
{
    if (IsQuitting() || !callback)
        return;
    if (IsMainThread())
    {
        callback();
        return;
    }
    std::lock_guard<std::mutex> guard(InstanceLock());
    if (AGame* instance = _instance.load(std::memory_order_acquire))
        instance->EnqueueMainThreadCallback(std::move(callback));
}

void AGame::EnqueueMainThreadCallback(MainThreadCallback callback)
{
    std::lock_guard<std::mutex> guard(_oneTimeUpdateCallbacksLock);
    _oneTimeUpdateCallbacks.push_back(std::move(callback));
    _hasOneTimeUpdateCallbacks.store(true, std::memory_order_release);
}

void AGame::AddEOFCallback(const EOFCallback& callback, const Engine::Object* linkedObject)
{
    static_cast<void>(linkedObject);
    if (IsQuitting())
        return;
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
}

void AGame::Reboot() { Reboot::GameRebootUtility::Reboot(); }

Engine::Vector3 AGame::TransformPositionToUISpace(Engine::Vector3 worldPosition,
                                                  const Engine::Ptr<Engine::Camera>& worldCamera,
                                                  const Engine::Ptr<Engine::Canvas>& canvas)
{
    Engine::Ptr<Engine::Camera> canvasCamera = canvas ? canvas->worldCamera() : nullptr;
    if (!worldCamera || !canvasCamera)
        throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    Engine::Vector3 screenPosition = worldCamera->WorldToScreenPoint(worldPosition);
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
    _mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    // Every root after the first starts with a fresh end-of-frame callback holder (unique listener).
    GameBootingStarted().AddListener(Engine::Signal<>::Callback(&AGame::DropEOFCallbacks));
    GameBootingStarted().Dispatch();
    _applicationIsQuitting.store(false, std::memory_order_release);

    Engine::Ptr<AGame> replaced = std::dynamic_pointer_cast<AGame>(_replacedInstance.lock());
    _replacedInstance.reset();
    if (Engine::IsAlive(replaced) && replaced.get() != this)
    {
        VDEBUG_LOG_ERROR(LogHeader() + "Instance was already created", this);
        Engine::Destroy(replaced);
    }

    if (UseDontDestroyOnLoad())
        Engine::DontDestroyOnLoad(gameObject());

    Initialize();
}

void AGame::Initialize() { RegisterGlobalEventAggregator(); }

Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator> AGame::_globalEventAggregator;

const Engine::Ptr<Vesk::Core::Events::IGlobalEventAggregator>& AGame::GlobalEventAggregator()
{
    return _globalEventAggregator;
}

void AGame::RegisterGlobalEventAggregator()
{
    _globalEventAggregator = Engine::MakeObject<Vesk::Core::Events::GlobalEventAggregator>();
    RegisterGameService<Vesk::Core::Events::IGlobalEventAggregator>(_globalEventAggregator);
}

void AGame::Start() { _updateRoutine = StartCoroutine(UpdateRoutine()); }

void AGame::OnDestroy()
{
    VDEBUG_LOG_WARNING(LogHeader() + " Application is quitting!", this);
    {
        // Only this root's own reign ends here: a newer current root keeps its place.
        std::lock_guard<std::mutex> guard(InstanceLock());
        AGame* self = this;
        _instance.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
    }
    ClearServiceStorage();
}

void AGame::OnApplicationPause(bool paused)
{
    for (std::size_t index = 0; index < _onPauseHandlers.size(); ++index)
    {
        Engine::Ptr<IApplicationPauseHandler> handler = _onPauseHandlers[index];
        handler->OnApplicationPause(paused);
    }
}

void AGame::OnApplicationQuit()
{
    _applicationIsQuitting.store(true, std::memory_order_release);
    for (std::size_t index = 0; index < _onQuitHandlers.size(); ++index)
    {
        Engine::Ptr<IApplicationQuitHandler> handler = _onQuitHandlers[index];
        handler->OnApplicationQuit();
    }
}

// ---- Frame routine ----

Engine::IEnumerator AGame::UpdateRoutine()
{
    for (;;)
    {
        if (!Engine::Application::isPlaying())
            co_return;
        RunUpdateHandlers();
        RunOneTimeUpdateCallbacks();
        co_yield _waitForEndOfFrame;
        RunEndOfFrameHandlers();
        co_yield nullptr;
    }
}

void AGame::RunUpdateHandlers()
{
    // Count read again before each call; a handler removed during the pass makes the next one wait a frame.
    ++_handlerPassDepth;
    for (std::size_t index = 0; index < _onUpdateHandlers.size(); ++index)
    {
        // Raw: a handler removed during the pass is parked in _retiredHandlers until the pass ends.
        IUpdateHandler* handler = _onUpdateHandlers[index].get();
        try
        {
            handler->OnUpdate();
        }
        catch (...)
        {
            VDEBUG_LOG_EXCEPTION(std::current_exception(), this);
        }
    }
    EndHandlerPass();
}

void AGame::RunOneTimeUpdateCallbacks()
{
    if (!_hasOneTimeUpdateCallbacks.load(std::memory_order_acquire))
        return;
    {
        std::lock_guard<std::mutex> guard(_oneTimeUpdateCallbacksLock);
        std::swap(_runningOneTimeCallbacks, _oneTimeUpdateCallbacks);
        _hasOneTimeUpdateCallbacks.store(false, std::memory_order_release);
    }
    // Taken out of the member so a callable queueing more work cannot touch the list being walked.
    std::vector<MainThreadCallback> running = std::move(_runningOneTimeCallbacks);
    for (MainThreadCallback& callback : running)
    {
        if (!callback)
            continue;
        try
        {
            callback();
        }
        catch (...)
        {
            VDEBUG_LOG_EXCEPTION(std::current_exception(), this);
        }
    }
    running.clear();
    _runningOneTimeCallbacks = std::move(running);
}

void AGame::RunEndOfFrameHandlers()
{
    ++_handlerPassDepth;
    for (std::size_t index = 0; index < _onEndOfFrameActiveHandlers.size(); ++index)
    {
        IOnEndOfFrameHandler* handler = _onEndOfFrameActiveHandlers[index].get();
        try
        {
            handler->OnEndOfFrame();
        }
        catch (...)
        {
            VDEBUG_LOG_EXCEPTION(std::current_exception(), this);
        }
    }
    EndHandlerPass();
}

} // namespace Vesk::Core::GlobalManager
