/*
 * Pushes the stored kind and amount to the images and the label. The setters store their value
 * before refreshing, because the update methods take no arguments and read the fields. The images
 * are also refreshed on each showing, the label only by SetAmount.
 */
#include "meta/rewardwrappers/RewardWrapperRewardDisplay.h"

#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace Cogfront
{

void RewardWrapperRewardDisplay::SetWrapperDefinition(Engine::Ptr<RewardWrapperVisualDefinition> definition)
{
    m_WrapperDefinition = std::move(definition);
    UpdateImages();
}

void RewardWrapperRewardDisplay::SetAmount(int32_t amount)
{
    m_RewardAmount = amount;
    UpdateText();
    UpdateImages();
}

void RewardWrapperRewardDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    UpdateImages();
}

void RewardWrapperRewardDisplay::UpdateImages()
{
    // Without a kind the images keep the sprites they have.
    if (!m_WrapperDefinition)
        return;
    for (const ImageSpriteElement& element : m_UpdatedImageSprites)
    {
        const Engine::Ptr<Engine::Image> target = element.Target();
        if (!element.Enabled() || !Engine::IsAlive(target) || !element.VisualId())
            continue;
        // Quietly: a kind need not have every sprite a layout asks for.
        Engine::Ptr<Engine::Sprite> sprite;
        // On a miss the target is not touched and keeps its current sprite.
        if (m_WrapperDefinition->TryGetSprite(element.VisualId(), sprite))
            target->SetSprite(sprite);
    }
}

void RewardWrapperRewardDisplay::UpdateText()
{
    if (!m_ValueText.IsToggled())
        return;
    // A field that is toggled on can still point to no label, so it is locked and tested first.
    if (const Engine::Ptr<Engine::Text> label = m_ValueText.Field().lock(); Engine::IsAlive(label))
        label->SetText(std::to_string(m_RewardAmount));
}

} // namespace Cogfront
