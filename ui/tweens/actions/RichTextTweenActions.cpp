#include "ui/tweens/actions/RichTextTweenActions.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Color32.h"
#include "platform/tween/UiTweens.h"
#include "ui/statecontrols/AuthoredValueReader.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"

namespace Vesk::Tweens
{

Engine::Ptr<Engine::Tween> RichTextColorTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return Engine::Tweens::DOColor(target, m_EndColor, Duration());
}

void RichTextColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> RichTextFaceColorTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RichTextLabel& label) { return static_cast<Engine::Color>(label.faceColor()); },
        [](Engine::RichTextLabel& label, Engine::Color color) { label.SetFaceColor(Engine::Color32(color)); },
        m_EndColor, Duration());
}

void RichTextFaceColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> RichTextOutlineColorTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RichTextLabel& label) { return static_cast<Engine::Color>(label.outlineColor()); },
        [](Engine::RichTextLabel& label, Engine::Color color) { label.SetOutlineColor(Engine::Color32(color)); },
        m_EndColor, Duration());
}

void RichTextOutlineColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> RichTextGlowColorTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RichTextLabel& label) { return label.glowColor(); },
        [](Engine::RichTextLabel& label, Engine::Color color) { label.SetGlowColor(color); }, m_EndColor, Duration());
}

void RichTextGlowColorTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndColor", m_EndColor, context);
}

Engine::Ptr<Engine::Tween> RichTextFadeTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return Engine::Tweens::DOFade(std::static_pointer_cast<Engine::Graphic>(target), m_EndValue, Duration());
}

void RichTextFadeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> RichTextFaceFadeTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RichTextLabel& label) { return static_cast<Engine::Color>(label.faceColor()).a; },
        [](Engine::RichTextLabel& label, float alpha) {
            Engine::Color face = static_cast<Engine::Color>(label.faceColor());
            face.a = alpha;
            label.SetFaceColor(Engine::Color32(face));
        },
        m_EndValue, Duration());
}

void RichTextFaceFadeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> RichTextFontSizeTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return Engine::Tweens::DOFontSize(target, m_EndValue, Duration());
}

void RichTextFontSizeTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween> RichTextScaleTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return Engine::Tweens::DOScale(target->transform(), m_EndValue, Duration());
}

void RichTextScaleTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndValue", m_EndValue, context);
}

Engine::Ptr<Engine::Tween>
RichTextMaxVisibleCharactersTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    return PropertyTweens::To(
        target, [](const Engine::RichTextLabel& label) { return label.maxVisibleCharacters(); },
        [](Engine::RichTextLabel& label, int count) { label.SetMaxVisibleCharacters(count); }, m_EndCharacterCount,
        Duration());
}

void RichTextMaxVisibleCharactersTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndCharacterCount", m_EndCharacterCount, context);
}

Engine::Ptr<Engine::Tween> RichTextTextTweenAction::GetTween(const Engine::Ptr<Engine::RichTextLabel>& target)
{
    std::optional<std::string> characters;
    if (!m_ScrambleChars.empty())
        characters = m_ScrambleChars;
    return Engine::Tweens::DOText(target, m_EndText, Duration(), m_RichTextEnabled, m_ScrambleMode, characters);
}

void RichTextTextTweenAction::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATweenObjectAction<>::ReadFields(fields, context);
    StateControls::AuthoredValueReader::Read(fields, "_EndText", m_EndText, context);
    StateControls::AuthoredValueReader::Read(fields, "_RichTextEnabled", m_RichTextEnabled, context);
    StateControls::AuthoredValueReader::Read(fields, "_ScrambleMode", m_ScrambleMode, context);
    StateControls::AuthoredValueReader::Read(fields, "_ScrambleChars", m_ScrambleChars, context);
}

} // namespace Vesk::Tweens
