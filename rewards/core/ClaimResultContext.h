#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Object.h"
#include "rewards/core/AClaimResultContextPart.h"

namespace Vesk::Rewards
{

/// What a claim leaves to be shown: its parts are gathered (and merged) while rewards are granted silently, then
/// played once, by one visual claim, at a moment the caller chooses.
class ClaimResultContext : public Engine::Object
{
public:
    /// True once the visual claim ran; the context then refuses another one and refuses to be merged.
    bool AlreadyVisuallyClaimed() const { return _alreadyVisuallyClaimed; }
    /// The parts, in the order they were added.
    const std::vector<Engine::Ptr<AClaimResultContextPart>>& ContextParts() const { return _contextParts; }

    /// Offers the part to each existing part in order; the first that merges it ends the call, else it is appended.
    /// A missing part is ignored.
    void AddContextPart(const Engine::Ptr<AClaimResultContextPart>& newContextPart);
    /// Adds every part of `other`, in order, through `AddContextPart`; `other` stays as it was. An already visually
    /// claimed `other` logs "Attempt to merge already visualised contexts!" and merges nothing.
    void Merge(const Engine::Ptr<ClaimResultContext>& other);
    /// Plays every part from the transform, once: a second call logs "Attempt to perform visual claim on already
    /// visually claimed context!" and plays nothing.
    void PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot);
    /// The same from a screen position.
    void PerformVisualClaim(Engine::Vector3 sourceScreenPosition);

    /// Moves the parts that are a TContextPart, in order, into a new context (not visually claimed) and answers it.
    template <class TContextPart> Engine::Ptr<ClaimResultContext> ExtractContextParts();
    /// The first part that is a TContextPart, or false with null.
    template <class TContextPart> bool TryGetContextPart(Engine::Ptr<TContextPart>& resultContextPart) const;

private:
    // Logs and answers true when the visual claim already ran.
    bool RefuseSecondVisualClaim() const;

    bool _alreadyVisuallyClaimed = false;
    std::vector<Engine::Ptr<AClaimResultContextPart>> _contextParts;
};

template <class TContextPart> Engine::Ptr<ClaimResultContext> ClaimResultContext::ExtractContextParts()
{
    auto extracted = Engine::MakeObject<ClaimResultContext>();
    std::vector<Engine::Ptr<AClaimResultContextPart>> kept;
    std::vector<Engine::Ptr<AClaimResultContextPart>> moved;
    for (auto& part : _contextParts)
        (std::dynamic_pointer_cast<TContextPart>(part) ? moved : kept).push_back(std::move(part));
    _contextParts = std::move(kept);
    for (const auto& part : moved)
        extracted->AddContextPart(part);
    return extracted;
}

template <class TContextPart>
bool ClaimResultContext::TryGetContextPart(Engine::Ptr<TContextPart>& resultContextPart) const
{
    for (const auto& part : _contextParts)
        if (auto typed = std::dynamic_pointer_cast<TContextPart>(part))
        {
            resultContextPart = std::move(typed);
            return true;
        }
    resultContextPart = nullptr;
    return false;
}

} // namespace Vesk::Rewards
