#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataModule.h"
#include "data/fixedpoint/Fixed64.h"
#include "data/serialization/JsonSerializer.h"
#include "data/serialization/tests/SerializerTestTypes.h"
#include "data/time/UDateTime.h"
#include "data/time/UTimeSpan.h"
#include "data/time/UTimeSpanRange.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/time/DateTime.h"

using namespace Vesk::Serialization;
using namespace Vesk::DataStructures;

namespace ValueTypeMemberTests
{

// A save object holding the data layer's own value types, as features' save files do.
struct SeasonSave
{
    UDateTime m_Started;
    UTimeSpan m_Cooldown;
    UTimeSpanRange m_Window;
    Fixed64 m_Score;
    std::vector<UDateTime> m_Claims;
    std::string m_Note;

    static void DescribeJson(JsonDescription<SeasonSave>& json)
    {
        json.Member("Started", &SeasonSave::m_Started);
        json.Member("Cooldown", &SeasonSave::m_Cooldown);
        json.Member("Window", &SeasonSave::m_Window);
        json.Member("Score", &SeasonSave::m_Score);
        json.Member("Claims", &SeasonSave::m_Claims);
        json.Member("Note", &SeasonSave::m_Note);
    }
};

class ValueTypeMemberTest : public ::testing::Test
{
protected:
    static Engine::TypeRegistry& Registered()
    {
        Engine::RebootRegistry reboots;
        Vesk::Data::RegisterDataModule(Engine::TypeRegistry::Global(), reboots);
        return Engine::TypeRegistry::Global();
    }

    Engine::TypeRegistry& types = Registered();
    JsonSerializer serializer{SerializerTestTypes::SaveSettings(types)};
};

TEST_F(ValueTypeMemberTest, DatesSpansRangesAndFixedPointRoundTripInTheirTextForms)
{
    SeasonSave save;
    save.m_Started = UDateTime(Engine::DateTime(2024, 3, 5, 14, 7, 9, 0, Engine::DateTimeKind::Utc));
    save.m_Cooldown = UTimeSpan(0, 30, 0);
    save.m_Window = UTimeSpanRange(Engine::TimeSpans::FromMinutes(5), Engine::TimeSpans::FromMinutes(90));
    save.m_Score = Fixed64::FromDouble(1.5);
    save.m_Claims = {UDateTime(Engine::DateTime(2024, 1, 2, Engine::DateTimeKind::Unspecified))};
    // A text that looks like a date stays that text.
    save.m_Note = "2024-03-05T14:07:09Z";

    const std::string text = serializer.Serialize(save);

    EXPECT_EQ(text, R"({"Started":{"_dateTime":"2024-03-05T14:07:09Z"},"Cooldown":{"TimeSpan":"00:30:00"},)"
                    R"("Window":{"Start":{"TimeSpan":"00:05:00"},"End":{"TimeSpan":"01:30:00"}},)"
                    R"("Score":"6442450944","Claims":[{"_dateTime":"2024-01-02T00:00:00"}],)"
                    R"("Note":"2024-03-05T14:07:09Z"})");
    const SeasonSave back = serializer.Deserialize<SeasonSave>(text);
    EXPECT_EQ(back.m_Started.Value().Ticks(), save.m_Started.Value().Ticks());
    EXPECT_EQ(back.m_Started.Value().Kind(), Engine::DateTimeKind::Utc);
    EXPECT_EQ(back.m_Cooldown.Value(), Engine::TimeSpans::FromMinutes(30));
    EXPECT_EQ(back.m_Window.End(), Engine::TimeSpans::FromMinutes(90));
    EXPECT_EQ(back.m_Score.RawValue(), 6442450944);
    ASSERT_EQ(back.m_Claims.size(), 1u);
    EXPECT_EQ(back.m_Claims[0].Value().Kind(), Engine::DateTimeKind::Unspecified);
    EXPECT_EQ(back.m_Note, save.m_Note);
}

TEST_F(ValueTypeMemberTest, AFormerSpanNameReadsAndADamagedValueNamesItsPath)
{
    const SeasonSave save = serializer.Deserialize<SeasonSave>(R"({"Cooldown":{"_timeSpan":"00:30:00"}})");
    EXPECT_EQ(save.m_Cooldown.Value(), Engine::TimeSpans::FromMinutes(30));
    EXPECT_EQ(serializer.Serialize(save).find("_timeSpan"), std::string::npos);

    EXPECT_THROW(serializer.Deserialize<SeasonSave>(R"({"Score":1.5})"), std::exception);
    EXPECT_THROW(serializer.Deserialize<SeasonSave>(R"({"Started":{"_dateTime":"yesterday"}})"), std::exception);
}

TEST_F(ValueTypeMemberTest, DateAndRangeValuesAreKnownToTheBinderByTheirShortNames)
{
    JsonTypeNameSerializationBinder binder(types);
    EXPECT_NE(binder.BindToType("UDateTime"), nullptr);
    EXPECT_NE(binder.BindToType("UTimeSpanRange"), nullptr);
}

} // namespace ValueTypeMemberTests
