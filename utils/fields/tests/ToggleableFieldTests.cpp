/*
 * Checks a field that pairs a value with an on/off switch. The tests cover three JSON routes: the
 * plain conversion with HasValue and Value, the saved form with _IsToggled and _Field, and reading
 * through an asset load context. The extension tests then turn fields into optionals, plain values
 * and lists. Throughout, the switch and the value are independent: switching off hides the value
 * from some helpers but does not erase it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "utils/fields/ToggleableField.h"
#include "utils/fields/ToggleableFieldExtensions.h"
#include "utils/fields/ToggleableFieldSettingsAttribute.h"

namespace
{

using Engine::Json;
using Vesk::Utils::ToggleableField;
namespace Ext = Vesk::Utils::ToggleableFieldExtensions;

// Held by pointer, so that "nothing" can be seen as a null result in the EvaluateField test.
class Payload : public Engine::Object
{
};

TEST(ToggleableField, NewAndConvertedFieldsStartSwitchedOffButKeepTheirValue)
{
    ToggleableField<int> fresh;
    EXPECT_FALSE(fresh.IsToggled());
    EXPECT_EQ(fresh.Field(), 0);

    // Converting from a bare value stores 5 but leaves the switch off; only the two-argument
    // constructor or SetIsToggled turns it on.
    ToggleableField<int> converted = 5;
    EXPECT_FALSE(converted.IsToggled());
    EXPECT_EQ(converted.Field(), 5);
    EXPECT_EQ(static_cast<int>(converted), 5);

    ToggleableField<int> both(3, true);
    EXPECT_TRUE(both.IsToggled());
    both.SetIsToggled(false);
    // Setting the value while the switch is off still takes effect, and the conversion to int
    // returns 4 without looking at the switch.
    both.SetField(4);
    EXPECT_EQ(static_cast<int>(both), 4);
}

TEST(ToggleableFieldJson, WritesHasValueAndValue)
{
    ToggleableField<int> field(7, true);
    Json json = field;
    // Comparing the dumped text pins the key names, their order and the spacing.
    EXPECT_EQ(json.dump(), R"({"HasValue":true,"Value":7})");

    ToggleableField<std::string> read;
    Json{{"HasValue", true}, {"Value", "x"}}.get_to(read);
    EXPECT_TRUE(read.IsToggled());
    EXPECT_EQ(read.Field(), "x");
}

TEST(ToggleableFieldJson, TheSavedFormReadsTheCurrentAndTheFormerNames)
{
    struct Case
    {
        Json saved;
        bool toggled;
        int value;
    };
    // The third case mixes a former switch name with the current value name, so the two keys have
    // to be looked up independently of each other.
    const std::vector<Case> cases = {
        {Json{{"_IsToggled", true}, {"_Field", 3}}, true, 3},
        {Json{{"isToggled", true}, {"field", 4}}, true, 4},
        {Json{{"isToggled", false}, {"_Field", 5}}, false, 5},
    };
    for (const Case& c : cases)
    {
        ToggleableField<int> field;
        field.ReadSerializedJson(c.saved);
        EXPECT_EQ(field.IsToggled(), c.toggled) << c.saved.dump();
        EXPECT_EQ(field.Field(), c.value) << c.saved.dump();
    }
    ToggleableField<int> written(9, true);
    // Writing uses the current names only. The parentheses around the Json value are needed
    // because the macro would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(written.WriteSerializedJson(), (Json{{"_IsToggled", true}, {"_Field", 9}}));
}

TEST(ToggleableFieldJson, AnAssetReadsTheFormerNames)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(std::filesystem::temp_directory_path(), &registry);
    Engine::AssetLoadContext context(database, registry, "Mission.json", nullptr);
    ToggleableField<int> coins;
    // The same former names, this time through ReadFields, which reports problems to the context;
    // hence the check that it holds no errors.
    coins.ReadFields(Json{{"isToggled", true}, {"field", 250}}, context);
    EXPECT_FALSE(context.HasErrors());
    EXPECT_TRUE(coins.IsToggled());
    EXPECT_EQ(coins.Field(), 250);
}

TEST(ToggleableFieldExtensions, OptionalsFollowTheSwitch)
{
    ToggleableField<int> off(5, false);
    ToggleableField<int> on(5, true);
    // The stored 5 is not given out while the switch is off.
    EXPECT_EQ(Ext::ToNullable(off), std::nullopt);
    EXPECT_EQ(Ext::ToNullable(on), std::optional<int>(5));

    auto back = Ext::ToToggleableField(Ext::ToNullable(on));
    EXPECT_TRUE(back->IsToggled());
    EXPECT_EQ(back->Field(), 5);
    // An empty optional still yields a field object, switched off and holding the default 0,
    // rather than a null pointer.
    auto empty = Ext::ToToggleableField(std::optional<int>());
    EXPECT_FALSE(empty->IsToggled());
    EXPECT_EQ(empty->Field(), 0);
    // A null field pointer is an error, not the same as a field that is switched off.
    EXPECT_THROW(Ext::ToNullable(Engine::Ptr<ToggleableField<int>>()), Engine::NullReferenceException);
}

TEST(ToggleableFieldExtensions, EvaluateFieldGivesNothingWhenOff)
{
    auto payload = Engine::MakeObject<Payload>();
    ToggleableField<Engine::Ptr<Payload>> off(payload, false);
    ToggleableField<Engine::Ptr<Payload>> on(payload, true);
    EXPECT_EQ(Ext::EvaluateField(off), nullptr);
    EXPECT_EQ(Ext::EvaluateField(on), payload);
}

TEST(ToggleableFieldExtensions, SequencesAreLazyAndFilterBySwitch)
{
    using FieldPtr = Engine::Ptr<ToggleableField<int>>;
    // Holds 1 (on), 2 (off), a null pointer and 3 (on); the null decides how the filtered and
    // unfiltered lists differ.
    std::vector<FieldPtr> fields{Engine::MakeObject<ToggleableField<int>>(1, true),
                                 Engine::MakeObject<ToggleableField<int>>(2, false), nullptr,
                                 Engine::MakeObject<ToggleableField<int>>(3, true)};
    // The filtered list skips the null entry whichever switch state is asked for.
    EXPECT_EQ(Ext::ToValueListFiltered(fields, true).ToVector(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ext::ToValueListFiltered(fields, false).ToVector(), std::vector<int>{2});
    // Without a filter the null entry is reached when the list is walked, and it throws.
    EXPECT_THROW(Ext::ToValueList(fields).ToVector(), Engine::NullReferenceException);
    // Removes the null at index 2. The unfiltered list then gives all three values, including the
    // 2 whose field is off.
    fields.erase(fields.begin() + 2);
    EXPECT_EQ(Ext::ToValueList(fields).ToVector(), (std::vector<int>{1, 2, 3}));

    std::vector<int> values{4, 5};
    // The list refers to the vector instead of copying it, so the 6 added afterwards appears as a
    // third element. The vector therefore has to outlive the list.
    auto toggleable = Ext::ToToggleableList(values);
    values.push_back(6); // read when walked
    auto first = toggleable.ToVector();
    auto second = toggleable.ToVector();
    // Stops the test here if the size is wrong, since the next lines index element 2.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FALSE(first[2]->IsToggled());
    EXPECT_EQ(first[2]->Field(), 6);
    EXPECT_NE(first[0], second[0]); // new fields on every walk
}

TEST(ToggleableFieldSettingsAttribute, CarriesItsMode)
{
    Vesk::Utils::ToggleableFieldSettingsAttribute attribute(Vesk::Utils::ToggleableFieldMode::EnabledIfChecked);
    EXPECT_EQ(attribute.Mode(), Vesk::Utils::ToggleableFieldMode::EnabledIfChecked);
    // Pins the numeric value of the mode, so reordering the enumerators would fail here.
    EXPECT_EQ(static_cast<int>(Vesk::Utils::ToggleableFieldMode::DisabledIfChecked), 2);
}

} // namespace
