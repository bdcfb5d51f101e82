#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>

#include "core/globalmanager/AGame.h"
#include "integrations/deeplinking/DeepLinkData.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/signals/Signal.h"

namespace Vesk::DeepLinking
{

/// One source of links: dispatches each link's data (none: a source that had nothing to give).
class ADeepLinkAdapter : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    using DependencySet = std::unordered_set<std::type_index>;

    Engine::Signal<std::optional<DeepLinkData>> DeepLinkReceived;

    virtual void Initialize() = 0;
    virtual void Terminate() = 0;
    /// Adds the services the adapter needs to those the loader waits for; none here.
    virtual void PopulateDependencies(DependencySet& dependencies) { static_cast<void>(dependencies); }
    /// The adapter's label in the authored list.
    virtual std::string GetDisplayName() const = 0;
    std::string ToString() const { return GetDisplayName(); }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// An adapter reading from the service T: idle when T is not registered as it starts.
template <class T> class AServiceDeepLinkAdapter : public ADeepLinkAdapter
{
public:
    void PopulateDependencies(DependencySet& dependencies) override { dependencies.insert(typeid(T)); }
    void Initialize() override
    {
        if (Engine::Ptr<T> service; Core::GlobalManager::AGame::TryGetService(service))
            Initialize(service);
    }
    void Terminate() override
    {
        if (Engine::Ptr<T> service; Core::GlobalManager::AGame::TryGetService(service))
            Terminate(service);
    }
    virtual void Initialize(const Engine::Ptr<T>& service) = 0;
    virtual void Terminate(const Engine::Ptr<T>& service) = 0;
};

} // namespace Vesk::DeepLinking
