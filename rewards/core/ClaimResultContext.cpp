/*
 * Gathers the after-effects of claims and plays them in one go. Parts come in through
 * AddContextPart, also from Merge, and either form of PerformVisualClaim plays them and sets the
 * flag that blocks a later play or a merge into another context.
 */
#include "rewards/core/ClaimResultContext.h"

#include "core/logging/Debug.h"
#include "platform/scene/Transform.h"

namespace Vesk::Rewards
{

void ClaimResultContext::AddContextPart(const Engine::Ptr<AClaimResultContextPart>& newContextPart)
{
    if (!newContextPart)
        return;
    // A merge may add parts of its own: ask the parts present when the call began.
    const auto existing = _contextParts;
    for (const auto& part : existing)
        if (part->TryMerge(newContextPart))
            return;
    _contextParts.push_back(newContextPart);
}

void ClaimResultContext::Merge(const Engine::Ptr<ClaimResultContext>& other)
{
    // Merging a context into itself would offer its parts to themselves.
    if (!other || other.get() == this)
        return;
    if (other->AlreadyVisuallyClaimed())
    {
        VDEBUG_LOG_ERROR("Attempt to merge already visualised contexts!");
        return;
    }
    const auto parts = other->_contextParts;
    for (const auto& part : parts)
        AddContextPart(part);
}

bool ClaimResultContext::RefuseSecondVisualClaim() const
{
    if (!_alreadyVisuallyClaimed)
        return false;
    VDEBUG_LOG_ERROR("Attempt to perform visual claim on already visually claimed context!");
    return true;
}

void ClaimResultContext::PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot)
{
    if (RefuseSecondVisualClaim())
        return;
    // A part that adds to this context while it plays changes the member and not this copy, so the
    // loop stays valid and the addition is not played by this call.
    const auto parts = _contextParts;
    for (const auto& part : parts)
        part->PerformVisualClaim(sourceRoot);
    // Set also when there were no parts, so an empty context is used up by its first visual claim
    // too.
    _alreadyVisuallyClaimed = true;
}

void ClaimResultContext::PerformVisualClaim(Engine::Vector3 sourceScreenPosition)
{
    // The flag is shared with the transform form: whichever runs first uses up the context for
    // both.
    if (RefuseSecondVisualClaim())
        return;
    const auto parts = _contextParts;
    for (const auto& part : parts)
        part->PerformVisualClaim(sourceScreenPosition);
    _alreadyVisuallyClaimed = true;
}

} // namespace Vesk::Rewards
