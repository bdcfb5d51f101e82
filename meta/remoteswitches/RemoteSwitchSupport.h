/*
 * Offers the read-then-ask sequence of a remote switch as free functions, for an owner that keeps
 * its reader in a field of its own. ReadReader fills that reader from the asset fields, and
 * Request later asks it and passes the answer to a member function of the owner. Request does
 * nothing with a null reader, so the reader has to be read or assigned first.
 */
#pragma once

#include <functional>
#include <string_view>

#include "backend/integrations/remoteconfig/RemoteConfigValueUpdater.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront::Entities::RemoteData::RemoteSwitchSupport
{

/// Reads the reader authored under `key` (its key and path), making it when absent.
inline void ReadReader(const Engine::Json& fields, std::string_view key,
                       Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater>& reader,
                       Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&](const Engine::Json& object) {
        // A reader that is already there is kept and refilled, not replaced.
        if (reader == nullptr)
            reader = Engine::MakeObject<Vesk::RemoteConfig::RemoteConfigValueUpdater>();
        reader->ReadUpdaterFields(object, context);
    });
}

/// Asks the reader once, with its warnings; the answer reaches `handle` only while `owner` lives.
template <class TOwner>
void Request(const Engine::Ptr<Vesk::RemoteConfig::RemoteConfigValueUpdater>& reader, const Engine::Ptr<TOwner>& owner,
             void (TOwner::*handle)(const Vesk::RemoteData::RemoteDataValue&,
                                    Vesk::RemoteData::RemoteUpdateResolveResult))
{
    if (reader == nullptr)
        return;
    const Engine::Weak<TOwner> weak = owner;
    // The member pointer is copied into the callback; if it names a virtual method, the owner's
    // override is called.
    reader->UpdateValue(Vesk::RemoteData::RemoteUpdateResolveDelegate<Vesk::RemoteData::RemoteDataValue>(
                            [weak, handle](const Vesk::RemoteData::RemoteDataValue& value,
                                           Vesk::RemoteData::RemoteUpdateResolveResult result) {
                                // The locked pointer keeps the owner in memory for the length of
                                // the call.
                                if (const auto alive = weak.lock(); Engine::IsAlive(alive))
                                    ((*alive).*handle)(value, result);
                            }),
                        true);
}

} // namespace Cogfront::Entities::RemoteData::RemoteSwitchSupport
