#pragma once

#include <cstdint>

#include "currency/model/CurrencyAmount.h"
#include "presentation/infobubbles/IInfoBubbleDefinition.h"

namespace Vesk::Skipits
{

/// The bubble that lets the player choose between a video and a ticket: its template and the tickets it costs.
class SkipitsBubbleDefinition final : public Engine::Object, public InfoBubbles::IInfoBubbleDefinition
{
public:
    using SkipAmountPtr = Engine::Ptr<CurrencySystem::CurrencyAmount<int32_t>>;

    SkipitsBubbleDefinition(Engine::Ptr<Engine::Prefab> prefab, SkipAmountPtr skipAmount)
        : _Prefab(std::move(prefab)), _skipAmount(std::move(skipAmount))
    {
    }

    /// The bubble template (its root holds a SkipitsBubbleController).
    const Engine::Ptr<Engine::Prefab>& Prefab() const { return _Prefab; }
    /// The tickets a skip costs.
    const SkipAmountPtr& SkipAmount() const { return _skipAmount; }

    Engine::Ptr<Engine::Prefab> Template() const override { return _Prefab; }
    /// The bubble stays until the player answers.
    bool HideAfterTime() const override { return false; }
    float ShowDuration() const override { return 1.0f; }

private:
    Engine::Ptr<Engine::Prefab> _Prefab;
    SkipAmountPtr _skipAmount;
};

} // namespace Vesk::Skipits
