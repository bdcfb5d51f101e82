#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/remotedata/ARemoteDataProvider.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::GameServices::CloudContentDelivery
{

/// The backend's content-delivery service as a scene component; nothing calls the service yet.
class CCDManager : public Engine::MonoBehaviour
{
};

} // namespace Vesk::GameServices::CloudContentDelivery

namespace Vesk::GameServices::CloudContentDelivery::RemoteData
{

/// Where a content-delivery provider is to read remote data from: a bucket, its release badge and the entries whose
/// override is active.
class CcdRemoteDataConfig : public Engine::ScriptableObject
{
public:
    std::string m_BucketId;
    /// May be missing: then no entry's override is active.
    std::optional<std::vector<std::string>> m_EntryOverrides;
    bool m_OverrideReleaseBadge = false;
    std::string m_ReleaseBadgeOverride;

    const std::string& BucketId() const { return m_BucketId; }
    /// The override when it is switched on, else "latest".
    std::string ReleaseBadge() const;
    /// Whether the list exists and holds the key (exact text).
    bool IsOverrideActive(const std::string& entryKey) const;

    /// Reads "_BucketId", "_EntryOverrides", "_OverrideReleaseBadge" and "_ReleaseBadgeOverride".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;
};

/// The provider that is to read remote data from a content-delivery bucket. It keeps the base load: listed among
/// the remote data service's providers it stays Fetching and contributes nothing.
class CcdRemoteDataProvider : public Vesk::RemoteData::ARemoteDataProvider
{
};

} // namespace Vesk::GameServices::CloudContentDelivery::RemoteData
