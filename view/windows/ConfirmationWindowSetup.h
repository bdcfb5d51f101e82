#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/render/Sprite.h"

namespace Vesk::View
{

/// The authored content of a confirmation window, passed as its context: a title, a text, an icon and the labels of
/// the yes and no buttons (an empty no label: the window offers yes only).
class ConfirmationWindowSetup : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    /// The title (authored as "_Title").
    const std::string& Title() const { return m_Title; }
    /// The question or message (authored as "_Text").
    const std::string& Text() const { return m_Text; }
    /// The icon, or null (sprites are not authored assets here: set in code).
    const Engine::Ptr<Engine::Sprite>& Icon() const { return m_Icon; }
    /// The label of the yes button (authored as "_YesButton").
    const std::string& YesButton() const { return m_YesButton; }
    /// The label of the no button, empty for none (authored as "_NoButton").
    const std::string& NoButton() const { return m_NoButton; }
    /// Sets the texts.
    void SetTexts(std::string title, std::string text, std::string yesButton, std::string noButton)
    {
        m_Title = std::move(title);
        m_Text = std::move(text);
        m_YesButton = std::move(yesButton);
        m_NoButton = std::move(noButton);
    }
    /// Sets the icon.
    void SetIcon(Engine::Ptr<Engine::Sprite> icon) { m_Icon = std::move(icon); }

    /// Reads "_Title", "_Text", "_YesButton", "_NoButton".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    std::string m_Title;
    std::string m_Text;
    Engine::Ptr<Engine::Sprite> m_Icon;
    std::string m_YesButton;
    std::string m_NoButton;
};

} // namespace Vesk::View
