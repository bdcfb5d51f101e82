#pragma once

// The profanity filter: finds and masks profane words over every word list loaded from the content (one list a
// language).

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ScriptableObject.h"

namespace Engine
{

class AssetDatabase;

/// One source of profane words, authored in the content ({"$type": "Engine.ProfanityWordList", "_Words": [...]});
/// matched without regard to letter case.
class ProfanityWordList : public ScriptableObject
{
public:
    /// The words, lower-cased; empty entries are dropped.
    const std::vector<std::string>& Words() const { return _words; }
    void SetWords(const std::vector<std::string>& words);

    /// Reads "_Words".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    std::vector<std::string> _words;
};

class ProfanityFilter
{
public:
    ProfanityFilter() = delete;

    /// `text` with every occurrence of a profane word of any list of `database` replaced by one '*' per character.
    static std::string Mask(std::string_view text, const AssetDatabase& database);
    /// Over the main database.
    static std::string Mask(std::string_view text);
    /// True when `text` holds a profane word of any list of `database`.
    static bool HasProfanity(std::string_view text, const AssetDatabase& database);
    /// Over the main database.
    static bool HasProfanity(std::string_view text);
};

} // namespace Engine
