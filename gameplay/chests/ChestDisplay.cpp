/*
 * Puts a chest's name and sprites into whichever UI targets are alive.
 */
#include "gameplay/chests/ChestDisplay.h"

#include "presentation/localization/LocalizedStringExtensions.h"

namespace Cogfront
{

void ChestDisplay::SetChest(const Engine::Ptr<ChestDefinition>& chestDefinition)
{
    if (!chestDefinition)
        return;
    if (Engine::IsAlive(m_NameText) && chestDefinition->NameLocalized())
        m_NameText->SetText(
            Vesk::Localization::LocalizedStringExtensions::GetSafeLocalizedString(*chestDefinition->NameLocalized()));
    const auto& visual = chestDefinition->ChestVisual();
    // The name is already set by now, so a chest without a living visual still shows its name,
    // while both images keep the sprites they had before.
    if (!Engine::IsAlive(visual))
        return;
    if (Engine::IsAlive(m_OpenChestImage))
        m_OpenChestImage->SetSprite(visual->SpriteOpened());
    if (Engine::IsAlive(m_ClosedChestImage))
        m_ClosedChestImage->SetSprite(visual->SpriteClosed());
}

} // namespace Cogfront
