#pragma once

// The fields the game's offer providers author alike, read once for all of them.

#include "gameplay/claiming/ClaimMetaData.h"
#include "meta/offers/OfferVisualBundle.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/object/Object.h"

namespace Cogfront::OfferProviderFields
{

/// Reads the required look "_VisualBundle" and the optional "_ClaimMetaData", both inline; a missing look is a
/// non-fatal error and leaves the offer without one.
inline void ReadLookAndClaim(const Engine::Json& fields, Engine::AssetLoadContext& context,
                             Engine::Ptr<OfferVisualBundle>& visualBundle,
                             Engine::Ptr<Cogfront::ClaimMetaData>& claimMetaData)
{
    if (!context.ReadObject(fields, "_VisualBundle", [&visualBundle, &context](const Engine::Json& object) {
            visualBundle = Engine::MakeObject<OfferVisualBundle>();
            visualBundle->ReadFields(object, context);
        }))
        context.NonFatalError("_VisualBundle", "is required: the offer has no look");
    context.ReadObject(fields, "_ClaimMetaData", [&claimMetaData, &context](const Engine::Json& object) {
        claimMetaData = Engine::MakeObject<Cogfront::ClaimMetaData>();
        claimMetaData->ReadFields(object, context);
    });
}

} // namespace Cogfront::OfferProviderFields
