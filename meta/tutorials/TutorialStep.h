#pragma once

#include <cstdint>

#include "data/values/URectOffset.h"
#include "liveops/tutorials/ATutorialStep.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

/// The screen anchor under which a step's bubble is placed.
enum class BubblePosition : int32_t
{
    TopLeft = 0,
    TopRight = 1,
    MidRight = 2,
    BotRight = 3,
    BotLeft = 4,
    MidLeft = 5,
    Center = 6,
};

/// The decoration around a step's spotlighted target.
enum class TargetHighlightType : int32_t
{
    RectangularCorners = 0,
    None = 1,
};

/// A step of the game's tutorials: the framework's step with its bubble's text and anchor, the spotlight's softness
/// and the corner frame around the target.
class TutorialStep final : public Vesk::Tutorials::ATutorialStep
{
public:
    /// The spotlight's softness when none is set on the step.
    static constexpr float DEFAULT_SPOTLIGHT_FEATHER = 2.0f;

    Engine::Ptr<Vesk::Localization::LocalizedString> BubbleMessage() const override { return m_BubbleTextLocalized; }
    /// Game bubbles have no picture.
    bool TryToGetBubbleSprite(Engine::Ptr<Engine::Sprite>& sprite) const override;

    BubblePosition GetBubblePosition() const { return m_BubblePosition; }
    /// The overridden softness when the step overrides it, else 2.
    float SpotlightFeather() const
    {
        return m_OverrideSpotlightFeather ? m_OverridenSpotlightFeather : DEFAULT_SPOTLIGHT_FEATHER;
    }
    TargetHighlightType GetTargetHighlightType() const { return m_TargetHighlightType; }
    const Vesk::DataStructures::URectOffset& CornersPadding() const { return m_CornersPadding; }
    bool HighlightCorners() const { return m_HighlightCorners; }

    /// Authored set-up (steps made in code).
    void SetBubbleTextLocalized(Engine::Ptr<Vesk::Localization::LocalizedString> text)
    {
        m_BubbleTextLocalized = std::move(text);
    }
    void SetBubblePosition(BubblePosition position) { m_BubblePosition = position; }
    void SetOverriddenSpotlightFeather(bool overrides, float feather)
    {
        m_OverrideSpotlightFeather = overrides;
        m_OverridenSpotlightFeather = feather;
    }
    void SetTargetHighlightType(TargetHighlightType type) { m_TargetHighlightType = type; }
    void SetCornersPadding(Vesk::DataStructures::URectOffset padding) { m_CornersPadding = padding; }
    void SetHighlightCorners(bool highlight) { m_HighlightCorners = highlight; }

    /// Reads the framework's fields, then "_BubbleTextLocalized", "_BubblePosition", "_OverrideSpotlightFeather",
    /// "_OverridenSpotlightFeather" (not below 0), "_TargetHighlightType", "_CornersPadding" and "_HighlightCorners".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<Vesk::Localization::LocalizedString> m_BubbleTextLocalized;
    BubblePosition m_BubblePosition = BubblePosition::MidRight;
    bool m_OverrideSpotlightFeather = false;
    float m_OverridenSpotlightFeather = 0.0f;
    TargetHighlightType m_TargetHighlightType = TargetHighlightType::RectangularCorners;
    Vesk::DataStructures::URectOffset m_CornersPadding;
    bool m_HighlightCorners = true;
};

} // namespace Cogfront::Entities::Tutorial::Scripts

template <> struct Engine::EnumRange<Cogfront::Entities::Tutorial::Scripts::BubblePosition>
{
    static constexpr auto First = Cogfront::Entities::Tutorial::Scripts::BubblePosition::TopLeft;
    static constexpr auto Last = Cogfront::Entities::Tutorial::Scripts::BubblePosition::Center;
};
template <> struct Engine::EnumRange<Cogfront::Entities::Tutorial::Scripts::TargetHighlightType>
{
    static constexpr auto First = Cogfront::Entities::Tutorial::Scripts::TargetHighlightType::RectangularCorners;
    static constexpr auto Last = Cogfront::Entities::Tutorial::Scripts::TargetHighlightType::None;
};
