/*
 * Checks the text DebugLite makes of a value and the level its methods log at. The GetString tests
 * call the conversion directly, first over a table of value kinds and then under a changed global
 * locale. The fixture tests go through logging and read the captured entries back, both for direct
 * calls and for the VDEBUGLITE_* macros under the default switches.
 */
#include "core/logging/DebugLite.h"

#include <cstdint>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "core/text/HT.h"
#include "platform/object/Object.h"
#include "platform/testing/LogCapture.h"

using Engine::LogLevel;

namespace Sample
{
// Kept out of the anonymous namespace: only the type's own name is under test.
struct Opaque
{
};
} // namespace Sample

namespace
{
class Crate : public Engine::Object
{
public:
    Crate() : Engine::Object("Crate 7") {}
};

struct Rating
{
    int stars = 0;
    std::string ToString() const { return std::to_string(stars) + " stars"; }
};

enum class Slot
{
    Head = 3
};

// A locale whose numbers use a decimal comma and groups, to show the texts never consult it.
struct CommaNumbers : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three, which would turn 1234567 into
    // 1.234.567 in a stream.
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

TEST(DebugLiteGetStringTest, WritesEachKindOfValue)
{
    auto crate = Engine::MakeObject<Crate>();
    auto destroyed = Engine::MakeObject<Crate>();
    // The pointer itself is not reset here; a destroyed object must still read as "Null", just as
    // an empty pointer does.
    destroyed->MarkDestroyed();
    struct Case
    {
        std::string actual;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {DebugLite::GetString(nullptr), "Null"},
        {DebugLite::GetString(static_cast<const char*>(nullptr)), "Null"},
        {DebugLite::GetString(std::optional<std::string>()), "Null"},
        {DebugLite::GetString(Engine::Ptr<Crate>()), "Null"},
        {DebugLite::GetString(destroyed), "Null"},
        {DebugLite::GetString(1.5), "1.5"},
        {DebugLite::GetString(1.5f), "1.5"},
        {DebugLite::GetString(0.1f), "0.1"},
        {DebugLite::GetString(1234567.25), "1234567.25"},
        {DebugLite::GetString(-42), "-42"},
        {DebugLite::GetString(uint64_t{18446744073709551615u}), "18446744073709551615"},
        {DebugLite::GetString(true), "True"},
        {DebugLite::GetString('x'), "x"},
        {DebugLite::GetString("text"), "text"},
        {DebugLite::GetString(std::optional<std::string>("maybe")), "maybe"},
        {DebugLite::GetString(crate), "Crate 7"},
        {DebugLite::GetString(Rating{4}), "4 stars"},
        {DebugLite::GetString(Slot::Head), "3"},
        {DebugLite::GetString(Sample::Opaque{}), "Opaque"},
        {DebugLite::GetString(Vesk::Core::Debugging::HtmlBuilder::HT::Bold("a")), "<b>a</b>"},
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(DebugLiteGetStringTest, NumbersIgnoreTheGlobalLocale)
{
    // The locale owns the facet and deletes it, so the bare new does not leak. Both texts are made
    // before the old locale returns and compared after it, so the checks themselves do not run
    // under the comma locale.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    const std::string half = DebugLite::GetString(1.5);
    const std::string big = DebugLite::GetString(1234567);
    std::locale::global(previous);
    EXPECT_EQ(half, "1.5");
    EXPECT_EQ(big, "1234567");
}

class DebugLiteTest : public Engine::LogCaptureTest
{
};

TEST_F(DebugLiteTest, EachMethodWritesItsLevel)
{
    auto crate = Engine::MakeObject<Crate>();
    DebugLite::LogInfo("info");
    // The first argument is the message even when it is null, so this writes "Null" and crate is
    // only the context. In the Format methods a leading object or nullptr is the context instead.
    DebugLite::Log(nullptr, crate);
    DebugLite::LogFormat("{0}+{1}", 1, 2);
    DebugLite::LogFormat(crate, "{0:0.##}", 2.5);
    DebugLite::LogWarning(1.5);
    DebugLite::LogWarningFormat("{0}", "w");
    DebugLite::LogWarningFormat(crate, "{0}", crate);
    DebugLite::LogError("e");
    DebugLite::LogErrorFormat("{0:N0}", 1234567);
    DebugLite::LogErrorFormat(nullptr, "{0}", false);
    EXPECT_EQ(log().Messages(LogLevel::Info), (std::vector<std::string>{"info", "Null", "1+2", "2.5"}));
    EXPECT_EQ(log().Messages(LogLevel::Warning), (std::vector<std::string>{"1.5", "w", "Crate 7"}));
    EXPECT_EQ(log().Messages(LogLevel::Error), (std::vector<std::string>{"e", "1,234,567", "False"}));
}

TEST_F(DebugLiteTest, MessageWithBracesIsNotReadAsAFormat)
{
    // Log has no format step: the braces pass through, and the missing argument for {0} raises
    // nothing.
    DebugLite::Log("{0} stays");
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"{0} stays"}));
}

TEST_F(DebugLiteTest, MacrosOfDefaultLevelsRun)
{
    int evaluated = 0;
    auto count = [&] { return ++evaluated; };
    VDEBUGLITE_LOG(count());
    VDEBUGLITE_LOG_FORMAT("{0}", count());
    VDEBUGLITE_LOG_WARNING(count());
    VDEBUGLITE_LOG_WARNING_FORMAT("{0}", count());
    VDEBUGLITE_LOG_ERROR(count());
    VDEBUGLITE_LOG_ERROR_FORMAT("{0}", count());
    VDEBUGLITE_LOG_INFO(count()); // VERBOSE_EXTRA is off by default
    // The counter is also the logged text, so messages 1 to 6 show that the six arguments ran once
    // each and in call order, and that the info call took no number.
    EXPECT_EQ(evaluated, 6);
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}
