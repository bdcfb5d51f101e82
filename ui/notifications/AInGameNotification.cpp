/*
 * Fills a pop-up's view from a notification's data. Each kind disables the parts it does not use
 * and enables its own before setting their text, so the result does not depend on which kind the
 * view showed before.
 */
#include "ui/notifications/AInGameNotification.h"

#include "ui/notifications/InGameNotificationView.h"

namespace Vesk::UI::InGameNotifications
{

void AInGameNotification::ApplyIcon(InGameNotificationView& view) const
{
    if (Engine::IsAlive(view.Icon.get()))
    {
        view.Icon->SetEnabled(Icon != nullptr);
        view.Icon->SetSprite(Icon);
    }
}

void InGameInfoNotification::Apply(InGameNotificationView& view)
{
    view.DisableTitle();
    view.DisableDescription();
    view.EnableInfo();
    view.SetInfoText(InfoText);
    ApplyIcon(view);
}

void InGameNotification::Apply(InGameNotificationView& view)
{
    view.DisableInfo();
    view.EnableTitle();
    view.EnableDescription();
    view.SetTitleText(TitleText);
    view.SetDescriptionText(DescriptionText);
    // The colour is set on the text object itself, which may be absent.
    if (Engine::IsAlive(view.TitleText.get()))
        view.TitleText->SetColor(TitleColor);
    ApplyIcon(view);
}

} // namespace Vesk::UI::InGameNotifications
