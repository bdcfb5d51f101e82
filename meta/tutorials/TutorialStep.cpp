/*
 * Loads a game step's bubble, spotlight and corner settings on top of the framework's own step
 * fields.
 */
#include "meta/tutorials/TutorialStep.h"

#include "platform/assets/AssetLoadContext.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/localization/LocalizedStringJson.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

// Clears the output as well, so a caller reusing a variable is not left with an earlier sprite.
bool TutorialStep::TryToGetBubbleSprite(Engine::Ptr<Engine::Sprite>& sprite) const
{
    sprite = nullptr;
    return false;
}

void TutorialStep::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialStep::ReadFields(fields, context);
    Vesk::Localization::LocalizedStringJson::Read(fields, "_BubbleTextLocalized", context, m_BubbleTextLocalized);
    context.Read(fields, "_BubblePosition", m_BubblePosition);
    // The feather is stored even when the flag is off, but SpotlightFeather then ignores it: a
    // value of 5 without the flag still gives 2.
    context.Read(fields, "_OverrideSpotlightFeather", m_OverrideSpotlightFeather);
    context.ReadNonNegative(fields, "_OverridenSpotlightFeather", m_OverridenSpotlightFeather);
    context.Read(fields, "_TargetHighlightType", m_TargetHighlightType);
    context.ReadObject(fields, "_CornersPadding",
                       [&](const Engine::Json& padding) { m_CornersPadding.ReadFields(padding, context); });
    context.Read(fields, "_HighlightCorners", m_HighlightCorners);
}

} // namespace Cogfront::Entities::Tutorial::Scripts
