/*
 * Hides the icon images of a pop-up when it wakes, and switches and fills its text lines, passing
 * over parts that are not there.
 */
#include "ui/notifications/InGameNotificationView.h"

#include "platform/scene/GameObject.h"

namespace Vesk::UI::InGameNotifications
{

namespace
{
void HideImage(const Engine::Ptr<Engine::Image>& image)
{
    if (!Engine::IsAlive(image.get()))
        return;
    // Only the alpha changes, so the image keeps its tint for the later fade-in.
    Engine::Color color = image->color();
    color.a = 0.0f;
    image->SetColor(color);
}
} // namespace

void InGameNotificationView::Awake()
{
    HideImage(Icon);
    HideImage(IconBkg);
}

void InGameNotificationView::SetLineActive(const Engine::Ptr<Engine::RichTextLabel>& line, bool active)
{
    if (Engine::IsAlive(line.get()))
        line->gameObject()->SetActive(active);
}

void InGameNotificationView::SetLineText(const Engine::Ptr<Engine::RichTextLabel>& line,
                                         const Engine::Ptr<Engine::LocalizeStringEvent>& localize,
                                         const std::string& text)
{
    // Label and localization are checked separately, since a line may have one without the other.
    if (Engine::IsAlive(line.get()))
        line->SetText(text);
    if (Engine::IsAlive(localize.get()))
        localize->SetEnabled(false);
}

} // namespace Vesk::UI::InGameNotifications
