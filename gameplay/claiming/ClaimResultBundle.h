/*
 * Wraps a claim result context in an engine object of its own; the pointer is kept as given, so
 * null stays null.
 */
#pragma once

#include "platform/object/Object.h"
#include "rewards/core/ClaimResultContext.h"

namespace Cogfront
{

/// Holds one claim result context.
class ClaimResultBundle : public Engine::Object
{
public:
    explicit ClaimResultBundle(Engine::Ptr<Vesk::Rewards::ClaimResultContext> claimContext)
        : ClaimContext(std::move(claimContext))
    {
    }

    Engine::Ptr<Vesk::Rewards::ClaimResultContext> ClaimContext;
};

} // namespace Cogfront
