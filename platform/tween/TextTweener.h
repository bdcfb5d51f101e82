#pragma once

#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// Types a text over the one shown when the tween starts: the end text's characters arrive one by one (code
/// points), followed by the rest of the old text or by random characters. With rich text, tags of the end text
/// arrive whole and do not count as characters.
class TextTweener final : public PropertyTweener<std::string>
{
public:
    /// `scrambleCharacters` are the characters of `ScrambleMode::Custom`; without them it scrambles like `All`.
    TextTweener(std::function<std::string()> getter, std::function<void(std::string)> setter, std::string endValue,
                float duration, bool richTextEnabled, ScrambleMode scrambleMode,
                std::optional<std::string> scrambleCharacters);

    /// The text reached at the end.
    const std::string& EndValue() const { return _endValue; }

protected:
    void Startup() override;
    void Render(float easedFraction, int loopIndex, bool withCallbacks) override;

private:
    // Where each shown character of a text begins, in bytes (tags skipped with rich text); the text's length last.
    std::vector<size_t> CharacterStarts(const std::string& text) const;
    void AppendScrambled(std::string& text, size_t count) const;

    bool _richText;
    ScrambleMode _scrambleMode;
    std::vector<std::string> _scrambleSet;
    std::vector<size_t> _endStarts;
    std::vector<size_t> _startStarts;
};

} // namespace Engine
