/*
 * Turns one string into another character by character, with the untyped rest shown either as
 * random characters or as what remains of the start text. The constructor prepares the scramble
 * set and the character offsets of the end text, and Startup does the same for the start text.
 * Render cuts both strings at those offsets, so Startup has to come before it.
 */
#include "platform/tween/TextTweener.h"

#include "platform/random/Random.h"
#include "platform/text/Utf8.h"

#include <algorithm>

namespace Engine
{

namespace
{
constexpr const char* Uppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* Lowercase = "abcdefghijklmnopqrstuvwxyz";
constexpr const char* Numerals = "0123456789";

// Splits by whole code points, so picking an entry by index never cuts a multi-byte sequence.
std::vector<std::string> CodePoints(std::string_view text)
{
    std::vector<std::string> points;
    size_t offset = 0;
    while (offset < text.size())
        points.push_back(EncodeUtf8(DecodeUtf8(text, offset)));
    return points;
}
} // namespace

TextTweener::TextTweener(std::function<std::string()> getter, std::function<void(std::string)> setter,
                         std::string endValue, float duration, bool richTextEnabled, ScrambleMode scrambleMode,
                         std::optional<std::string> scrambleCharacters)
    : PropertyTweener(std::move(getter), std::move(setter), duration, std::move(endValue)), _richText(richTextEnabled),
      _scrambleMode(scrambleMode)
{
    switch (scrambleMode)
    {
    case ScrambleMode::None:
        break;
    case ScrambleMode::Custom:
        if (scrambleCharacters && !scrambleCharacters->empty())
        {
            _scrambleSet = CodePoints(*scrambleCharacters);
            break;
        }
        // Custom without characters falls back to letters and digits, since an empty set would
        // turn scrambling off in Render.
        [[fallthrough]];
    case ScrambleMode::All:
        _scrambleSet = CodePoints(std::string(Uppercase) + Lowercase + Numerals);
        break;
    case ScrambleMode::Uppercase:
        _scrambleSet = CodePoints(Uppercase);
        break;
    case ScrambleMode::Lowercase:
        _scrambleSet = CodePoints(Lowercase);
        break;
    case ScrambleMode::Numerals:
        _scrambleSet = CodePoints(Numerals);
        break;
    }
    _endStarts = CharacterStarts(_endValue);
}

// Byte offsets of the visible characters, closed by the text's size, so even an empty text yields
// one entry. With rich text, "<b>Hi</b>" gives 3, 4, 9.
std::vector<size_t> TextTweener::CharacterStarts(const std::string& text) const
{
    std::vector<size_t> starts;
    size_t offset = 0;
    while (offset < text.size())
    {
        if (_richText && text[offset] == '<')
        {
            size_t close = text.find('>', offset);
            // A '<' that is never closed counts as an ordinary character.
            if (close != std::string::npos)
            {
                offset = close + 1;
                continue;
            }
        }
        starts.push_back(offset);
        DecodeUtf8(text, offset);
    }
    starts.push_back(text.size());
    return starts;
}

void TextTweener::Startup()
{
    PropertyTweener::Startup();
    _startStarts = CharacterStarts(_startValue);
}

void TextTweener::AppendScrambled(std::string& text, size_t count) const
{
    for (size_t i = 0; i < count; ++i)
        text += _scrambleSet[static_cast<size_t>(Random::Range(0, static_cast<int>(_scrambleSet.size())))];
}

void TextTweener::Render(float easedFraction, int, bool)
{
    if (easedFraction >= 1.0f)
    {
        Write(_endValue);
        return;
    }
    size_t total = _endStarts.size() - 1;
    // The clamp keeps a negative eased fraction from reaching the unsigned cast.
    float share = std::clamp(easedFraction, 0.0f, 1.0f) * static_cast<float>(total);
    size_t typed = std::min(total, static_cast<size_t>(share));
    // The typed characters and the tags up to the next character (a closing tag comes along at once).
    std::string text = _endValue.substr(0, _endStarts[typed]);
    // Without a scramble set, the start text shows from the same character index on: "abc" with
    // two typed adds "c", with three nothing.
    if (!_scrambleSet.empty())
        AppendScrambled(text, total - typed);
    else if (typed + 1 < _startStarts.size())
        text.append(_startValue, _startStarts[typed], std::string::npos);
    Write(text);
}

} // namespace Engine
