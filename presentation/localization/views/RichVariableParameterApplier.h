#pragma once

#include <string>
#include <vector>

#include "platform/localization/LocalizedStringReference.h"
#include "platform/object/Object.h"
#include "presentation/localization/RichTextVariable.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class LocalizeStringEvent;
}

namespace Vesk::Localization
{

/// The rich-text modifiers to wrap one parameter of a localized text in.
struct RichLocalizedStringParamRecord
{
    std::string m_ParamName;
    Bridge::RichTextVariable::ModifierList m_Modifiers;
    const std::string& ParamName() const { return m_ParamName; }
    const Bridge::RichTextVariable::ModifierList& Modifiers() const { return m_Modifiers; }
    /// Reads "_ParamName" and "_Modifiers" (inline modifiers {"$type": ..}; null entries are left out).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// Wraps the parameters of a label's localized text in rich-text modifiers, one per refresh, while its view shows.
class RichVariableParameterApplier : public View::AViewBehaviour
{
public:
    /// Sets the string event and the records (applied when next shown).
    void Setup(const Engine::Ptr<Engine::LocalizeStringEvent>& localizeStringEvent,
               std::vector<RichLocalizedStringParamRecord> richParameters);
    /// Wraps the first record's variable that is found and not wrapped yet; true when it wrapped one.
    bool TryApplyRichParameters();

    /// The base's fields, then "_RichParameters" (the string event is bound in code).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ApplyAndRefresh();
    void OnStringChanged(std::string text);
    void Listen();
    void StopListening();

    Engine::Weak<Engine::LocalizeStringEvent> m_LocalizeStringEvent;
    std::vector<RichLocalizedStringParamRecord> m_RichParameters;
    Engine::Weak<Engine::LocalizedStringReference> _listenedReference;
    Engine::LocalizedStringReference::StringChangedCallback _onStringChanged =
        Engine::LocalizedStringReference::StringChangedCallback::Bind(this,
                                                                      &RichVariableParameterApplier::OnStringChanged);
};

} // namespace Vesk::Localization
