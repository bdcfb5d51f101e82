/*
 * Follows wrapped rewards from the reward object to the screen and through saving. The fixture
 * builds two kinds in memory, one with a skin and one without, and the first three tests use them
 * for copying and equality, for the display and for the display's reward adapter. The last test
 * writes its own asset files instead, loads them through the database and global data, and saves
 * and restores the kinds by identifier.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/globaldata/GlobalData.h"
#include "data/globaldata/GlobalDataSaveSource.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/testing/ContentFixture.h"
#include "meta/MetaModule.h"
#include "meta/rewardwrappers/RewardWrapperGlobalData.h"
#include "meta/rewardwrappers/RewardWrapperRewardDisplay.h"
#include "meta/rewardwrappers/RewardWrapperRewardInstance.h"
#include "meta/rewardwrappers/RewardWrapperRewardInstanceDisplay.h"
#include "meta/rewardwrappers/RewardWrapperVisualDefinitionsTranslator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/core/EmptyRewardInstance.h"
#include "rewards/core/MultiRewardInstance.h"

namespace Cogfront::RewardWrapperTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Vesk::VisualPresets::SpriteVisualID;

// Each call makes a new object, so sprites with equal contents still compare as different
// pointers.
Ptr<Engine::Sprite> MakeSprite() { return Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1)); }

/// Two kinds of wrapped rewards, blueprints drawn with a skin that has an icon and no frame.
class RewardWrapperTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    // The base fixture is set up first, then the module's types are registered, which the test
    // that loads JSON assets needs in order to resolve their "$type" names.
    void SetUp() override
    {
        ContentFixture::SetUp();
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        icon->SetName("Icon");
        frame->SetName("Frame");
        skin->SetName("BlueprintSkin");
        // Only the icon gets an entry, which leaves the frame as the id that the skin lacks.
        skin->m_Sprites[icon] = iconSprite;
        blueprints->m_UniqueID = "blueprints";
        blueprints->m_RewardWrapperSkin = skin;
        // This kind keeps a null skin.
        items->m_UniqueID = "items";
    }

    // GoogleTest builds a new fixture object for every test, so these objects are fresh each time
    // and a test may change the skin without affecting the others.
    Ptr<SpriteVisualID> icon = Engine::MakeObject<SpriteVisualID>();
    Ptr<SpriteVisualID> frame = Engine::MakeObject<SpriteVisualID>();
    Ptr<Engine::Sprite> iconSprite = MakeSprite();
    Ptr<RewardWrapperSkin> skin = Engine::MakeObject<RewardWrapperSkin>();
    Ptr<RewardWrapperVisualDefinition> blueprints = Engine::MakeObject<RewardWrapperVisualDefinition>();
    Ptr<RewardWrapperVisualDefinition> items = Engine::MakeObject<RewardWrapperVisualDefinition>();
};

// Covers copying, analytics and equality of the reward object without any display.
TEST_F(RewardWrapperTest, ACopyIsANewUnclaimedEqualRewardAndEqualityNeedsTheSameAmountAndKind)
{
    auto reward = Engine::MakeObject<RewardWrapperRewardInstance>(blueprints, 3);
    // Claimed before copying, so the unclaimed copy below proves that the flag is not carried
    // over.
    reward->SetIsClaimed(true);
    const auto copy = std::dynamic_pointer_cast<RewardWrapperRewardInstance>(reward->GetCopy(true));
    // Asserted and not merely expected, because the following lines dereference the result of the
    // cast.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, reward);
    EXPECT_FALSE(copy->IsClaimed());
    EXPECT_EQ(copy->Amount, 3);
    EXPECT_EQ(copy->WrapperDefinition(), blueprints);
    std::vector<Vesk::Rewards::AnalyticsRewardData> rows;
    reward->PopulateAnalyticsRewardData(rows);
    // Starting from an empty vector, this shows that a wrapper reward adds no analytics row of its
    // own.
    EXPECT_TRUE(rows.empty());

    const Vesk::Rewards::EmptyRewardInstance empty;
    struct Case
    {
        const char* name;
        // A plain pointer that owns nothing: the compared objects are locals that outlive the
        // loop, and null is one of the cases.
        const Vesk::Rewards::Comparing::IRewardComparable* other;
        bool equal;
    };
    const RewardWrapperRewardInstance moreBlueprints(blueprints, 4);
    const RewardWrapperRewardInstance threeItems(items, 3);
    // Measured against 3 blueprints. The copy matches in both parts, 4 blueprints differ only in
    // amount and 3 items only in kind, so each part is shown to count by itself. The streamed name
    // tells which case failed.
    for (const auto& [name, other, equal] : std::vector<Case>{{"its copy", copy.get(), true},
                                                              {"another amount", &moreBlueprints, false},
                                                              {"another kind", &threeItems, false},
                                                              {"another reward type", &empty, false},
                                                              {"nothing", nullptr, false}})
        EXPECT_EQ(reward->RewardEquals(other), equal) << name;
}

// Walks one display through its states in order: amount without a kind, kind with the label
// switched on, and a skin changed afterwards. Later steps build on what the earlier ones left
// behind.
TEST_F(RewardWrapperTest, TheDisplayPicturesEnabledImagesWithIdsTheKindHasAndWritesTheAmountOnlyWhenSwitchedOn)
{
    auto display = GameObject::Create("Wrapper")->AddComponent<RewardWrapperRewardDisplay>();
    // All four images start with this sprite, so one that should be skipped can be checked for
    // being untouched and not merely for being empty.
    const auto old = MakeSprite();
    auto pictured = GameObject::Create("Pictured")->AddComponent<Engine::Image>();
    auto disabled = GameObject::Create("Disabled")->AddComponent<Engine::Image>();
    auto withoutId = GameObject::Create("WithoutId")->AddComponent<Engine::Image>();
    auto lacking = GameObject::Create("Lacking")->AddComponent<Engine::Image>();
    for (const auto& image : {pictured, disabled, withoutId, lacking})
        image->SetSprite(old);
    // Each row gives an image, an id and whether the row is enabled. Only the first can change its
    // image: the others fail on the switch, the id, the skin's entry or the image itself. The null
    // image in the last row must be passed over without being dereferenced.
    display->m_UpdatedImageSprites = {{pictured, icon, true},
                                      {disabled, icon, false},
                                      {withoutId, nullptr, true},
                                      {lacking, frame, true},
                                      {nullptr, icon, true}};
    auto label = GameObject::Create("Value")->AddComponent<Engine::Text>();
    label->SetText("before");
    display->m_ValueText.SetField(label);

    // At this point the label is assigned but not switched on, and no kind has been set, so
    // neither the text nor an image may change.
    display->SetAmount(5);
    EXPECT_EQ(label->text(), "before") << "a label switched off is left alone";
    EXPECT_EQ(pictured->sprite(), old) << "without a kind no image changes";

    display->m_ValueText.SetIsToggled(true);
    display->SetWrapperDefinition(blueprints);
    // Setting the kind is enough to picture the image; the amount is not set again before this
    // check.
    EXPECT_EQ(pictured->sprite(), iconSprite);
    for (const auto& image : {disabled, withoutId, lacking})
        EXPECT_EQ(image->sprite(), old) << image->gameObject()->Name();
    // Holds because the display must not warn for the frame, which the skin has no sprite for. A
    // lookup through the skin's GetSprite would log a warning here.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Warning).empty()) << "a sprite the kind lacks is no fault";
    display->SetAmount(12);
    EXPECT_EQ(label->text(), "12");

    // Showing again pictures what the skin says now.
    const auto newIcon = MakeSprite();
    // The skin's map is changed directly and the display is not told. Hiding and showing it again
    // is what makes it ask the skin once more.
    skin->m_Sprites[icon] = newIcon;
    display->SetForceHidden(true);
    display->SetForceHidden(false);
    EXPECT_EQ(pictured->sprite(), newIcon);
}

// Covers the adapter between a general reward and the wrapper display: which rewards it accepts,
// and that a refused one leaves the display as it was.
TEST_F(RewardWrapperTest, TheInstanceDisplayShowsWrapperRewardsOnlyAndIgnoresEveryOtherKind)
{
    auto object = GameObject::Create("Reward");
    auto wrapperDisplay = object->AddComponent<RewardWrapperRewardDisplay>();
    auto image = GameObject::Create("Icon")->AddComponent<Engine::Image>();
    auto label = GameObject::Create("Value")->AddComponent<Engine::Text>();
    wrapperDisplay->m_UpdatedImageSprites = {{image, icon, true}};
    wrapperDisplay->m_ValueText.SetField(label);
    wrapperDisplay->m_ValueText.SetIsToggled(true);
    auto display = object->AddComponent<RewardWrapperRewardInstanceDisplay>();

    const auto wrapper = Engine::MakeObject<RewardWrapperRewardInstance>(blueprints, 7);
    const auto empty = Engine::MakeObject<Vesk::Rewards::EmptyRewardInstance>();
    // Contains the wrapper reward itself, so refusing it below shows that the adapter judges the
    // reward's own type and does not look inside a list.
    const auto multi = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(
        std::vector<Vesk::Rewards::RewardInstanceList::value_type>{wrapper});
    EXPECT_TRUE(display->CanDisplay(wrapper));
    EXPECT_FALSE(display->CanDisplay(empty));
    EXPECT_FALSE(display->CanDisplay(multi));
    EXPECT_FALSE(display->CanDisplay(nullptr));

    display->DisplayRewardInstance(wrapper); // no wrapper display yet: nothing to show on
    EXPECT_EQ(label->text(), "");
    // Until this assignment the adapter has no target, which is why the same call changed nothing
    // above. Repeated now, it passes on both the kind and the amount, 7.
    display->WrapperDisplay = wrapperDisplay;
    display->DisplayRewardInstance(wrapper);
    EXPECT_EQ(wrapperDisplay->WrapperDefinition(), blueprints);
    EXPECT_EQ(label->text(), "7");
    EXPECT_EQ(image->sprite(), iconSprite);

    // These calls must be ignored and not treated as a request to clear: the kind and the "7" from
    // the wrapper reward have to remain.
    display->DisplayRewardInstance(empty);
    display->DisplayRewardInstance(multi);
    EXPECT_EQ(wrapperDisplay->WrapperDefinition(), blueprints);
    EXPECT_EQ(label->text(), "7");
}

// Runs the whole content path: asset files, database, global data, then the save format. The files
// refer to each other by guid and are all written before anything is loaded.
TEST_F(RewardWrapperTest, AuthoredKindsReachGlobalDataAndTheirSavedIdsComeBackThroughTheTranslator)
{
    using Translator = Vesk::Saving::DefinitionTranslation::ADefinitionsTranslator<RewardWrapperVisualDefinition>;
    Write("Skin.json", R"({"$type": "Cogfront.RewardWrapperSkin", "guid": "g-skin", "_DefaultSpriteName": "plan"})");
    Write("Blueprints.json", R"({"$type": "Cogfront.RewardWrapperVisualDefinition", "guid": "g-blueprints",
                                 "_UniqueID": "blueprints", "_RewardWrapperSkin": {"$ref": "g-skin"}})");
    // Leaves out the skin on purpose, to provoke the report that is checked after loading.
    Write("Items.json", R"({"$type": "Cogfront.RewardWrapperVisualDefinition", "guid": "g-items",
                            "_UniqueID": "items"})");
    Write("Wrappers.json", R"({"$type": "Cogfront.RewardWrapperVisualDefinitionsTranslator", "guid": "g-wrappers",
                               "_Definitions": [{"$ref": "g-blueprints"}, {"$ref": "g-items"}]})");
    Write("WrapperData.json", R"({"$type": "Cogfront.RewardWrapperGlobalData", "guid": "g-data",
                                  "_Blueprints": {"$ref": "g-blueprints"}, "_Items": {"$ref": "g-items"}})");
    // Lists which assets become global data, each by class and guid. The translator's entry also
    // names its base type, the translator template over the definition, while the entry for the
    // wrapper data names none.
    Write("GlobalData.json", R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [
        {"_Type": {"_ClassRef": ")" +
                                 ClassRef(typeid(RewardWrapperVisualDefinitionsTranslator)) +
                                 R"("}, "_BaseTypes": [{"_ClassRef": ")" + ClassRef(typeid(Translator)) +
                                 R"("}], "_AssetReference": "g-wrappers"},
        {"_Type": {"_ClassRef": ")" +
                                 ClassRef(typeid(RewardWrapperGlobalData)) +
                                 R"("}, "_BaseTypes": [], "_AssetReference": "g-data"}]})");
    database->LoadAll();
    EXPECT_TRUE(log().ContainsFragment("'Items.json': field '_RewardWrapperSkin' is missing"));
    Engine::Task<> load = Vesk::Data::GlobalData::Instance()->Load(nullptr);
    // Loading is asynchronous and advances as the fixture steps. The limit of 10 steps turns a
    // load that never ends into a failed assertion instead of a hanging test.
    for (int step = 0; step < 10 && !load.IsCompleted(); ++step)
        Step(1);
    ASSERT_TRUE(load.IsCompletedSuccessfully());

    const auto loadedBlueprints = database->Get<RewardWrapperVisualDefinition>("g-blueprints");
    ASSERT_NE(loadedBlueprints, nullptr);
    // Compared by pointer: global data must hand out the very objects the database loaded, not
    // copies.
    EXPECT_EQ(RewardWrapperGlobalData::Blueprints(), loadedBlueprints);
    EXPECT_EQ(RewardWrapperGlobalData::Items(), database->Get<RewardWrapperVisualDefinition>("g-items"));
    // A null id gives the skin's default name, here "plan" from Skin.json, which also proves that
    // the reference to the skin was resolved.
    EXPECT_EQ(loadedBlueprints->GetSpriteName(nullptr), "plan");

    Vesk::Data::GlobalDataSaveSource::Install();
    const auto serializer = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();
    const std::string saved = serializer->Serialize(loadedBlueprints);
    // A kind is saved as its bare identifier, a JSON string, with none of its other fields.
    // Reading that string gives back the loaded object itself.
    EXPECT_EQ(saved, R"("blueprints")");
    EXPECT_EQ(serializer->Deserialize<Ptr<RewardWrapperVisualDefinition>>(saved), loadedBlueprints);

    // No loaded kind has this identifier. The result is a placeholder that is not null but reports
    // itself invalid, so callers need IsValid and not just a null check.
    const auto unknown = serializer->Deserialize<Ptr<RewardWrapperVisualDefinition>>(R"("schematics")");
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->IsValid());
    EXPECT_EQ(unknown->SaveID(), "schematics");
    EXPECT_TRUE(log().ContainsFragment("[RewardWrapperVisualDefinitionsTranslator] GetDefinition - definition with id "
                                       "'schematics' not found. - Creating Invalidated instance"));
    // The placeholder keeps the identifier, so loading and saving again does not lose an entry
    // whose kind is absent from the content.
    EXPECT_EQ(serializer->Serialize(unknown), R"("schematics")") << "the unknown id is saved back unchanged";
}

} // namespace
} // namespace Cogfront::RewardWrapperTests
