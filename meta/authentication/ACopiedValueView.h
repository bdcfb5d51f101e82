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

/// Shows a player's string when shown (it does not follow later changes) and copies it while shown; a subclass names
/// the text and the variable.
class ACopiedValueView : public Vesk::View::AViewBehaviour
{
public:
    using StringVariable = Vesk::DataStructures::Variables::AVariable<std::string>;

    ~ACopiedValueView() override;

    /// "_CopyButton" (optional).
    Engine::Ptr<Engine::Button> m_CopyButton;
    /// "_CopiedText".
    Engine::Ptr<Vesk::Localization::LocalizedString> m_CopiedText;

    /// Reads the copied text and the variable (the texts and the button are bound when the view is built).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ACopiedValueView();

    void OnShow() override;
    void OnHide() override;

    /// The text showing the value (optional).
    virtual const Engine::Ptr<Engine::Text>& ValueText() const = 0;
    /// The variable holding the value, and its authored key.
    virtual Engine::Ptr<StringVariable>& ValueVariable() = 0;
    virtual const char* ValueVariableKey() const = 0;

private:
    void OnCopy();
    std::string Value();

    Engine::Signal<>::Callback _onCopy;
};

} // namespace Cogfront::Entities::Authentication::View
