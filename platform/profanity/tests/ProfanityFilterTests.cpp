#include "platform/profanity/ProfanityFilter.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"

namespace Engine::ProfanityFilterTests
{
namespace
{

TEST(ProfanityFilter, MasksEveryWordOfEveryListWhateverItsCase)
{
    AssetDatabase database;
    auto english = MakeObject<ProfanityWordList>();
    english->SetWords({"Darn", "heck", ""});
    auto other = MakeObject<ProfanityWordList>();
    other->SetWords({"mist"});
    ASSERT_TRUE(database.Add(english, "profanity/en"));
    ASSERT_TRUE(database.Add(other, "profanity/xx"));
    struct Case
    {
        std::string text;
        std::string masked;
    };
    const Case cases[] = {
        {"Anna", "Anna"}, {"DARNit", "****it"},           {"heck heck", "**** ****"}, {"Mistral", "****ral"},
        {"", ""},         {"caf\xC3\xA9", "caf\xC3\xA9"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ProfanityFilter::Mask(c.text, database), c.masked) << c.text;
        EXPECT_EQ(ProfanityFilter::HasProfanity(c.text, database), c.masked != c.text) << c.text;
        EXPECT_FALSE(ProfanityFilter::HasProfanity(ProfanityFilter::Mask(c.text, database), database))
            << "a masked text is clean: " << c.text;
    }
    EXPECT_FALSE(ProfanityFilter::HasProfanity("darn", AssetDatabase())) << "no list, no profanity";
}

} // namespace
} // namespace Engine::ProfanityFilterTests
