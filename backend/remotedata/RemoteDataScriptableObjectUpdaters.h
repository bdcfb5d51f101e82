#pragma once

// Updaters of authored assets: each pushes one remote value into its asset once the remote data service is ready.

#include <string>
#include <vector>

#include "backend/remotedata/RemoteDataExtensionMethods.h"
#include "backend/remotedata/RemoteDataManager.h"
#include "core/definitions/EnhancedScriptableObject.h"
#include "core/globalmanager/AGame.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"

namespace Vesk::RemoteData
{

class ARemoteConfigScriptableObjectUpdater;

/// An authored asset that remote data can update.
class IConfigurable
{
public:
    virtual ~IConfigurable() = default;
    /// The updater that updates this asset.
    virtual void SetUpdaterReference(const Engine::Ptr<ARemoteConfigScriptableObjectUpdater>& updater) = 0;
};

/// The base of the asset updaters.
class ARemoteConfigScriptableObjectUpdater : public Core::Data::EnhancedScriptableObject
{
public:
    /// The asset to update; InvalidCastException when it is not of the updater's asset type.
    virtual void SetConfigurable(const Engine::Ptr<IConfigurable>& configurable) = 0;
};

/// An updater of assets of type TConfigurable: once enabled it hands itself to its asset and waits for the remote
/// data service; disabled before that, it stops waiting.
template <class TConfigurable> class ARemoteDataScriptableObjectUpdater : public ARemoteConfigScriptableObjectUpdater
{
public:
    Engine::Ptr<TConfigurable> m_Configurable;

    void SetConfigurable(const Engine::Ptr<IConfigurable>& configurable) override
    {
        auto typed = std::dynamic_pointer_cast<TConfigurable>(configurable);
        if (configurable && !typed)
            throw Engine::InvalidCastException("Unable to cast object of type '" +
                                               Engine::TypeName(typeid(*configurable)) + "' to type '" +
                                               Engine::TypeName<TConfigurable>() + "'.");
        m_Configurable = std::move(typed);
        if (m_Configurable)
            m_Configurable->SetUpdaterReference(SharedAs<ARemoteConfigScriptableObjectUpdater>());
    }

protected:
    /// The remote data service is registered.
    virtual void HandleRemoteConfigProviderReady(const Engine::Ptr<RemoteDataManager>& service) = 0;

    void PlayModeStarted() override
    {
        ARemoteConfigScriptableObjectUpdater::PlayModeStarted();
        if (m_Configurable)
            m_Configurable->SetUpdaterReference(SharedAs<ARemoteConfigScriptableObjectUpdater>());
        _remoteDataReadyCallback = Callback::BindWeak(SharedAs<ARemoteDataScriptableObjectUpdater>(),
                                                      &ARemoteDataScriptableObjectUpdater::OnRemoteDataReady);
        _remoteDataPromise = Core::GlobalManager::AGame::WhenServiceWeak<RemoteDataManager>();
        _remoteDataPromise->Then(_remoteDataReadyCallback);
    }

    void PlayModeEnded() override
    {
        if (_remoteDataPromise)
            _remoteDataPromise->RemoveListener(_remoteDataReadyCallback);
        _remoteDataPromise = nullptr;
        _remoteDataReadyCallback = nullptr;
        ARemoteConfigScriptableObjectUpdater::PlayModeEnded();
    }

private:
    using Callback = Core::GlobalManager::AGame::ServiceCallback<RemoteDataManager>;

    void OnRemoteDataReady(Engine::Ptr<RemoteDataManager> service)
    {
        _remoteDataPromise = nullptr;
        HandleRemoteConfigProviderReady(service);
    }

    Engine::Ptr<Core::GlobalManager::AGame::WeakServicePromise<RemoteDataManager>> _remoteDataPromise;
    Callback _remoteDataReadyCallback;
};

template <class TConfigurable, class... TValue> class RemoteDataSingleValueScriptableObjectUpdater;

/// An updater of one remote value by key and path.
template <class TConfigurable>
class RemoteDataSingleValueScriptableObjectUpdater<TConfigurable>
    : public ARemoteDataScriptableObjectUpdater<TConfigurable>
{
public:
    std::string m_RemoteId;
    std::vector<std::string> m_RemoteKeyTree;
};

/// An updater of one remote value read as a TValue: the value-available callback runs only when the value exists and
/// converts.
template <class TConfigurable, class TValue>
class RemoteDataSingleValueScriptableObjectUpdater<TConfigurable, TValue>
    : public RemoteDataSingleValueScriptableObjectUpdater<TConfigurable>
{
protected:
    /// The value is available.
    virtual void OnValueAvailable(const TValue& value) = 0;

    void HandleRemoteConfigProviderReady(const Engine::Ptr<RemoteDataManager>& service) override
    {
        if (!service)
            return;
        RemoteDataExtensionMethods::UpdateValue<TValue>(
            *service, std::function<void(const TValue&)>([this](const TValue& value) { OnValueAvailable(value); }),
            this->m_RemoteId, &this->m_RemoteKeyTree, true);
    }
};

} // namespace Vesk::RemoteData
