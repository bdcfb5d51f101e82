#pragma once

#include <string>

#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"

namespace Vesk::UI::InGameNotifications
{

/// The parts of a notification pop-up: the icon and three text lines, each with an optional localization component.
class InGameNotificationView : public Engine::MonoBehaviour
{
public:
    void EnableTitle() { SetLineActive(TitleText, true); }
    void DisableTitle() { SetLineActive(TitleText, false); }
    void EnableDescription() { SetLineActive(DescriptionText, true); }
    void DisableDescription() { SetLineActive(DescriptionText, false); }
    void EnableInfo() { SetLineActive(InfoText, true); }
    void DisableInfo() { SetLineActive(InfoText, false); }

    /// Writes plain text; the line's localization is switched off so that it does not overwrite it.
    void SetTitleText(const std::string& text) { SetLineText(TitleText, TitleLocalize, text); }
    void SetDescriptionText(const std::string& text) { SetLineText(DescriptionText, DescriptionLocalize, text); }
    void SetInfoText(const std::string& text) { SetLineText(InfoText, InfoLocalize, text); }

    Engine::Ptr<Engine::Image> Icon;
    Engine::Ptr<Engine::Image> IconBkg;
    Engine::Ptr<Engine::RectTransform> IconTransform;
    Engine::Ptr<Engine::RichTextLabel> TitleText;
    Engine::Ptr<Engine::LocalizeStringEvent> TitleLocalize;
    Engine::Ptr<Engine::RichTextLabel> DescriptionText;
    Engine::Ptr<Engine::LocalizeStringEvent> DescriptionLocalize;
    Engine::Ptr<Engine::RichTextLabel> InfoText;
    Engine::Ptr<Engine::LocalizeStringEvent> InfoLocalize;

protected:
    /// The controller's animation fades the icon in.
    void Awake() override;

private:
    static void SetLineActive(const Engine::Ptr<Engine::RichTextLabel>& line, bool active);
    static void SetLineText(const Engine::Ptr<Engine::RichTextLabel>& line,
                            const Engine::Ptr<Engine::LocalizeStringEvent>& localize, const std::string& text);
};

} // namespace Vesk::UI::InGameNotifications
