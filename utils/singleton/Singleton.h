#pragma once

// A scene component of which one instance per type T exists and survives scene changes, found or created on
// first demand.

#include <mutex>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Utils
{

/// Base of a singleton component; T is the concrete subclass (`class Audio : public Singleton<Audio>`).
template <class T> class Singleton : public Engine::MonoBehaviour
{
public:
    /// The current instance as it is held; never searches, creates or logs.
    static Engine::Ptr<T> Instance() { return _instance; }

    /// The current instance, found among the active components of the loaded scenes or created on a new object
    /// "(singleton) T" that survives scene loads; nothing (with a warning) once an instance was destroyed for good.
    static Engine::Ptr<T> GetInstance()
    {
        if (_applicationIsQuitting)
        {
            VDEBUG_LOG_WARNING_FORMAT(Core::LogHeader::Make("Singleton") +
                                          "Instance '{0}' already destroyed on application quit. Won't create "
                                          "again - returning null.",
                                      Engine::TypeName<T>());
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!Engine::IsAlive(_instance))
        {
            std::vector<Engine::Ptr<T>> found = Engine::FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1)
            {
                VDEBUG_LOG_ERROR(Core::LogHeader::Make("Singleton") +
                                 "Something went really wrong - there should never be more than 1 "
                                 "singleton! Reopening the scene might fix it.");
                return _instance;
            }
            if (found.empty())
            {
                Engine::Ptr<Engine::GameObject> singleton =
                    Engine::GameObject::Create(std::string(SINGLETON_MARK) + " " + Engine::TypeName<T>());
                // Its creation step runs inside AddComponent and makes it the instance.
                _instance = singleton->AddComponent<T>();
                Engine::DontDestroyOnLoad(singleton);
            }
            else
            {
                Engine::Ptr<Engine::GameObject> owner = _instance->gameObject();
                MarkName(*owner);
                Engine::DontDestroyOnLoad(owner);
            }
        }
        return _instance;
    }

    /// Back to the initial state (no instance, quitting state clear); the state is per type and per process, so
    /// tests that run in one process start each case from here.
    static void ResetForTests()
    {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        _instance = nullptr;
        _applicationIsQuitting = false;
        _temporaryDestroy = false;
    }

    /// Destroys this component without setting the quitting state, so a later GetInstance makes a new one.
    void DestroyTemporarily()
    {
        _temporaryDestroy = true;
        Engine::Destroy(this);
    }

    /// The destruction step: any destruction other than a temporary one (or a replacement by a newer instance)
    /// sets the quitting state for good.
    void OnDestroy() override
    {
        if (_replaced)
            return;
        if (!_temporaryDestroy)
            _applicationIsQuitting = true;
        _temporaryDestroy = false;
    }

protected:
    /// The creation step: replaces an older instance (logging an error when it is alive), marks this object's
    /// name and makes it survive scene loads, becomes the instance and calls Initialize.
    void Awake() override
    {
        if (Engine::IsAlive(_instance))
            VDEBUG_LOG_ERROR_FORMAT(Core::LogHeader::Make("Singleton") + "An instance of \"{0}\" was already created",
                                    Engine::TypeName<T>());
        if (_instance)
        {
            // A replacement is not the end of the singleton: its destruction must not set the quitting state.
            static_cast<Singleton&>(*_instance)._replaced = true;
            Engine::Destroy(_instance);
        }
        Engine::Ptr<Engine::GameObject> owner = gameObject();
        MarkName(*owner);
        Engine::DontDestroyOnLoad(owner);
        _instance = SharedAs<T>();
        Initialize();
    }

    /// Called at the end of the creation step; empty here.
    virtual void Initialize() {}

private:
    static constexpr const char* SINGLETON_MARK = "(singleton)";

    static void MarkName(Engine::GameObject& owner)
    {
        if (owner.Name().find(SINGLETON_MARK) == std::string::npos)
            owner.SetName(std::string(SINGLETON_MARK) + " " + owner.Name());
    }

    inline static Engine::Ptr<T> _instance;
    inline static std::recursive_mutex _lock;
    inline static bool _applicationIsQuitting = false;
    inline static bool _temporaryDestroy = false;
    // Set on an older instance that a newer one replaces in its creation step.
    bool _replaced = false;
};

} // namespace Vesk::Utils
