/*
 * Exercises word generation from single sets and rules up to whole generators loaded from JSON
 * assets. Sets and rules built in code mostly run on a scripted random source, whose queued floats
 * and integers fix the outcome and whose record of draw kinds shows the order of the draws. The
 * fixture's tests write assets into a folder and load them through the asset database, which also
 * covers references, limits and error messages. Some sets keep state between calls, so tests that
 * compare runs reset it in between.
 */
#include "utils/wordgenerator/WordGenerator.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/random/Random.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "utils/UtilsModule.h"
#include "utils/random/StandaloneEngineRandom.h"
#include "utils/testing/ScriptedRandom.h"
#include "utils/wordgenerator/MultiGenerationSet.h"
#include "utils/wordgenerator/RandomNumberSet.h"
#include "utils/wordgenerator/SyllableSet.h"
#include "utils/wordgenerator/WordModifierExtensions.h"

namespace Vesk::Utils::WordGenerating
{
namespace
{

using Engine::MakeObject;
using Engine::Ptr;
using Json = Engine::Json;

using ScriptedDraws = Testing::ScriptedRandom;

// A set that answers fixed parts in turn and counts the calls.
class FixedParts : public AWordGenerationSet
{
public:
    explicit FixedParts(std::vector<std::string> words) : parts(std::move(words)) {}
    // Ignores the source, so this set adds nothing to the recorded draws and what a script records
    // comes from the rule itself.
    std::string GetRandomWordPart(const std::shared_ptr<Helpers::Random::IRandom>&) override
    {
        // Wraps around at the end: a single word repeats for as long as it is asked for, and two
        // words alternate. The list must not be empty, since the index is taken modulo its size.
        return parts[static_cast<size_t>(calls++) % parts.size()];
    }
    std::vector<std::string> parts;
    // Includes the parts a rule asked for and then refused, which the finished word doesn't show.
    int calls = 0;
};

// The default chance of 1 marks a unit that can't be left out, which also keeps it out of
// parentheses in the previews. `set` may be null; such a unit adds nothing to the word.
Ptr<WordGenerationUnit> Unit(Ptr<AWordGenerationSet> set, float chanceToUse = 1.0f)
{
    auto unit = MakeObject<WordGenerationUnit>();
    unit->m_GenerationSet = std::move(set);
    unit->m_ChanceToUse = chanceToUse;
    return unit;
}

// `minimizeRepetition` switches the set from a separate draw on each call to dealing out a
// shuffled pass, whose order and position it remembers until it is reset.
Ptr<SyllableSet> Syllables(std::vector<std::string> syllables, bool minimizeRepetition = false)
{
    auto set = MakeObject<SyllableSet>();
    set->m_Syllables = std::move(syllables);
    set->m_MinimizeRepetition = minimizeRepetition;
    return set;
}

// Authored generators and sets, loaded through the asset database as the game loads them.
class WordGeneratorTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The types go in before any asset is loaded, because the `$type` names in the JSON are
        // looked up in this registry.
        RegisterUtilsModule(registry, reboots);
        root = dataFolder() / "content";
        std::filesystem::create_directories(root);
        database = std::make_unique<Engine::AssetDatabase>(root, &registry);
    }
    void TearDown() override
    {
        // Undoes the set-up in reverse: the loaded assets and the database go while the engine
        // fixture is still up.
        database->Clear();
        database.reset();
        EngineFixture::TearDown();
    }

    // The file name without its extension is the name that `$ref` and `Loaded` use. The stream is
    // a temporary, so the file is complete and closed when the statement ends, before any load.
    void Write(const std::string& name, const Json& asset) { std::ofstream(root / (name + ".json")) << asset.dump(); }
    template <class T> Ptr<T> Loaded(const std::string& name)
    {
        // Loads the folder on each call, so a test may write another asset after a first load and
        // fetch it with a second one.
        database->LoadAll();
        return database->Get<T>(name);
    }

    // Two syllable sets, a number set and a generator of two rules over them.
    Ptr<WordGenerator> PlayerNames()
    {
        Write("First", {{"$type", "Vesk.Utils.WordGenerating.SyllableSet"},
                        {"_Identifier", "First"},
                        {"_Syllables", {"Ka", "Ro", "Mi", "Ta", "Ve"}}});
        // The one set here that deals out passes. Its position outlives a word, so the same seed
        // is sure to repeat a word only after a reset.
        Write("Last", {{"$type", "Vesk.Utils.WordGenerating.SyllableSet"},
                       {"_Identifier", "Last"},
                       {"_MinimizeRepetition", true},
                       {"_Syllables", {"gar", "lon", "dris", "mek"}}});
        // Gives whole numbers from 0 to 99 with at least two digits, so 7 comes out as "07".
        Write("Number", {{"$type", "Vesk.Utils.WordGenerating.RandomNumberSet"},
                         {"_MinDigits", 2},
                         {"_FromTo", {{"x", 0}, {"y", 99}}}});
        const Json first = {{"_GenerationSet", {{"$ref", "First"}}}, {"_ChanceToUse", 1}};
        const Json last = {{"_GenerationSet", {{"$ref", "Last"}}}, {"_ChanceToUse", 0.7}};
        const Json number = {{"_GenerationSet", {{"$ref", "Number"}}}, {"_ChanceToUse", 0.5}};
        // Weights 3 and 1 give the first rule three picks in four on average. The second rule uses
        // `First` twice, so its similarity filter has something to refuse, such as "Ka" after
        // "Ka".
        Write("Names", {{"$type", "Vesk.Utils.WordGenerating.WordGenerator"},
                        {"_GeneratorRules",
                         {{{"_Frequency", 3}, {"_Units", {first, last, number}}},
                          {{"_Frequency", 1},
                           {"_Units", {first, first, number}},
                           {"_ChanceSeparateWithSymbols", 0.5},
                           {"_SpecialSymbols", {"-", "_"}},
                           {"_PreventSimilarTokens", true}}}}});
        return Loaded<WordGenerator>("Names");
    }

    Engine::TypeRegistry registry;
    Engine::RebootRegistry reboots;
    std::filesystem::path root;
    std::unique_ptr<Engine::AssetDatabase> database;
};

TEST_F(WordGeneratorTest, TheSameSeedGivesTheSameWord)
{
    Ptr<WordGenerator> generator = PlayerNames();
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(database->FailedFiles().empty());
    std::set<std::string> words;
    for (int32_t seed = 0; seed < 20; ++seed)
    {
        const std::optional<std::string> word = generator->GenerateRandomWord(seed);
        ASSERT_TRUE(word.has_value());
        // Without this the second run would carry on in the middle of the pass that `Last` is
        // dealing, and the same seed could give another word.
        generator->ResetState();
        EXPECT_EQ(generator->GenerateRandomWord(seed), word) << "seed " << seed;
        // Lets the next seed start from a fresh pass as well, since its first word is compared
        // with one made right after a reset.
        generator->ResetState();
        words.insert(*word);
    }
    // Different seeds may meet on the same word, so eleven distinct words out of twenty are
    // enough.
    EXPECT_GT(words.size(), 10u);
    // A generator gives no word without a source, whereas a rule falls back to the engine's global
    // one. A generator without rules has nothing to pick from, even with a seed.
    EXPECT_EQ(generator->GenerateRandomWord(nullptr), std::nullopt);
    EXPECT_EQ(MakeObject<WordGenerator>()->GenerateRandomWord(1), std::nullopt);
}

TEST_F(WordGeneratorTest, DefaultThresholdsBecomeFourModifierChancesSummingToOne)
{
    Ptr<WordGenerator> generator = PlayerNames();
    ASSERT_NE(generator, nullptr);
    // The asset authors no `_Modifiers`, so these entries were filled in while it was loaded.
    const std::vector<WordModifierChance>& chances = generator->m_Modifiers;
    ASSERT_EQ(chances.size(), 4u);
    // `FirstUpper` isn't among the defaults; the weights below belong to these entries by
    // position.
    const WordModifier expected[] = {WordModifier::Default, WordModifier::AllUpper, WordModifier::AllLower,
                                     WordModifier::FirstLower};
    const float weights[] = {0.35f, 0.3f, 0.3f, 0.05f};
    float sum = 0.0f;
    for (size_t i = 0; i < chances.size(); ++i)
    {
        EXPECT_EQ(chances[i].Modifier(), expected[i]);
        EXPECT_NEAR(chances[i].Frequency(), weights[i], 1e-6f);
        sum += chances[i].Frequency();
    }
    EXPECT_NEAR(sum, 1.0f, 1e-6f);

    // An authored list is kept; a generator made in code is never deserialised and keeps none.
    Write("Authored", {{"$type", "Vesk.Utils.WordGenerating.WordGenerator"},
                       {"_Modifiers", {{{"_Modifier", 1}, {"_Frequency", 2}}, {{"_Modifier", 9}}}}});
    Ptr<WordGenerator> authored = Loaded<WordGenerator>("Authored");
    ASSERT_NE(authored, nullptr);
    ASSERT_EQ(authored->m_Modifiers.size(), 2u);
    // Equality looks at the modifier alone, so a weight of 5 still matches the authored 2; the
    // weight needs the separate check that follows.
    EXPECT_EQ(authored->m_Modifiers[0], (WordModifierChance{WordModifier::AllUpper, 5.0f}));
    EXPECT_FLOAT_EQ(authored->m_Modifiers[0].Frequency(), 2.0f);
    // The value 9 names no modifier. Its entry is reported by index but stays in the list, which
    // is why the size above is 2.
    EXPECT_TRUE(log().ContainsFragment("'_Modifiers[1]._Modifier' is not a word modifier"));
    EXPECT_TRUE(MakeObject<WordGenerator>()->m_Modifiers.empty());
}

TEST(SyllableSet, MinimizedRepetitionGivesEachSyllableOncePerPassInOneOrder)
{
    auto set = Syllables({"ka", "ro", "mi"}, true);
    auto source = std::make_shared<Helpers::Random::StandaloneEngineRandom>(7);
    // Kept for comparison: neither the shuffles nor the calls without a source may move the
    // engine's global generator.
    const Engine::RandomState globalBefore = Engine::Random::State();
    std::vector<std::string> firstPass;
    for (int pass = 0; pass < 3; ++pass)
    {
        std::vector<std::string> parts;
        // The third pass hands over no source and must still match the first, because the order
        // was settled by the first shuffle and later passes only replay it.
        for (int call = 0; call < 3; ++call)
            parts.push_back(set->GetRandomWordPart(pass == 2 ? nullptr : source));
        if (pass == 0)
            firstPass = parts;
        EXPECT_EQ(parts, firstPass) << "pass " << pass;
        // Sorting removes the order and leaves the content, which shows that three calls gave each
        // of the three syllables once.
        std::sort(parts.begin(), parts.end());
        EXPECT_EQ(parts, (std::vector<std::string>{"ka", "mi", "ro"}));
    }
    EXPECT_EQ(Engine::Random::State(), globalBefore);

    // A reset shuffles again on the next call, also from the shared default source.
    set->ResetState();
    std::vector<std::string> parts;
    for (int call = 0; call < 3; ++call)
        parts.push_back(set->GetRandomWordPart(nullptr));
    // The order after the reset isn't predicted here, so only the content of the pass is compared.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (std::vector<std::string>{"ka", "mi", "ro"}));
    EXPECT_EQ(Engine::Random::State(), globalBefore);
}

TEST(SyllableSet, ParseSplitsAtEverySpaceAndAnEmptySetGivesNothing)
{
    auto set = Syllables({"ka"});
    // The two spaces leave an empty syllable between them, and the parsed syllables are added
    // behind "ka" instead of replacing it.
    set->Parse("ro  mi");
    EXPECT_EQ(set->m_Syllables, (std::vector<std::string>{"ka", "ro", "", "mi"}));

    auto draws = std::make_shared<ScriptedDraws>();
    // Serves as the index into the four syllables, where 1 is "ro".
    draws->Ints = {1};
    EXPECT_EQ(set->GetRandomWordPart(draws), "ro");
    for (bool minimize : {false, true})
        EXPECT_EQ(Syllables({}, minimize)->GetRandomWordPart(draws), "");
    // The single integer belongs to the draw of "ro"; with an empty list, both modes return before
    // they draw from the source.
    EXPECT_EQ(draws->DrawKinds, "i");
}

TEST(WordGeneratorRule, EachUnitDrawsAsDocumented)
{
    auto first = MakeObject<FixedParts>(std::vector<std::string>{"Ka"});
    auto second = MakeObject<FixedParts>(std::vector<std::string>{"7", "Ro"});
    WordGeneratorRule rule;
    rule.m_ChanceSeparateWithSymbols = 0.5f;
    rule.m_SpecialSymbols = {U'-', U'·'};
    rule.m_Units = {Unit(first, 0.0f), nullptr, Unit(first), Unit(nullptr), Unit(second), Unit(second)};
    auto draws = std::make_shared<ScriptedDraws>();
    // unused unit; used "Ka" (no symbol: first part); set-less unit; "7" with symbol 1; "Ro" without (0.9 >= 0.5).
    draws->Floats = {0.3f, 0.0f, 0.1f, 0.0f, 0.0f, 0.2f, 0.0f, 0.9f};
    draws->Ints = {1};
    EXPECT_EQ(rule.GenerateRandomOutput(draws), "Ka·7Ro");
    // In groups: "f" for the unused unit, "ff" for "Ka", "f" for the unit without a set, "ffi" for
    // "7" and "ff" for "Ro". The null unit leaves no trace, while the first part draws its symbol
    // float although no symbol can go before it.
    EXPECT_EQ(draws->DrawKinds, "ffffffiff");
}

TEST(WordGeneratorRule, SymbolsGoOnlyBetweenPartsThatStartWithADigitOrACapital)
{
    auto lower = MakeObject<FixedParts>(std::vector<std::string>{"ka"});
    auto upper = MakeObject<FixedParts>(std::vector<std::string>{"Ro"});
    WordGeneratorRule rule;
    rule.m_ChanceSeparateWithSymbols = 1.0f;
    rule.m_Units = {Unit(upper), Unit(lower), Unit(upper)};
    auto draws = std::make_shared<ScriptedDraws>();
    // No symbols authored: nothing to insert and no integer drawn.
    EXPECT_EQ(rule.GenerateRandomOutput(draws), "RokaRo");
    EXPECT_EQ(draws->DrawKinds.find('i'), std::string::npos);

    // Only the last part qualifies: the first "Ro" has nothing before it, and "ka" starts with a
    // small letter.
    rule.m_SpecialSymbols = {U'_'};
    EXPECT_EQ(rule.GenerateRandomOutput(draws), "Roka_Ro");
}

TEST(WordGeneratorRule, RefusedPartsAreRedrawnAtMostFiveTimes)
{
    auto repeating = MakeObject<FixedParts>(std::vector<std::string>{"Ka"});
    WordGeneratorRule rule;
    rule.m_PreventSimilarTokens = true;
    rule.m_Units = {Unit(repeating), Unit(repeating)};
    EXPECT_EQ(rule.GenerateRandomOutput(std::make_shared<ScriptedDraws>()), "KaKa");
    // One call for the first unit, then six for the second: its first try and five redraws. The
    // last "Ka" is kept although the filter refuses it too, so the unit still adds its part.
    EXPECT_EQ(repeating->calls, 1 + 6);

    // The second unit gets " KAR " first, which contains "ka" once case is ignored, and is
    // refused; the redraw gives "Ro", which passes.
    auto alternating = MakeObject<FixedParts>(std::vector<std::string>{"Ka", " KAR ", "Ro"});
    rule.m_Units = {Unit(alternating), Unit(alternating)};
    EXPECT_EQ(rule.GenerateRandomOutput(std::make_shared<ScriptedDraws>()), "KaRo");
}

TEST(WordGeneratorRule, IsSatisfactoryRefusesSimilarAndTouchingParts)
{
    struct Case
    {
        const char* name;
        bool similar;
        bool touching;
        std::vector<std::string> previous;
        const char* token;
        bool expected;
    };
    // Similarity works both ways and against all earlier parts: "kar" lies inside "karo", and
    // "karo" contains "ro". Touching looks only at the part directly before, comparing its last
    // one or two letters with the token's start: "Gar" and "Rok" share "r", "kaRO" and "rox" share
    // "ro". Parts of no or one letter check that the two-letter comparison copes with short text.
    const Case cases[] = {
        {"contained in an earlier part", true, false, {"Karo", "mi"}, " KAR ", false},
        {"containing an earlier part", true, false, {" RO"}, "Karo", false},
        {"unrelated", true, false, {"Karo"}, "mi", true},
        {"similar but not asked", false, false, {"Karo"}, "kar", true},
        {"same letter across the join", false, true, {"mi", "Gar"}, "Rok", false},
        {"same two letters across the join", false, true, {"kaRO"}, "rox", false},
        {"only the first letter matches an earlier part", false, true, {"ka", "mi"}, "kar", true},
        {"a one-letter part before", false, true, {"e"}, "ka", true},
        {"an empty part before", false, true, {""}, "ka", true},
        {"no part before", false, true, {}, "ka", true},
    };
    for (const Case& c : cases)
    {
        WordGeneratorRule rule;
        rule.m_PreventSimilarTokens = c.similar;
        rule.m_PreventTokensTouchingWithSameLetter = c.touching;
        EXPECT_EQ(rule.IsSatisfactory(c.token, c.previous), c.expected) << c.name;
    }
}

TEST(WordGeneratorRule, EditorPreviewsNameAndShowTheUnits)
{
    auto first = Syllables({"Ka"});
    first->m_Identifier = "First";
    auto last = MakeObject<FixedParts>(std::vector<std::string>{"ro", "mi"});
    last->m_Identifier = "Last";
    WordGeneratorRule rule;
    rule.m_Units = {Unit(first), Unit(nullptr), Unit(last, 0.5f)};
    // The unit without a set is skipped together with its separator, and the one with a chance of
    // 0.5 is put in parentheses.
    EXPECT_EQ(rule.GetInspectorTitle(), "First + (Last)");
    EXPECT_EQ(rule.GetExample(false), "Ka(ro)");
    // The set would answer "mi" if it were asked again, so the repeated "ro" shows that the
    // example is remembered until a refresh is forced.
    EXPECT_EQ(rule.GetExample(false), "Ka(ro)");
    EXPECT_EQ(rule.GetExample(true), "Ka(mi)");
    EXPECT_FALSE(rule.ShowSpecialSymbols());

    // With neither identifier nor syllables, the set shows fixed fallback texts in place of empty
    // ones.
    auto unnamed = Syllables({});
    EXPECT_EQ(unnamed->Identifier(), "UnnamedRule");
    EXPECT_EQ(unnamed->GetExample(false, nullptr), "Undefined");
}

TEST(RandomNumberSet, RoundsHalvesAwayFromZeroAndPadsToTheLeastDigits)
{
    struct Case
    {
        float value;
        int32_t minDigits;
        const char* expected;
    };
    // 427.6 rounds to 428 and gains one zero to reach four digits. The sign isn't counted as a
    // digit, so -5.3 becomes "-005", and -0.3 rounds to a zero that loses its sign. The minimum
    // doesn't shorten 12345, and a minimum of zero or less adds no padding.
    const Case cases[] = {
        {427.6f, 4, "0428"},    {2.5f, 1, "3"}, {-5.3f, 3, "-005"}, {-0.3f, 2, "00"},
        {12345.0f, 2, "12345"}, {7.0f, 0, "7"}, {7.0f, -4, "7"},
    };
    for (const Case& c : cases)
    {
        RandomNumberSet set;
        set.m_MinDigits = c.minDigits;
        // With both ends equal the range holds one value, so the draw can't affect the result and
        // needs no script.
        set.m_FromTo = {c.value, c.value};
        EXPECT_EQ(set.GetRandomWordPart(std::make_shared<ScriptedDraws>()), c.expected) << c.value;
    }
}

TEST_F(WordGeneratorTest, AnAuthoredDigitCountIsCappedAndBadSymbolsAreLeftOut)
{
    Write("Huge", {{"$type", "Vesk.Utils.WordGenerating.RandomNumberSet"}, {"_MinDigits", 2000000000}});
    Write("Rules", {{"$type", "Vesk.Utils.WordGenerating.WordGenerator"},
                    {"_GeneratorRules", {{{"_SpecialSymbols", {"-", "ab", ""}}}, nullptr}}});
    Ptr<RandomNumberSet> huge = Loaded<RandomNumberSet>("Huge");
    ASSERT_NE(huge, nullptr);
    // The cap is applied while loading, so the authored two thousand million never decides the
    // length of a text.
    EXPECT_EQ(huge->m_MinDigits, RandomNumberSet::MAX_DIGITS);
    EXPECT_EQ(huge->GetRandomWordPart(std::make_shared<ScriptedDraws>()).size(), 64u);
    EXPECT_TRUE(log().ContainsFragment("'_MinDigits' is above 64"));

    Ptr<WordGenerator> rules = Loaded<WordGenerator>("Rules");
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->m_GeneratorRules.size(), 2u);
    // A null entry keeps its place in the list, so the other rules keep their authored indexes.
    EXPECT_EQ(rules->m_GeneratorRules[1], nullptr);
    // "ab" has two characters and "" has none, so only "-" is left; the messages below count
    // positions in the authored list, not in the shortened one.
    EXPECT_EQ(rules->m_GeneratorRules[0]->SpecialSymbols(), std::vector<char32_t>{U'-'});
    EXPECT_TRUE(log().ContainsFragment("'_GeneratorRules[0]._SpecialSymbols[1]' is not one character"));
    EXPECT_TRUE(log().ContainsFragment("'_GeneratorRules[0]._SpecialSymbols[2]' is not one character"));

    // A missing rule weighs nothing, and when it is picked all the same (the last one, as no weight exceeds the
    // draw) the word is nothing.
    auto draws = std::make_shared<ScriptedDraws>();
    // The first rule holds all the weight but has no units: the word is empty, which is not the
    // same as no word.
    EXPECT_EQ(rules->GenerateRandomWord(draws), "");
    rules->m_GeneratorRules[0]->m_Frequency = 0.0f;
    EXPECT_EQ(rules->GenerateRandomWord(draws), std::nullopt);
    // The reset has to pass over the null rule as well.
    rules->ResetState();
}

TEST_F(WordGeneratorTest, AMultiSetPicksAUsableSubsetByWeight)
{
    Write("A", {{"$type", "Vesk.Utils.WordGenerating.SyllableSet"}, {"_Syllables", {"a"}}});
    Write("B", {{"$type", "Vesk.Utils.WordGenerating.SyllableSet"}, {"_Syllables", {"b"}}});
    // Only the first and last entries can be picked; the others are null, lack a set or weigh
    // nothing.
    Write("Multi", {{"$type", "Vesk.Utils.WordGenerating.MultiGenerationSet"},
                    {"_Subsets",
                     {{{"_RandomGenerationSets", {{"$ref", "A"}}}, {"_Frequency", 1}},
                      nullptr,
                      {{"_RandomGenerationSets", nullptr}, {"_Frequency", 5}},
                      {{"_RandomGenerationSets", {{"$ref", "A"}}}, {"_Frequency", 0}},
                      {{"_RandomGenerationSets", {{"$ref", "B"}}}, {"_Frequency", 3}}}}});
    Ptr<MultiGenerationSet> multi = Loaded<MultiGenerationSet>("Multi");
    ASSERT_NE(multi, nullptr);
    auto draws = std::make_shared<ScriptedDraws>();
    // The usable weights 1 and 3 put the border at a quarter of the total, so 0.2 picks "a" and
    // 0.3 picks "b". If the 5 of the entry without a set counted, the border would drop to one
    // ninth and 0.2 would miss "a".
    draws->Floats = {0.2f, 0.3f};
    EXPECT_EQ(multi->GetRandomWordPart(draws), "a");
    EXPECT_EQ(multi->GetRandomWordPart(draws), "b");

    EXPECT_EQ(MakeObject<MultiGenerationSet>()->GetRandomWordPart(draws), "");
}

using MultiGenerationSetTest = Engine::EngineFixture;

TEST_F(MultiGenerationSetTest, ASetThatContainsItselfGivesAnEmptyPartInsteadOfRecursingForever)
{
    auto multi = MakeObject<MultiGenerationSet>();
    // The error message identifies the set by this name.
    multi->SetName("Loop");
    auto self = MakeObject<WordGenerationPreset>();
    self->m_RandomGenerationSets = multi;
    // The set now holds a preset that holds the set, so picking its only subset leads straight
    // back to it.
    multi->m_Subsets = {self};
    EXPECT_EQ(multi->GetRandomWordPart(std::make_shared<ScriptedDraws>()), "");
    EXPECT_EQ(
        log().Count(Engine::LogLevel::Error, "[MultiGenerationSet] 'Loop' contains itself; that part stays empty"), 1);
    EXPECT_EQ(multi->GetRandomWordPart(std::make_shared<ScriptedDraws>()), "");
    multi->m_Subsets.clear(); // breaks the cycle
}

TEST_F(WordGeneratorTest, ResettingTheGeneratorOrDisablingASetStartsANewPass)
{
    Ptr<WordGenerator> generator = PlayerNames();
    Ptr<SyllableSet> last = database->Get<SyllableSet>("Last");
    ASSERT_NE(last, nullptr);
    // Each draw brings a new source with the same seed, so a fresh shuffle always starts with the
    // same syllable, and a different answer means that the set was in the middle of a pass.
    const auto draw = [&last] {
        return last->GetRandomWordPart(std::make_shared<Helpers::Random::StandaloneEngineRandom>(3));
    };
    const std::string first = draw();
    EXPECT_NE(draw(), first);
    // The reset travels from the generator through its rules and units to their sets, and so
    // reaches `last`.
    generator->ResetState();
    EXPECT_EQ(draw(), first);
    // Leaves the pass half dealt, two of four syllables, so `first` can come back only if
    // unloading resets the set.
    draw();
    ASSERT_TRUE(database->Unload(last));
    EXPECT_EQ(draw(), first);
}

TEST(WordModifierExtensions, ModifiersChangeTheCaseOfTheWord)
{
    struct Case
    {
        WordModifier modifier;
        const char* text;
        const char* expected;
    };
    // Covers a first letter of two bytes, a word with nothing after its first letter, empty text,
    // and the value 9, which is no member of the enum and changes nothing.
    const Case cases[] = {
        {WordModifier::Default, "kaRo", "kaRo"},    {WordModifier::AllUpper, "kaRo", "KARO"},
        {WordModifier::AllLower, "KaRo", "karo"},   {WordModifier::FirstUpper, "élan", "Élan"},
        {WordModifier::FirstLower, "KaRo", "kaRo"}, {WordModifier::FirstUpper, "k", "K"},
        {WordModifier::FirstUpper, "", ""},         {static_cast<WordModifier>(9), "kaRo", "kaRo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordModifierExtensions::ApplyModifier(c.modifier, c.text), c.expected) << c.text;
}

} // namespace
} // namespace Vesk::Utils::WordGenerating
