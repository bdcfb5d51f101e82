/*
 * Checks how tutorial assets are read from JSON. Each test writes its files into the content
 * folder, calls LoadAll, fetches the result from the database and compares its fields with what
 * was written. Bad values do not stop a load but are logged and skipped, so the tests look at the
 * log as well as at the objects. A controller template is also copied into the scene, because its
 * components read their fields at that point.
 */
#include <gtest/gtest.h>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "data/testing/ContentFixture.h"
#include "gameplay/gears/GearDefinitions.h"
#include "meta/MetaModule.h"
#include "meta/tutorials/AddCurrencyAction.h"
#include "meta/tutorials/AddGearsToShopQueue.h"
#include "meta/tutorials/IsScreenActiveCondition.h"
#include "meta/tutorials/EquipItemTutorialDragHelper.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialHighlightCornersController.h"
#include "meta/tutorials/TutorialStep.h"
#include "meta/tutorials/TutorialStepList.h"
#include "meta/tutorials/TutorialWindowController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "presentation/localization/LocalizedString.h"

namespace Cogfront::TutorialAuthoringTests
{
namespace
{

using namespace Entities::Tutorial::Scripts;

// Adds the module's types and two small assets, a currency and a gear, for the lists of the tests
// to refer to.
class TutorialAuthoringTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Comes before any LoadAll, as the "$type" names in the files can be turned into objects
        // only once their types are registered.
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        // The lists name these assets by "guid" through "$ref"; the "_UniqueID" of the currency is
        // a separate field.
        Write("Gold.json", R"({"$type": "Vesk.CurrencySystem.CurrencyDefinitionInt", "guid": "g-gold",
            "_UniqueID": "gold"})");
        Write("Gear.json", R"({"$type": "Cogfront.SourceGearDefinition", "guid": "g-gear"})");
    }
};

// The first step sets nearly every field to something other than its default, so a field that was
// skipped shows up; the second sets none and shows the defaults.
TEST_F(TutorialAuthoringTest, AnAuthoredListReadsTheGameStepsAndTheirActions)
{
    // Loaded before the currency and the gear it names, so those references resolve once they have loaded.
    Write("Basics.json", R"({"$type": "Entities.Tutorial.Scripts.TutorialStepList", "guid": "g-intro",
        "_AnalyticsID": "intro", "_Steps": [
        {"$type": "Entities.Tutorial.Scripts.TutorialStep", "_StepType": 5, "_OverlayType": 2,
         "_BubbleTextLocalized": "Tutorial/Merge", "_BubblePosition": 6, "_OverrideSpotlightFeather": true,
         "_OverridenSpotlightFeather": 0.5, "_TargetHighlightType": 1, "_HighlightCorners": false,
         "_CornersPadding": {"_Left": 1, "_Right": 2, "_Top": 3, "_Bottom": 4},
         "_ExecuteOnEnter": [
            {"$type": "Entities.Tutorial.Scripts.AddCurrencyAction",
             "_CurrencyAmount": {"_Definition": {"$ref": "g-gold"}, "_Value": 40}},
            {"$type": "Entities.Tutorial.Scripts.AddGearsToShopQueue",
             "_QueueEntry": {"_Gears": [{"_Definition": {"$ref": "g-gear"}, "_IsLucky": true}]}}],
         "_SkipStepIfAnyTrue": [{"$type": "Entities.Tutorial.Scripts.IsScreenActiveCondition",
                                 "_ScreenDefinition": null}]},
        {"$type": "Entities.Tutorial.Scripts.TutorialStep"}]})");
    // One pass over all three files, so a reference to an asset that loads later has to be filled
    // in before LoadAll returns.
    database->LoadAll();

    const auto list = database->Get<TutorialStepList>("g-intro");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Steps().size(), 2u);
    const auto& authored = *list->Steps()[0];
    // The file gives enum values as numbers: 6 is Center, the last BubblePosition.
    EXPECT_EQ(authored.GetBubblePosition(), BubblePosition::Center);
    // Override flag and value work together: with the flag true the step returns its own 0.5
    // instead of the default 2.
    EXPECT_EQ(authored.SpotlightFeather(), 0.5f);
    // None is 1 in this enum and not 0, so leaving the field out does not switch the highlight
    // off.
    EXPECT_EQ(authored.GetTargetHighlightType(), TargetHighlightType::None);
    EXPECT_FALSE(authored.HighlightCorners());
    // The four sides have different values, so two swapped sides would change the text.
    EXPECT_EQ(authored.CornersPadding().ToString(), "RectOffset (l:1 r:2 t:3 b:4)");
    ASSERT_NE(authored.BubbleMessage(), nullptr);
    // The actions keep their authored order: index 0 is the currency action and index 1 the gear
    // queue.
    ASSERT_EQ(authored.ExecuteOnEnter().size(), 2u);
    const auto add = std::dynamic_pointer_cast<AddCurrencyAction>(authored.ExecuteOnEnter()[0]);
    // The cast gives null if the entry was read as another type, so this has to hold before the
    // action is used.
    ASSERT_NE(add, nullptr);
    ASSERT_NE(add->CurrencyAmount(), nullptr);
    // Compares pointers: the reference must lead to the very object the database holds, not to an
    // equal copy.
    EXPECT_EQ(add->CurrencyAmount()->CurrencyDefinition(),
              database->Get<Vesk::CurrencySystem::ABaseCurrencyDefinition>("g-gold"));
    const auto queue = std::dynamic_pointer_cast<AddGearsToShopQueue>(authored.ExecuteOnEnter()[1]);
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->QueueEntry().Gears.size(), 1u);
    // The gear is written as a SourceGearDefinition but fetched and compared through its base
    // type, which is what a queue entry holds.
    EXPECT_EQ(queue->QueueEntry().Gears[0].Definition, database->Get<ABaseGearDefinition>("g-gear"));
    EXPECT_TRUE(queue->QueueEntry().Gears[0].IsLucky);
    ASSERT_EQ(authored.SkipStepIfAnyTrue().size(), 1u);
    // The condition is kept although its screen definition is null.
    EXPECT_NE(std::dynamic_pointer_cast<IsScreenActiveCondition>(authored.SkipStepIfAnyTrue()[0]), nullptr);

    // The defaults of a step that sets nothing.
    const auto& plain = *list->Steps()[1];
    // MidRight is the default position, the same value a step keeps when its authored position is
    // rejected.
    EXPECT_EQ(plain.GetBubblePosition(), BubblePosition::MidRight);
    EXPECT_EQ(plain.SpotlightFeather(), 2.0f);
    EXPECT_EQ(plain.GetTargetHighlightType(), TargetHighlightType::RectangularCorners);
    EXPECT_TRUE(plain.HighlightCorners());
    Engine::Ptr<Engine::Sprite> sprite;
    // Without a sprite of its own the step answers false, and the caller must not count on the out
    // parameter.
    EXPECT_FALSE(plain.TryToGetBubbleSprite(sprite));
}

// Mixes two values outside their enums with good ones, to show that a bad field is skipped by
// itself while the rest of the step is still read.
TEST_F(TutorialAuthoringTest, BadStepValuesAreReportedAndLeaveTheDefaults)
{
    Write("Broken.json", R"({"$type": "Entities.Tutorial.Scripts.TutorialStepList", "guid": "g-broken",
        "_Steps": [{"$type": "Entities.Tutorial.Scripts.TutorialStep", "_BubblePosition": 9,
                    "_OverrideSpotlightFeather": true, "_OverridenSpotlightFeather": 0.75, "_TargetHighlightType": 2,
                    "_ExecuteOnEnter": [{"$type": "Entities.Tutorial.Scripts.AddCurrencyAction",
                                         "_CurrencyAmount": {"_Definition": null, "_Value": 5}}]}]})");
    database->LoadAll();

    const auto list = database->Get<TutorialStepList>("g-broken");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Steps().size(), 1u);
    const auto& step = *list->Steps()[0];
    // 9 lies beyond the last position, 6, so the field keeps its default.
    EXPECT_EQ(step.GetBubblePosition(), BubblePosition::MidRight);
    // This valid value stands between the two bad ones in the file, so reading went on after the
    // first error.
    EXPECT_EQ(step.SpotlightFeather(), 0.75f);
    EXPECT_EQ(step.GetTargetHighlightType(), TargetHighlightType::RectangularCorners);
    // Each message gives the path of the field within the list, the rejected number and the
    // allowed range, so an author can find the entry. The text is streamed into the failure to
    // show which of the two is missing.
    for (const char* reported :
         {"'_Steps[0]._BubblePosition' is 9, which is no BubblePosition (0 to 6); left unchanged",
          "'_Steps[0]._TargetHighlightType' is 2, which is no TargetHighlightType (0 to 1); left unchanged"})
        EXPECT_TRUE(log().ContainsFragment(reported)) << reported;
    // An amount without its currency adds nothing.
    const auto add = std::dynamic_pointer_cast<AddCurrencyAction>(step.ExecuteOnEnter().at(0));
    // The action itself is still created; it is just its amount that stays null, although "_Value"
    // is 5.
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->CurrencyAmount(), nullptr);
}

// Follows object paths from the file to the copied objects, with one bad key and one missing
// object among the good ones.
TEST_F(TutorialAuthoringTest, AnAuthoredControllerTemplateNamesItsAnchorsAndTheGamePartsTheirObjects)
{
    // "_ScreenPositionParents" takes a position by name ("TopLeft") or by number ("3"), while "Up"
    // is neither. Paths start at the object that carries the component: the controller sits on the
    // root and writes "Anchors/Default", the corner frame finds "A" right below itself. The prefab
    // has no guid and is fetched by its file name without the extension.
    Write("Controller.json", R"({"$type": "Engine.Prefab", "root": {"name": "Controller",
        "components": [{"$type": "Engine.RectTransform"},
            {"$type": "Entities.Tutorial.Scripts.TutorialController", "_DefaultScreenParent": "Anchors/Default",
             "_ScreenPositionParents": {"TopLeft": "Anchors/TopLeft", "3": "Anchors/BotRight", "Up": "Anchors"}}],
        "children": [
            {"name": "Anchors", "components": [{"$type": "Engine.RectTransform"}], "children": [
                {"name": "Default", "components": [{"$type": "Engine.RectTransform"}]},
                {"name": "TopLeft", "components": [{"$type": "Engine.RectTransform"}]},
                {"name": "BotRight", "components": [{"$type": "Engine.RectTransform"}]}]},
            {"name": "Corners", "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.CanvasGroup"},
                {"$type": "Entities.Tutorial.Scripts.TutorialHighlightCornersController", "_CanvasGroup": "",
                 "_CornerTransforms": ["A", "B"], "_StandardCornerSize": 40, "_FadeInDuration": 0.2}],
             "children": [{"name": "A", "components": [{"$type": "Engine.RectTransform"}]},
                          {"name": "B", "components": [{"$type": "Engine.RectTransform"}]}]},
            {"name": "Aid", "components": [{"$type": "Engine.RectTransform"},
                {"$type": "Entities.Tutorials.EquipItemTutorialDragHelper", "_EndDragTarget": "End",
                 "_StartDragTarget": "Start", "_DragIndicator": "Missing"}],
             "children": [{"name": "End", "components": [{"$type": "Engine.RectTransform"}]},
                          {"name": "Start", "components": [{"$type": "Engine.RectTransform"}]}]}]}})");
    database->LoadAll();

    // The template's components read their fields when it is first copied.
    const auto copy = Engine::Instantiate(database->Get<Engine::Prefab>("Controller"));
    ASSERT_NE(copy, nullptr);
    // The bad key is reported by its full path and costs only its own entry; the two other keys
    // are checked below.
    EXPECT_TRUE(log().ContainsFragment("._ScreenPositionParents.Up' is no BubblePosition"));
    const auto controller = copy->GetComponent<TutorialController>();
    ASSERT_NE(controller, nullptr);
    // Gives a readable name for a missing anchor instead of following a null pointer, so a failure
    // prints "(none)" next to the expected name.
    const auto anchorOf = [&controller](BubblePosition position) {
        const auto anchor = controller->ScreenParentFor(position);
        return anchor != nullptr ? anchor->gameObject()->Name() : std::string("(none)");
    };
    EXPECT_EQ(anchorOf(BubblePosition::TopLeft), "TopLeft");
    // This anchor was written under the key "3", so the number must mean BotRight.
    EXPECT_EQ(anchorOf(BubblePosition::BotRight), "BotRight");
    // Center has no key in the file and falls back to "_DefaultScreenParent".
    EXPECT_EQ(anchorOf(BubblePosition::Center), "Default");
    // The corner frame starts hidden through its canvas group; the aid's missing indicator is reported.
    const auto corners = copy->transform()->Find("Corners");
    ASSERT_NE(corners, nullptr);
    // Scale and alpha are both zero right after copying, before any step has been entered.
    EXPECT_EQ(corners->localScale(), Engine::Vector3::zero());
    EXPECT_EQ(corners->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_TRUE(log().ContainsFragment("field '_DragIndicator': no object at 'Missing' below 'Aid'; left empty"));
    // Both corner paths exist, so nothing may be logged for them; this shows that the report above
    // comes from the missing path and not from every path field.
    EXPECT_FALSE(log().ContainsFragment("field '_CornerTransforms"));
    // Destroyed at once, as this test steps no frames in which a deferred destruction could take
    // place.
    Engine::DestroyImmediate(copy);
}

} // namespace
} // namespace Cogfront::TutorialAuthoringTests
