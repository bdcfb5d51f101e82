#pragma once

#include <cstdint>

#include "data/time/UTimeSpan.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::Conditions
{
class ICondition;
} // namespace Vesk::Conditions

namespace Vesk::RateApp
{

/// The rate prompt's settings.
class RateAppConfig : public Engine::ScriptableObject
{
public:
    /// The lowest rating sent to the store.
    int32_t FilteredMinRating() const { return m_FilteredMinRating; }
    void SetFilteredMinRating(int32_t rating) { m_FilteredMinRating = rating; }
    /// How long the prompt rests after it showed or was answered.
    Engine::TimeSpan PopupCooldown() const { return m_PopupCooldown.Value(); }
    void SetPopupCooldown(DataStructures::UTimeSpan cooldown) { m_PopupCooldown = cooldown; }
    /// When the prompt may show; none: always.
    const Engine::Ptr<Conditions::ICondition>& ShowCondition() const { return m_ShowCondition; }
    void SetShowCondition(Engine::Ptr<Conditions::ICondition> condition) { m_ShowCondition = std::move(condition); }
    /// Whether a player whose rating stayed below the minimum is asked again.
    bool ShowRatingWhenRatingWasFilteredOut() const { return m_ShowRatingWhenRatingWasFilteredOut; }
    void SetShowRatingWhenRatingWasFilteredOut(bool value) { m_ShowRatingWhenRatingWasFilteredOut = value; }

    /// Reads "_FilteredMinRating", "_PopupCooldown", "_ShowCondition" and "_ShowRatingWhenRatingWasFilteredOut".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    int32_t m_FilteredMinRating = 5;
    DataStructures::UTimeSpan m_PopupCooldown{0, 30, 0};
    Engine::Ptr<Conditions::ICondition> m_ShowCondition;
    bool m_ShowRatingWhenRatingWasFilteredOut = false;
};

} // namespace Vesk::RateApp
