#pragma once

// The authored settings that both kinds of chunk manager have, under the same names.

#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace Vesk::CurrencyFlyIn
{

/// Reads the pools, templates, chunk count and timing, scale, addition ease and fall of a chunk manager.
template <class TManager>
void ReadSharedChunkSettings(TManager& manager, const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "CreateGlobalPoolIfMissing", manager.CreateGlobalPoolIfMissing);
    context.Read(fields, "AdditionPoolUniqueID", manager.AdditionPoolUniqueID);
    context.ReadReference(fields, "AdditionChunkTemplate", manager.AdditionChunkTemplate);
    context.Read(fields, "SubtractionPoolUniqueID", manager.SubtractionPoolUniqueID);
    context.ReadReference(fields, "SubtractionChunkTemplate", manager.SubtractionChunkTemplate);
    context.Read(fields, "DesiredChunkCount", manager.DesiredChunkCount);
    context.Read(fields, "TimeIntervalBetweenChunks", manager.TimeIntervalBetweenChunks);
    context.Read(fields, "TweenDuration", manager.TweenDuration);
    context.Read(fields, "MaxParabolaAmplitude", manager.MaxParabolaAmplitude);
    context.Read(fields, "AlphaAnimDuration", manager.AlphaAnimDuration);
    context.Read(fields, "AnimateScale", manager.AnimateScale);
    context.Read(fields, "FromScale", manager.FromScale);
    context.Read(fields, "ToScale", manager.ToScale);
    context.ReadObject(fields, "AdditionEase", [&manager, &context](const Engine::Json& object) {
        manager.AdditionEase.ReadFields(object, context);
    });
    context.Read(fields, "FallDistance", manager.FallDistance);
    context.Read(fields, "FallDuration", manager.FallDuration);
}

} // namespace Vesk::CurrencyFlyIn
