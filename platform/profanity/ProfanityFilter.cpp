#include "platform/profanity/ProfanityFilter.h"

#include <algorithm>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"

namespace Engine
{
namespace
{

std::string LowerAscii(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Marks in `hit` every byte of `lowered` covered by a word of one of the lists; answers whether any was.
bool MarkProfaneBytes(const std::string& lowered, const AssetDatabase& database, std::vector<bool>& hit)
{
    bool found = false;
    for (const Ptr<ProfanityWordList>& list : database.FindAssets<ProfanityWordList>())
        for (const std::string& word : list->Words())
            for (size_t at = lowered.find(word); at != std::string::npos; at = lowered.find(word, at + 1))
            {
                std::fill(hit.begin() + static_cast<std::ptrdiff_t>(at),
                          hit.begin() + static_cast<std::ptrdiff_t>(at + word.size()), true);
                found = true;
            }
    return found;
}

} // namespace

void ProfanityWordList::SetWords(const std::vector<std::string>& words)
{
    _words.clear();
    for (const std::string& word : words)
        if (!word.empty())
            _words.push_back(LowerAscii(word));
}

void ProfanityWordList::ReadFields(const Json& fields, AssetLoadContext& context)
{
    std::vector<std::string> words;
    if (context.Read(fields, "_Words", words))
        SetWords(words);
}

std::string ProfanityFilter::Mask(std::string_view text, const AssetDatabase& database)
{
    const std::string lowered = LowerAscii(text);
    std::vector<bool> hit(lowered.size(), false);
    if (!MarkProfaneBytes(lowered, database, hit))
        return std::string(text);
    std::string masked;
    masked.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (!hit[i])
            masked.push_back(text[i]);
        else if (!IsContinuationByte(text[i]))
            masked.push_back('*');
    }
    return masked;
}

std::string ProfanityFilter::Mask(std::string_view text) { return Mask(text, AssetDatabase::Main()); }

bool ProfanityFilter::HasProfanity(std::string_view text, const AssetDatabase& database)
{
    const std::string lowered = LowerAscii(text);
    std::vector<bool> hit(lowered.size(), false);
    return MarkProfaneBytes(lowered, database, hit);
}

bool ProfanityFilter::HasProfanity(std::string_view text) { return HasProfanity(text, AssetDatabase::Main()); }

} // namespace Engine
