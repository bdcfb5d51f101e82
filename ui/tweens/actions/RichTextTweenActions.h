#pragma once

// Object actions on rich-text labels.

#include "platform/tween/UiTweens.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"
#include "ui/tweens/actions/PropertyTweens.h"
#include "ui/tweens/actions/ShortcutTweenAction.h"
#include "ui/tweens/actions/TextTweenAction.h"
#include "ui/tweens/actions/UiTweenActions.h"

namespace Vesk::Tweens
{

/// Changes the label colour.
class RichTextColorTweenAction final : public UiColorAction<RichTextColorTweenAction, Engine::RichTextLabel>
{
};

/// Changes the face colour (8 bits a channel).
class RichTextFaceColorTweenAction final
    : public ShortcutTweenAction<
          RichTextFaceColorTweenAction, Engine::RichTextLabel,
          PropertyTweens::Member<&Engine::RichTextLabel::faceColor, &Engine::RichTextLabel::SetFaceColor>{},
          ActionFields::EndColorField>
{
};

/// Changes the outline colour (8 bits a channel).
class RichTextOutlineColorTweenAction final
    : public ShortcutTweenAction<
          RichTextOutlineColorTweenAction, Engine::RichTextLabel,
          PropertyTweens::Member<&Engine::RichTextLabel::outlineColor, &Engine::RichTextLabel::SetOutlineColor>{},
          ActionFields::EndColorField>
{
};

/// Changes the glow colour of the label's own material.
class RichTextGlowColorTweenAction final
    : public ShortcutTweenAction<
          RichTextGlowColorTweenAction, Engine::RichTextLabel,
          PropertyTweens::Member<&Engine::RichTextLabel::glowColor, &Engine::RichTextLabel::SetGlowColor>{},
          ActionFields::EndColorField>
{
};

/// Fades the label alpha.
class RichTextFadeTweenAction final : public UiFadeAction<RichTextFadeTweenAction, Engine::RichTextLabel>
{
};

/// Fades the face alpha.
class RichTextFaceFadeTweenAction final
    : public FieldsTweenAction<RichTextFaceFadeTweenAction, Engine::RichTextLabel, ActionFields::EndValueField<float>>
{
public:
    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
};

class RichTextFontSizeTweenAction final
    : public EndValueTweenAction<RichTextFontSizeTweenAction, &Engine::Tweens::DOFontSize, Engine::RichTextLabel>
{
};

/// Scales the label uniformly.
class RichTextScaleTweenAction final
    : public FieldsTweenAction<RichTextScaleTweenAction, Engine::RichTextLabel, ActionFields::EndValueField<float>>
{
public:
    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<Engine::RichTextLabel>& target) override;
};

/// Changes the number of visible characters.
class RichTextMaxVisibleCharactersTweenAction final
    : public ShortcutTweenAction<RichTextMaxVisibleCharactersTweenAction, Engine::RichTextLabel,
                                 PropertyTweens::Member<&Engine::RichTextLabel::maxVisibleCharacters,
                                                        &Engine::RichTextLabel::SetMaxVisibleCharacters>{},
                                 ActionFields::EndCharacterCountField>
{
};

/// Types the end text over the shown one.
class RichTextTextTweenAction final : public TextTweenAction<RichTextTextTweenAction, Engine::RichTextLabel>
{
};

} // namespace Vesk::Tweens
