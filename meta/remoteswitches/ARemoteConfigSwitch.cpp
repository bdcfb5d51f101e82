/*
 * Connects a view to one remote value in two steps: ReadFields fills the reader that the subclass
 * exposes, then Awake asks it and forwards the answer to the subclass's OnValue.
 */
#include "meta/remoteswitches/ARemoteConfigSwitch.h"

#include "backend/integrations/remoteconfig/RemoteConfigValueUpdater.h"
#include "platform/assets/AssetLoadContext.h"

namespace Cogfront::Entities::RemoteData
{

void ARemoteConfigSwitch::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // A reference to the subclass's own field, so a reader made in the callback stays with the
    // subclass.
    auto& reader = Reader();
    context.ReadObject(fields, _readerKey, [&](const Engine::Json& object) {
        if (reader == nullptr)
            reader = Engine::MakeObject<Vesk::RemoteConfig::RemoteConfigValueUpdater>();
        reader->ReadUpdaterFields(object, context);
    });
}

void ARemoteConfigSwitch::Awake()
{
    const auto& reader = Reader();
    if (reader == nullptr)
        return;
    // The callback holds the switch weakly, since the answer can come after the switch is gone.
    const Engine::Weak<ARemoteConfigSwitch> weak = SharedAs<ARemoteConfigSwitch>();
    reader->UpdateValue(
        Vesk::RemoteData::RemoteUpdateResolveDelegate<Vesk::RemoteData::RemoteDataValue>(
            [weak](const Vesk::RemoteData::RemoteDataValue& value, Vesk::RemoteData::RemoteUpdateResolveResult result) {
                if (const auto alive = weak.lock(); Engine::IsAlive(alive))
                    alive->OnValue(value, result);
            }),
        true);
}

} // namespace Cogfront::Entities::RemoteData
