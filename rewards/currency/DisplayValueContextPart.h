#pragma once

#include <memory>
#include <vector>

#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/object/Object.h"
#include "rewards/core/AClaimResultContextPart.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// The pending display updates of a claim's silent grants, held in its claim result context until the visual claim
/// plays them from the claim's source: the gains fly in and the display values catch up. One context holds a single
/// part of this kind: a new one merges into it (grant order kept, whatever the currency or wallet).
template <class TDisplayValue> class DisplayValueContextPart : public AClaimResultContextPart
{
public:
    using DisplayValueList = std::vector<Engine::Ptr<TDisplayValue>>;

    /// Keeps the list object itself.
    explicit DisplayValueContextPart(Engine::Ptr<DisplayValueList> displayValues)
        : _displayValues(std::move(displayValues))
    {
    }
    /// A new list holding the one update.
    explicit DisplayValueContextPart(Engine::Ptr<TDisplayValue> displayValue)
        : _displayValues(std::make_shared<DisplayValueList>(DisplayValueList{std::move(displayValue)}))
    {
    }

    const Engine::Ptr<DisplayValueList>& DisplayValues() const { return _displayValues; }

    /// Appends the updates of another part of this kind; false (nothing changed) for anything else.
    bool TryMerge(const Engine::Ptr<AClaimResultContextPart>& other) override;
    /// Each update in order: from a UI element whose canvas has a camera, from its place on screen; otherwise from
    /// the transform's world position (no start point without a transform).
    void PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot) override;
    /// Each update in order, from the top UI point under the screen position.
    void PerformVisualClaim(Engine::Vector3 sourceScreenPos) override;

private:
    Engine::Ptr<DisplayValueList> _displayValues;
};

extern template class DisplayValueContextPart<CurrencySystem::IUpdateCurrencyDisplayValue>;

} // namespace Vesk::Rewards::CurrencyRewards
