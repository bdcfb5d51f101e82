#pragma once

#include <optional>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/UiTweens.h"
#include "ui/tweens/actions/ATweenObjectAction.h"
#include "ui/tweens/actions/ActionFields.h"

namespace Vesk::Tweens
{

/// Types the end text over the one a text of kind T shows (no scramble characters: none passed).
template <class TSelf, class T> class TextTweenAction : public TweenObjectAction<TSelf, T>
{
public:
    std::string m_EndText{};
    bool m_RichTextEnabled = true;
    Engine::ScrambleMode m_ScrambleMode = Engine::ScrambleMode::None;
    std::string m_ScrambleChars{};

    Engine::Ptr<Engine::Tween> GetTween(const Engine::Ptr<T>& target) override
    {
        std::optional<std::string> characters;
        if (!m_ScrambleChars.empty())
            characters = m_ScrambleChars;
        return Engine::Tweens::DOText(target, m_EndText, this->Duration(), m_RichTextEnabled, m_ScrambleMode,
                                      characters);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ATweenObjectAction<>::ReadFields(fields, context);
        ActionFields::ReadValues(fields, context, "_EndText", m_EndText, "_RichTextEnabled", m_RichTextEnabled,
                                 "_ScrambleMode", m_ScrambleMode, "_ScrambleChars", m_ScrambleChars);
    }
};

} // namespace Vesk::Tweens
