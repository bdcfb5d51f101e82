#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/BoolVariable.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Prefab.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/statecontrols/MultiStatePresetBehaviour.h"
#include "ui/statecontrols/MultiStateSceneObjectBehaviour.h"
#include "ui/statecontrols/ValidateMultiStateBehaviourWithEnumAttribute.h"
#include "ui/statecontrols/toggles/ToggleDrivers.h"
#include "ui/statecontrols/toggles/ToggleGraphics.h"
#include "ui/statecontrols/toggles/ToggleItems.h"
#include "ui/statecontrols/toggles/ToggleList.h"
#include "ui/statecontrols/toggles/ToggleObjects.h"
#include "ui/statecontrols/toggles/ToggleStates.h"
#include "ui/statecontrols/valuepresets/CanvasValuePresets.h"
#include "ui/statecontrols/valuepresets/ObjectValuePresets.h"
#include "ui/statecontrols/valuepresets/RectTransformValuePresets.h"
#include "ui/statecontrols/valuepresets/RenderValuePresets.h"
#include "ui/testing/UiFixture.h"

namespace StateControlTests
{

using namespace Vesk::StateControls;
using namespace Vesk::StateControls::StateChange;
using namespace Vesk::StateControls::StateChange::StateValuePresets;
using namespace Vesk::StateControls::Toggle;
using Engine::GameObject;
using Engine::MakeObject;
using Engine::Ptr;

class StateControlTest : public Vesk::UI::Testing::UiFixture
{
protected:
    // A state of `id` that sets the group's alpha to `alpha`.
    StatePreset AlphaState(const std::string& id, float alpha, std::vector<Ptr<AStateValuePreset<>>> extra = {}) const
    {
        StatePreset state(id);
        std::vector<Ptr<AStateValuePreset<>>> values{MakeObject<CanvasGroupAlphaPreset>(alpha)};
        values.insert(values.end(), extra.begin(), extra.end());
        state.ObjectPresets.push_back(MakeObject<ObjectStatePreset>(group, values));
        return state;
    }

    void SetUp() override
    {
        UiFixture::SetUp();
        group = GameObject::Create("Panel")->AddComponent<Engine::CanvasGroup>();
    }

    Ptr<Engine::CanvasGroup> group;
};

TEST_F(StateControlTest, AnUnknownStateIsLoggedOnceAnswersFalseAndChangesNothing)
{
    auto states = GameObject::Create("States")->AddComponent<MultiStatePresetBehaviour>();
    states->StatePresets() = {AlphaState("Shown", 1.0f), AlphaState("Hidden", 0.0f)};
    EXPECT_TRUE(states->ApplyState("Hidden"));
    EXPECT_EQ(group->alpha(), 0.0f);

    EXPECT_FALSE(states->ApplyState("hidden"));
    EXPECT_EQ(
        log().Count(Engine::LogLevel::Error, "[MultiStateBehaviour] No state with ID 'hidden' at object '/States'"), 1);
    EXPECT_EQ(states->CurrentState(), "hidden");
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_EQ(states->GetAvailableStates(), (std::vector<std::string>{"Shown", "Hidden"}));
}

TEST_F(StateControlTest, OfDuplicateIdentifiersTheFirstWinsAndANullValuePresetGivesOneError)
{
    auto blocker = MakeObject<CanvasGroupBlockRaycastPreset>(false);
    auto states = GameObject::Create("States")->AddComponent<MultiStatePresetBehaviour>();
    states->StatePresets() = {AlphaState("On", 0.25f, {nullptr, blocker}), AlphaState("On", 0.75f)};

    states->SetCurrentState("On");

    EXPECT_EQ(group->alpha(), 0.25f);
    EXPECT_FALSE(group->blocksRaycasts()); // the preset after the null entry still applied
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Name: Panel, Value preset is null!"), 1);
}

TEST_F(StateControlTest, SceneObjectStatesActivateOnlyTheChosenItemsTargets)
{
    auto shared = GameObject::Create("Shared");
    auto onlyA = GameObject::Create("OnlyA");
    auto onlyB = GameObject::Create("OnlyB");
    auto states = GameObject::Create("States")->AddComponent<MultiStateSceneObjectBehaviour>();
    states->StatePresets() = {SceneObjectItem("A", {shared, onlyA}), SceneObjectItem("B", {shared, onlyB})};

    EXPECT_TRUE(states->ApplyState("B"));
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_FALSE(onlyA->activeSelf());
    EXPECT_TRUE(onlyB->activeSelf());
    EXPECT_FALSE(states->ApplyState("C"));
    EXPECT_TRUE(onlyB->activeSelf());
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[MultiStateBehaviour] No state with ID 'C' at States"), 1);
}

TEST_F(StateControlTest, ValuePresetsSetOnlyTargetsOfTheirKindAndCopiesAreDeep)
{
    auto rect = GameObject::Create("Rect")->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({10, 20});
    RectTransformSizeDeltaWidthPreset width(40.0f);
    width.ApplyTo(Ptr<Engine::Object>(rect));
    width.ApplyTo(Ptr<Engine::Object>(group)); // another kind: nothing
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(40, 20));
    EXPECT_TRUE(width.IsValidForType(std::type_index(typeid(Engine::RectTransform))));
    EXPECT_FALSE(width.IsValidFor(Ptr<Engine::Object>(group)));

    RectTransformOffsetsPreset offsets;
    offsets.SetOffsets(1, 2, 3, 4);
    offsets.ApplyTo(Ptr<Engine::Object>(rect));
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(1, 4));
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(-2, -3));

    auto copy = std::dynamic_pointer_cast<CanvasGroupAlphaPreset>(MakeObject<CanvasGroupAlphaPreset>(0.5f)->GetCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->PresetState(), 0.5f);
    Engine::Destroy(group);
    Step(1);
    copy->ApplyTo(Ptr<Engine::Object>(group)); // destroyed: nothing, no crash
}

// One row: a preset applied to a target made fresh, and what it must have set.
struct RenderPresetCase
{
    std::string name;
    std::function<Ptr<Engine::Object>()> makeTarget;
    std::function<Ptr<AStateValuePreset<>>()> makePreset;
    std::function<bool(const Ptr<Engine::Object>&)> isSet;
};

template <class C> Ptr<Engine::Object> RenderTarget() { return GameObject::Create("Target")->AddComponent<C>(); }

template <class C> Ptr<C> As(const Ptr<Engine::Object>& target) { return std::dynamic_pointer_cast<C>(target); }

// A particle system with one child system under it.
Ptr<Engine::Object> ParticleParent()
{
    auto parent = GameObject::Create("Parent")->AddComponent<Engine::ParticleSystem>();
    GameObject::Create("Child")->AddComponent<Engine::ParticleSystem>()->transform()->SetParent(parent->transform());
    return parent;
}

bool ChildPlaying(const Ptr<Engine::Object>& target)
{
    return As<Engine::ParticleSystem>(target)
        ->transform()
        ->GetChild(0)
        ->GetComponent<Engine::ParticleSystem>()
        ->isPlaying();
}

Ptr<AStateValuePreset<>> Playing(bool withChildren)
{
    auto preset = MakeObject<ParticleSystemPlayingPreset>(true);
    preset->SetWithChildren(withChildren);
    return preset;
}

TEST_F(StateControlTest, RenderPresetsSetTheirOneProperty)
{
    const auto material = MakeObject<Engine::Material>("Sprites/Default");
    const auto sprite = MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1));
    const std::vector<RenderPresetCase> cases{
        {"renderer enabled", RenderTarget<Engine::SpriteRenderer>,
         [] { return MakeObject<RendererEnabledPreset>(false); },
         [](auto& t) { return !As<Engine::Renderer>(t)->enabled(); }},
        {"renderer material (a derived renderer)", RenderTarget<Engine::LineRenderer>,
         [&] { return MakeObject<RendererMaterialPreset>(material); },
         [&](auto& t) { return As<Engine::Renderer>(t)->sharedMaterial() == material; }},
        {"sprite alpha keeps the colour", RenderTarget<Engine::SpriteRenderer>,
         [] { return MakeObject<SpriteRendererAlphaPreset>(0.25f); },
         [](auto& t) { return As<Engine::SpriteRenderer>(t)->color() == Engine::Color(1, 1, 1, 0.25f); }},
        {"sprite colour", RenderTarget<Engine::SpriteRenderer>,
         [] { return MakeObject<SpriteRendererColorPreset>(Engine::Color::red()); },
         [](auto& t) { return As<Engine::SpriteRenderer>(t)->color() == Engine::Color::red(); }},
        {"sprite mask interaction", RenderTarget<Engine::SpriteRenderer>,
         [] {
             return MakeObject<SpriteRendererMaskInteractionPreset>(Engine::SpriteMaskInteraction::VisibleInsideMask);
         },
         [](auto& t) {
             return As<Engine::SpriteRenderer>(t)->maskInteraction() ==
                    Engine::SpriteMaskInteraction::VisibleInsideMask;
         }},
        {"sprite", RenderTarget<Engine::SpriteRenderer>, [&] { return MakeObject<SpriteRendererSpritePreset>(sprite); },
         [&](auto& t) { return As<Engine::SpriteRenderer>(t)->sprite() == sprite; }},
        {"trail emitting", RenderTarget<Engine::TrailRenderer>,
         [] { return MakeObject<TrailRendererEmittingPreset>(false); },
         [](auto& t) { return !As<Engine::TrailRenderer>(t)->emitting(); }},
        {"particles play with children", ParticleParent, [] { return Playing(true); },
         [](auto& t) { return As<Engine::ParticleSystem>(t)->isPlaying() && ChildPlaying(t); }},
        {"particles play alone", ParticleParent, [] { return Playing(false); },
         [](auto& t) { return As<Engine::ParticleSystem>(t)->isPlaying() && !ChildPlaying(t); }},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        auto target = row.makeTarget();
        auto preset = row.makePreset();
        preset->ApplyTo(target);
        EXPECT_TRUE(row.isSet(target));
        EXPECT_FALSE(preset->IsValidFor(Ptr<Engine::Object>(group))); // another kind: not a target
    }
}

TEST_F(StateControlTest, AuthoredStatesAndTheirValuePresetsLoadFromATemplate)
{
    Write("States.json", R"({"$type": "Engine.Prefab", "root": {"name": "States", "components": [
        {"$type": "Vesk.StateControls.StateChange.MultiStatePresetBehaviour", "_CurrentState": "Dim",
         "_StatePresets": [{"StateID": "Dim", "ObjectPresets": [{"_ValuePresets": [
             {"$type": "Vesk.StateControls.StateChange.StateValuePresets.CanvasGroupAlphaPreset", "_presetState": 0.5},
             null,
             {"$type": "Vesk.StateControls.StateChange.StateValuePresets.RectTransformAnchorsPreset",
              "_presetState": {"_Min": {"x": 0.1, "y": 0.2}, "_Max": {"x": 0.9, "y": 1}}}]}]}]}]}})");
    database->LoadAll();
    ASSERT_TRUE(database->FailedFiles().empty());
    auto object = Engine::Instantiate(database->Get<Engine::Prefab>("States"));
    ASSERT_NE(object, nullptr);
    auto states = object->GetComponent<MultiStatePresetBehaviour>();
    ASSERT_EQ(states->StatePresets().size(), 1u);
    const auto& values = states->StatePresets()[0].ObjectPresets[0]->ValuePresets();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(std::dynamic_pointer_cast<CanvasGroupAlphaPreset>(values[0])->PresetState(), 0.5f);
    EXPECT_EQ(values[1], nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<RectTransformAnchorsPreset>(values[2])->PresetState().Max,
              Engine::Vector2(0.9f, 1.0f));
    EXPECT_EQ(states->CurrentState(), "Dim"); // applied once on creation; the target is set by code
}

class ToggleTest : public StateControlTest
{
};

TEST_F(ToggleTest, AGroupTurnsOnItsRangeAndEveryOtherItemOff)
{
    auto owner = GameObject::Create("Items");
    std::vector<Ptr<ToggleSceneObject>> items;
    std::vector<Ptr<GameObject>> shown;
    auto itemsGroup = owner->AddComponent<ToggleItemsGroup>();
    for (int i = 0; i < 5; ++i)
    {
        items.push_back(GameObject::Create("Item")->AddComponent<ToggleSceneObject>());
        shown.push_back(GameObject::Create("Shown"));
        items.back()->OnSceneObject = shown.back();
        itemsGroup->Items.push_back(items.back());
    }
    itemsGroup->Items.push_back({}); // a missing item is skipped

    struct Case
    {
        int start;
        int count;
        std::vector<bool> expected;
    } cases[] = {{1, 2, {false, true, true, false, false}},
                 {3, -1, {false, false, false, true, true}},
                 {4, 2147483647, {false, false, false, false, true}}};
    for (const Case& test : cases)
    {
        itemsGroup->Setup(false, test.start, test.count);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shown[static_cast<size_t>(i)]->activeSelf(), test.expected[static_cast<size_t>(i)])
                << test.start << "," << test.count << " item " << i;
    }
}

TEST_F(ToggleTest, AnImageToggleHidesOrShowsTheStatesLookAndAnObjectStateToggleIsItsPreset)
{
    auto image = GameObject::Create("Icon")->AddComponent<Engine::Image>();
    auto toggle = image->gameObject()->AddComponent<ToggleImage>();
    toggle->ChangeColor = true;
    toggle->VisibleOffState = false;
    toggle->SetState(true);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color(), Engine::Color::white());
    toggle->SetState(false);
    EXPECT_FALSE(image->enabled());

    auto objectState = GameObject::Create("Switch")->AddComponent<ToggleObjectState>();
    objectState->Preset().SetTarget(group);
    objectState->Preset().OnStateValuePresets = {MakeObject<CanvasGroupAlphaPreset>(1.0f), nullptr};
    objectState->Preset().OffStateValuePresets = {MakeObject<CanvasGroupAlphaPreset>(0.0f)};
    objectState->SetState(true);
    EXPECT_TRUE(objectState->State());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(
        log().Count(Engine::LogLevel::Error, "[ObjectToggleStatePreset] Value preset in 'Panel' at index 1 is null!"),
        1);
    objectState->SetState(false);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(ToggleTest, AnAnimatorToggleRestartsItsStateOnlyWhenTurnedOnFromOff)
{
    auto animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    auto toggle = animator->gameObject()->AddComponent<ToggleAnimator>();
    toggle->TargetAnimator = animator;
    toggle->RestartAnimWhenTurnedOn = true;
    toggle->StateName = "Pulse";

    toggle->SetState(true);
    toggle->SetState(true);
    toggle->SetState(false);
    EXPECT_FALSE(animator->enabled());
    ASSERT_EQ(animator->plays().size(), 1u);
    EXPECT_EQ(animator->plays()[0].stateNameHash, Engine::Animator::StringToHash("Pulse"));
}

TEST_F(ToggleTest, ATogglableThatDeactivatesStopsThereAndAnUnknownChangeThrows)
{
    auto target = GameObject::Create("Entry");
    auto image = target->AddComponent<Engine::Image>();
    auto style = MakeObject<ColorStylePreset>();
    style->SetColor(Engine::Color::grey());
    Togglable togglable;
    togglable.SetTarget(target);
    togglable.ChangeVisibility = true;
    togglable.OffStateSet = VisibilityChange::Deactivate;
    togglable.ChangeColor = true;
    togglable.OffColor = style;

    togglable.SetState(false);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(image->color(), Engine::Color::white()); // ended before the colour

    togglable.OnStateSet = static_cast<VisibilityChange>(9);
    EXPECT_THROW(togglable.SetState(true), Engine::ArgumentOutOfRangeException);
}

TEST_F(ToggleTest, DriversFollowTheirButtonAndVariableFromCreationToDestruction)
{
    auto shown = GameObject::Create("Shown");
    auto toggle = GameObject::Create("Toggle")->AddComponent<ToggleSceneObject>();
    toggle->OnSceneObject = shown;

    auto button = GameObject::Create("Button")->AddComponent<Engine::Button>();
    auto buttonDriverObject = GameObject::Create("ByButton");
    buttonDriverObject->SetActive(false);
    auto byButton = buttonDriverObject->AddComponent<ToggleByButton>();
    byButton->Button = button;
    byButton->ToggleableBehaviour = toggle;
    buttonDriverObject->SetActive(true);
    button->Press();
    EXPECT_TRUE(toggle->State());
    button->Press();
    EXPECT_FALSE(toggle->State());

    auto variable = MakeObject<Vesk::DataStructures::Variables::BoolVariable>();
    variable->SetValue(true);
    auto variableDriverObject = GameObject::Create("ByVariable");
    variableDriverObject->SetActive(false);
    auto byVariable = variableDriverObject->AddComponent<ToggleByBoolVariable>();
    byVariable->VariableToggle = variable;
    byVariable->ToggleableBehaviour = toggle;
    variableDriverObject->SetActive(true);
    EXPECT_TRUE(toggle->State());
    variable->SetValue(false);
    EXPECT_FALSE(shown->activeSelf());

    Engine::DestroyImmediate(variableDriverObject);
    Engine::DestroyImmediate(buttonDriverObject);
    variable->SetValue(true);
    button->Press();
    EXPECT_FALSE(toggle->State());
}

enum class DoorState
{
    Closed,
    Open,
    Broken,
};

TEST(ValidateMultiStateBehaviourWithEnumAttributeTest, NamesTheEnumerationAndTheNamesThatMayBeMissing)
{
    const ValidateMultiStateBehaviourWithEnumAttribute unset;
    EXPECT_EQ(unset.EnumType, std::type_index(typeid(void)));
    EXPECT_TRUE(unset.OptionalValues.empty());

    const ValidateMultiStateBehaviourWithEnumAttribute doors{typeid(DoorState), {"Broken"}};
    EXPECT_EQ(doors.EnumType, std::type_index(typeid(DoorState)));
    EXPECT_EQ(doors.OptionalValues, std::vector<std::string>{"Broken"});
}

} // namespace StateControlTests
