#pragma once

#include <string>

#include "data/variables/AVariable.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace Vesk::Localization
{
class LocalizedString;
} // namespace Vesk::Localization

namespace Cogfront::Entities::Authentication::View
{

/// Shows the player name when shown (it does not follow later changes) and copies it while shown.
class UserNameView : public Vesk::View::AViewBehaviour
{
public:
    using StringVariable = Vesk::DataStructures::Variables::AVariable<std::string>;

    UserNameView();
    ~UserNameView() override;

    /// "_FullNameText" (optional).
    Engine::Ptr<Engine::Text> m_FullNameText;
    /// "_CopyButton" (optional).
    Engine::Ptr<Engine::Button> m_CopyButton;
    /// "_CopiedText".
    Engine::Ptr<Vesk::Localization::LocalizedString> m_CopiedText;
    /// "_PlayerNameVariable".
    Engine::Ptr<StringVariable> m_PlayerNameVariable;

    /// Reads the copied text and the variable (the texts and the button are bound when the view is built).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnCopy();
    std::string Value() const;

    Engine::Signal<>::Callback _onCopy;
};

} // namespace Cogfront::Entities::Authentication::View
