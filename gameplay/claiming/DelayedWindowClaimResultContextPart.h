#pragma once

#include "gameplay/claiming/ClaimWindowContext.h"
#include "rewards/core/AClaimResultContextPart.h"

namespace Cogfront
{

/// Opens a claim window only when the claim that holds it is shown (a chest's contents after the window of the
/// reward that held the chest). Never merged: every such part opens its own window.
class DelayedWindowClaimResultContextPart : public Vesk::Rewards::AClaimResultContextPart
{
public:
    explicit DelayedWindowClaimResultContextPart(Engine::Ptr<Cogfront::ClaimWindowContext> claimWindowContext)
        : _claimWindowContext(std::move(claimWindowContext))
    {
    }

    const Engine::Ptr<Cogfront::ClaimWindowContext>& ClaimWindowContext() const { return _claimWindowContext; }

    /// False.
    bool TryMerge(const Engine::Ptr<Vesk::Rewards::AClaimResultContextPart>& other) override;
    /// Both ignore the position and queue the window through the registered global reward claimer.
    void PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot) override;
    void PerformVisualClaim(Engine::Vector3 sourceScreenPos) override;

private:
    void OpenWindow() const;

    Engine::Ptr<Cogfront::ClaimWindowContext> _claimWindowContext;
};

} // namespace Cogfront
