#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::RemoteConfig
{
class RemoteConfigValueUpdater;
} // namespace Vesk::RemoteConfig

namespace Vesk::RemoteData
{
class RemoteDataValue;
enum class RemoteUpdateResolveResult;
} // namespace Vesk::RemoteData

namespace Cogfront::Entities::RemoteData
{

/// A view switch driven by one remote value: it reads its reader under its own key and asks it once, with its
/// warnings, when it is created (also before the remote data service is there); the answer reaches OnValue only while
/// the switch lives.
class ARemoteConfigSwitch : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    /// Reads the reader ({"_RemoteId", "_RemoteKeyTree"}) under the switch's key, making it when absent.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    explicit ARemoteConfigSwitch(std::string readerKey) : _readerKey(std::move(readerKey)) {}

    void Awake() override;

    /// The switch's reader field.
    virtual Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater>& Reader() = 0;
    virtual void OnValue(const Vesk::RemoteData::RemoteDataValue& value,
                         Vesk::RemoteData::RemoteUpdateResolveResult result) = 0;

private:
    std::string _readerKey;
};

} // namespace Cogfront::Entities::RemoteData
