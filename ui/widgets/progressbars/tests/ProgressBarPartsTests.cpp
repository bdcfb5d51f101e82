/*
 * Tests the parts that make up progress bars one by one: plain and animated controllers, anchored,
 * image and sprite fills, colouring, the percentage text, segments and loading from authored data.
 * The controller tests share `MakeBar`, which wires a bar to an image whose fill amount and colour
 * can be read back, and the sprite test takes its renderers from `Renderer`. Animated cases
 * advance by frames of 1/64 s, so 64 steps make one second.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Prefab.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/SlicedFilledImage.h"
#include "ui/widgets/progressbars/AnchoredProgressBarFill.h"
#include "ui/widgets/progressbars/AnchoredProgressBarFillStateControl.h"
#include "ui/widgets/progressbars/AnimatedProgressBarController.h"
#include "ui/widgets/progressbars/BasicProgressBarDisplay.h"
#include "ui/widgets/progressbars/DeltaProgressBarViewSliced.h"
#include "ui/widgets/progressbars/ProgressBarGradientColorController.h"
#include "ui/widgets/progressbars/ProgressBarPercentageDisplay.h"
#include "ui/widgets/progressbars/ProgressBarSegmentsController.h"
#include "ui/widgets/progressbars/SpriteBasicProgressBarDisplay.h"
#include "ui/widgets/progressbars/SpriteDeltaProgressBarView.h"
#include "ui/widgets/progressbars/tests/ProgressBarTestSupport.h"

namespace ProgressBarTests::PartsTests
{

// A plain bar that notes the difference passed with each change before handing it to the base
// class, so tests can read what was reported as well as what was shown.
class RecordingBar : public BasicProgressBarController
{
public:
    std::vector<float> deltas;

protected:
    void ProgressChanged(float delta) override
    {
        deltas.push_back(delta);
        BasicProgressBarController::ProgressChanged(delta);
    }
};

class BarPartsTest : public BarFixture
{
protected:
    // A bar of type T on an inactive object with an image display, woken once set up.
    template <class T> Ptr<T> MakeBar(float progress, Ptr<Image>& image)
    {
        auto object = GameObject::Create("Bar");
        // Keeps the components from waking while they are added. Otherwise the bar would start
        // without its display and with the default progress.
        object->SetActive(false);
        auto bar = object->AddComponent<T>();
        auto display = object->AddComponent<BasicProgressBarDisplay>();
        image = GameObject::Create("Fill", object->transform())->AddComponent<Image>();
        display->SetFillImage(image);
        bar->SetProgressBarDisplay(display);
        bar->SetProgress(progress);
        // Wakes the bar with its display and progress in place, so `image` shows the starting
        // value when this returns.
        object->SetActive(true);
        return bar;
    }

    // A renderer with a sprite of 100 × 20 pixels. The default pivot, the left middle, is the one
    // that bars growing by width need; other pivots are passed to test the check.
    static Ptr<SpriteRenderer> Renderer(Vector2 pivot = {0.0f, 0.5f})
    {
        auto renderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        auto texture = MakeObject<Texture2D>(100, 20);
        renderer->SetSprite(MakeObject<Sprite>(texture, Rect(0.0f, 0.0f, 100.0f, 20.0f), pivot));
        return renderer;
    }
};

TEST_F(BarPartsTest, APlainBarClampsShowsAtOnceAndReportsTheDifferenceFromTheGivenValue)
{
    Ptr<Image> image;
    auto bar = MakeBar<RecordingBar>(1.0f, image);
    // Setting up and waking the bar reports a single change, with a difference of 0.
    EXPECT_EQ(bar->deltas, (std::vector<float>{0.0f}));
    bar->Progress(1.5f);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.0f);
    // The stored value was limited to 1.0, but the difference is taken from the value asked for:
    // 1.5 - 1.0 = 0.5.
    EXPECT_FLOAT_EQ(bar->deltas.back(), 0.5f);
    bar->Progress(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    bar->FIllColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(image->color(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));

    // Without a display the change is still reported.
    bar->SetProgressBarDisplay(nullptr);
    bar->Progress(0.5f);
    // 0.5 - 0.25, measured from the stored progress, since there is no display left to ask.
    EXPECT_FLOAT_EQ(bar->deltas.back(), 0.25f);
}

TEST_F(BarPartsTest, AnAnimatedBarRunsAfterItsDelayAndARedirectKeepsItsAction)
{
    Ptr<Image> image;
    auto bar = MakeBar<AnimatedProgressBarController>(0.2f, image);
    // 0.25 s is exactly 16 frames, which the step counts below rely on.
    bar->SetDelay(0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    bar->Progress(1.0f);
    // The new value is stored but not yet drawn, as the delay has only begun.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    ASSERT_NE(bar->SequenceAction(), nullptr);
    EXPECT_EQ(bar->SequenceAction()->StringID(), "AnimProgress");
    const auto* action = bar->SequenceAction().get();
    // 16 frames for the delay and 32 of the run, which leaves the fill on its way between 0.2 and
    // 1.0.
    Step(16 + 32);
    EXPECT_GT(image->fillAmount(), 0.5f);
    EXPECT_LT(image->fillAmount(), 1.0f);

    // Redirects the bar while it is running upwards; the action object must be kept, not replaced
    // by a second one that would drive the same fill.
    bar->Progress(0.0f);
    EXPECT_EQ(bar->SequenceAction().get(), action);
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(bar->DisplayedProgress(), 0.0f);

    // A jump shows the value at once and stops a running animation.
    bar->Progress(1.0f);
    // Only 4 frames past the delay, so the run to 1.0 is still going when the jump comes.
    Step(20);
    bar->JumpToProgress(0.6f);
    // Long enough for a run that had not been stopped to reach 1.0 and overwrite the 0.6.
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.6f);
}

TEST_F(BarPartsTest, WithoutASequencerAnAnimatedBarWarnsAndStaysButStillReports)
{
    // Done before the bar is created, so it finds no sequencer when its value changes.
    DestroyImmediate(sequencer->gameObject().get());
    Step(1);
    Ptr<Image> image;
    auto bar = MakeBar<AnimatedProgressBarController>(0.2f, image);
    int changes = 0;
    bar->OnChangeEvent().AddListener([&changes](const Ptr<AProgressBarController>&) { ++changes; });
    bar->Progress(0.7f);
    StepSeconds(1.5);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.2f);
    // Exactly one warning is expected for the one change, and the text has to match in full.
    EXPECT_EQ(
        log().Count(LogLevel::Warning, "[AnimatedProgressBarController] ISequencer is not registered in GameManager!"),
        1);
}

TEST_F(BarPartsTest, AnAnchoredFillSpansTheFilledPartInsideItsPaddings)
{
    using Direction = AnchoredProgressBarFill::BarFillDirection;
    struct Case
    {
        Direction direction;
        float fill;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    // With a fill of 0.25, filling from the left moves the maximum anchor to 0.25, while filling
    // from the right moves the minimum anchor to 1 - 0.25 = 0.75. The vertical directions do the
    // same on y. The last two rows go out of range: 1.5 spans the whole parent, and -1 leaves a
    // rect of no width at the right edge.
    const Case cases[] = {
        {Direction::LeftToRight, 0.25f, {0.0f, 0.0f}, {0.25f, 1.0f}},
        {Direction::RightToLeft, 0.25f, {0.75f, 0.0f}, {1.0f, 1.0f}},
        {Direction::BottomToTop, 0.25f, {0.0f, 0.0f}, {1.0f, 0.25f}},
        {Direction::TopToBottom, 0.25f, {0.0f, 0.75f}, {1.0f, 1.0f}},
        {Direction::LeftToRight, 1.5f, {0.0f, 0.0f}, {1.0f, 1.0f}},
        {Direction::RightToLeft, -1.0f, {1.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.direction) << " at " << row.fill);
        auto object = GameObject::Create("Fill");
        auto rect = object->AddComponent<RectTransform>();
        auto fill = object->AddComponent<AnchoredProgressBarFill>();
        fill->SetFillDirection(row.direction);
        // Equal paddings keep the rect centred, so its position stays at (0, 0), while its size
        // shrinks by 4 + 4 = 8 on both axes.
        fill->PaddingLeft = fill->PaddingTop = fill->PaddingRight = fill->PaddingBottom = 4.0f;
        fill->FillAmount(row.fill);
        // The amount reads back as it was given, even 1.5 or -1; the limit applies to the anchors
        // alone.
        EXPECT_FLOAT_EQ(fill->FillAmount(), row.fill);
        EXPECT_EQ(rect->anchorMin(), row.anchorMin);
        EXPECT_EQ(rect->anchorMax(), row.anchorMax);
        EXPECT_EQ(rect->anchoredPosition(), Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->sizeDelta(), Vector2(-8.0f, -8.0f));
    }

    // Uneven paddings move the rect off centre.
    auto fill = GameObject::Create("Uneven")->AddComponent<AnchoredProgressBarFill>();
    auto rect = fill->gameObject()->AddComponent<RectTransform>();
    fill->PaddingLeft = 2.0f;
    fill->PaddingRight = 6.0f;
    fill->PaddingBottom = 1.0f;
    fill->PaddingTop = 3.0f;
    fill->FillAmount(0.5f);
    // The offset is half the difference of opposite paddings: (2 - 6) / 2 = -2 across and (1 - 3)
    // / 2 = -1 upwards. The size loses their sums, 2 + 6 = 8 and 1 + 3 = 4.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-2.0f, -1.0f));
    EXPECT_EQ(rect->sizeDelta(), Vector2(-8.0f, -4.0f));

    // A value outside the enumeration is accepted by the setter and reported when the fill is next
    // worked out, so just the update is expected to throw.
    fill->SetFillDirection(static_cast<Direction>(7));
    EXPECT_THROW(fill->UpdateFill(), ArgumentOutOfRangeException);
}

TEST_F(BarPartsTest, AStatePresetSetsTheFillAmountOfAnAnchoredFillOnly)
{
    auto object = GameObject::Create("Fill");
    auto rect = object->AddComponent<RectTransform>();
    auto fill = object->AddComponent<AnchoredProgressBarFill>();
    Vesk::CustomUI::Progress::StateControls::AnchoredProgressBarFillStateControl preset(0.4f);
    // Goes through the base type, which takes a plain object, so that the preset itself has to
    // check what it is given.
    Vesk::StateControls::StateChange::AStateValuePreset<>& untyped = preset;
    untyped.ApplyTo(Ptr<Object>(fill));
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
    EXPECT_EQ(rect->anchorMax(), Vector2(0.4f, 1.0f));
    // The rect sits on the same object as the fill, yet it is refused: the preset looks at the
    // component passed in and does not search its object.
    EXPECT_FALSE(untyped.IsValidFor(Ptr<Object>(rect)));
    untyped.ApplyTo(Ptr<Object>(rect));
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
}

TEST_F(BarPartsTest, DeltaViewsFillAndColourThePartsTheyHave)
{
    auto imageView = GameObject::Create("Images")->AddComponent<DeltaProgressBarView>();
    // A view without images answers 0 rather than failing.
    EXPECT_FLOAT_EQ(imageView->GetMainFill(), 0.0f);
    auto sliced = GameObject::Create("Sliced")->AddComponent<SlicedFilledImage>();
    imageView->SetMainScaledFilledImage(sliced);
    imageView->SetMainFill(0.3f);
    EXPECT_FLOAT_EQ(imageView->GetMainFill(), 0.3f);
    imageView->SetMainFillColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(sliced->color(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    imageView->SetDeltaFill(0.5f);
    // No delta image is set, so the 0.5 has nowhere to go and 0 is read back. This differs from
    // the sprite view, which remembers its fills itself.
    EXPECT_FLOAT_EQ(imageView->GetDeltaFill(), 0.0f);

    auto slicedView = GameObject::Create("Anchored")->AddComponent<DeltaProgressBarViewSliced>();
    auto mainObject = GameObject::Create("Main");
    auto mainRect = mainObject->AddComponent<RectTransform>();
    slicedView->MainFill = mainObject->AddComponent<AnchoredProgressBarFill>();
    slicedView->DeltaFillImage = GameObject::Create("DeltaColour")->AddComponent<Image>();
    // The fill component is set for the main part only; the delta part has just an image to
    // colour. The 0.6 is therefore dropped, while the delta colour below still arrives.
    slicedView->Setup(0.2f, 0.6f);
    EXPECT_FLOAT_EQ(slicedView->GetMainFill(), 0.2f);
    EXPECT_EQ(mainRect->anchorMax(), Vector2(0.2f, 1.0f));
    EXPECT_FLOAT_EQ(slicedView->GetDeltaFill(), 0.0f);
    slicedView->SetDeltaFillColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(slicedView->DeltaFillImage->color(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(BarPartsTest, SpriteBarsSetTheDrawnWidthAndCheckThePivot)
{
    auto spriteView = GameObject::Create("SpriteView")->AddComponent<SpriteDeltaProgressBarView>();
    spriteView->SetMaxWidth(4.0f);
    auto main = Renderer();
    auto delta = Renderer();
    spriteView->SetMainFillRenderer(main);
    spriteView->SetDeltaFillRenderer(delta);
    // The main part gets the smaller value and the delta part the larger, so from 0.75 to 0.25 the
    // main width is 4 × 0.25 = 1 and the delta width 4 × 0.75 = 3. The height of 0.2 comes from
    // the sprite and stays unchanged.
    spriteView->Setup(0.75f, 0.25f);
    EXPECT_EQ(main->size(), Vector2(1.0f, 0.2f));
    EXPECT_EQ(delta->size(), Vector2(3.0f, 0.2f));
    EXPECT_FLOAT_EQ(spriteView->GetMainFill(), 0.25f);
    EXPECT_FLOAT_EQ(spriteView->GetDeltaFill(), 0.75f);

    auto display = GameObject::Create("SpriteDisplay")->AddComponent<SpriteBasicProgressBarDisplay>();
    display->SetFillSpriteRenderer(main);
    display->SetMaxWidth(2.0f);
    // Used through the general interface, since callers of `SetProgress` need not know that a
    // sprite is behind it.
    IProgressDisplay& asProgressDisplay = *display;
    asProgressDisplay.SetProgress(0.5f);
    EXPECT_EQ(main->size(), Vector2(1.0f, 0.2f));
    display->SetFillColor(Color{0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(main->color(), (Color{0.0f, 0.0f, 1.0f, 1.0f}));

    auto noSprite = GameObject::Create("Empty")->AddComponent<SpriteRenderer>();
    // True means that the pivot does not match or cannot be checked, so a missing renderer and a
    // missing sprite both give true.
    EXPECT_TRUE(SpriteBasicProgressBarDisplay::ValidatePivot(nullptr));
    EXPECT_TRUE(SpriteBasicProgressBarDisplay::ValidatePivot(noSprite));
    EXPECT_FALSE(SpriteDeltaProgressBarView::ValidatePivot(Renderer({0.0f, 0.5f})));
    EXPECT_TRUE(SpriteDeltaProgressBarView::ValidatePivot(Renderer({0.5f, 0.5f})));
}

TEST_F(BarPartsTest, TheGradientColourGrowsWithTheSquareOfTheShownShare)
{
    Ptr<Image> image;
    auto bar = MakeBar<BasicProgressBarController>(1.0f, image);
    auto colours = bar->gameObject()->AddComponent<ProgressBarGradientColorController>();
    // Adding the component to a bar that is already awake and full colours the image without
    // waiting for a change.
    EXPECT_EQ(image->color(), colours->FullColor);
    struct Case
    {
        float progress;
        float rangeMax;
        Color colour;
    };
    // The share of the range is squared before blending from red to the full colour. Half way
    // gives 0.5 × 0.5 = 0.25, so red is 1 - 0.25 = 0.75 and green 0.25. Progress 1 in a range up
    // to 2 is the same half and must give the same colour.
    const Case cases[] = {{0.0f, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
                          {0.5f, 1.0f, {0.75f, 0.25f, 0.0f, 1.0f}},
                          {1.0f, 2.0f, {0.75f, 0.25f, 0.0f, 1.0f}},
                          // A range up to 0 counts as empty rather than colouring with not-a-number.
                          {0.0f, 0.0f, {1.0f, 0.0f, 0.0f, 1.0f}}};
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.progress);
        bar->SetRange(0.0f, row.rangeMax);
        bar->Progress(row.progress);
        EXPECT_EQ(image->color(), row.colour);
    }
    // A share above 1 is held at the full colour instead of being blended past it.
    EXPECT_EQ(colours->GetColor(3.0f), colours->FullColor);
}

TEST_F(BarPartsTest, PercentagesAreWholeNumbersRoundedAwayFromZero)
{
    // 0.125 is 12.5 percent, a true half that goes up to 13. -0.004 is -0.4 percent and must come
    // out as "0%" without a minus sign. 1.5 shows that the text is not limited to 100.
    const std::pair<float, const char*> cases[] = {{0.456f, "46%"}, {0.0f, "0%"},    {1.0f, "100%"},
                                                   {0.125f, "13%"}, {-0.004f, "0%"}, {1.5f, "150%"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ProgressBarPercentageDisplay::GetPercentageString(value), text) << value;
}

TEST_F(BarPartsTest, SegmentsAreMadeOnceAndShownByCount)
{
    auto segments = GameObject::Create("Segments")->AddComponent<ProgressBarSegmentsController>();
    log().Clear();
    // Without a template the request is logged and no empty entries are added, so the list can be
    // walked without checks for null.
    segments->SetSegmentCount(2);
    EXPECT_TRUE(segments->Segments().empty());
    EXPECT_TRUE(log().ContainsFragment("No segment template"));

    // The template is an instance of a prefab that the game keeps loaded.
    auto segmentPrefab = Prefab::FromBuilder("Segment", [] { return GameObject::Create("Segment"); });
    segments->SetSegmentTemplate(Instantiate(segmentPrefab));
    segments->SetSegmentCount(3);
    // Stops the test if the count is wrong, because the next line reads the third entry.
    ASSERT_EQ(segments->Segments().size(), 3u);
    EXPECT_EQ(segments->Segments()[2]->transform()->parent(), segments->transform());
    // A smaller count shortens what is shown, not the list: the second and third segments stay and
    // are merely inactive.
    segments->SetSegmentCount(1);
    ASSERT_EQ(segments->Segments().size(), 3u);
    std::vector<bool> shown;
    for (const auto& segment : segments->Segments())
        shown.push_back(segment->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));

    // Treated as 0 after logging, so the first segment, still shown until now, is hidden too.
    segments->SetSegmentCount(-2);
    EXPECT_FALSE(segments->Segments()[0]->activeSelf());
    EXPECT_TRUE(log().ContainsFragment("Negative segment count -2"));
}

TEST_F(BarPartsTest, AuthoredBarsLoadTheirFieldsAndKeepDefaultsForBadValues)
{
    // The "$type" strings are the names given at registration. Valid and invalid values are mixed
    // on purpose: a delay of -1 and an ease of 99 have to be refused without losing the fields
    // around them.
    Write("Bars.json", R"({"$type": "Engine.Prefab", "root": {"name": "Bars", "components": [
        {"$type": "Vesk.CustomUI.DeltaProgressBarController", "_progress": 0.4, "Constrain": false,
         "Range": {"x": 0, "y": 2}, "Duration": 0.5, "Delay": -1, "Ease": 99, "MinimumDeltaAnimation": 0.05},
        {"$type": "Vesk.CustomUI.DeltaProgressBarColorController", "IncreasingColor": {"r": 0, "g": 0, "b": 1, "a": 1}},
        {"$type": "Vesk.CustomUI.AnchoredProgressBarFill", "_fillDirection": 2, "PaddingLeft": 3, "_fillAmount": 0.5}
    ]}})");
    database->LoadAll();
    auto object = Instantiate(database->Get<Prefab>("Bars"));
    // The lines below use the object directly, so a failed load has to end the test here.
    ASSERT_NE(object, nullptr);
    auto bar = object->GetComponent<DeltaProgressBarController>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.4f);
    EXPECT_FALSE(bar->Constrain());
    // The y of the authored "Range" becomes the upper end.
    EXPECT_FLOAT_EQ(bar->RangeMax(), 2.0f);
    EXPECT_FLOAT_EQ(bar->Duration(), 0.5f);
    // The refused -1 leaves the default of 0.2 s in place, and the unknown ease likewise leaves
    // `OutQuad`; both are also logged.
    EXPECT_FLOAT_EQ(bar->Delay(), 0.2f);
    EXPECT_EQ(bar->GetEase(), Ease::OutQuad);
    EXPECT_FLOAT_EQ(bar->MinimumDeltaAnimation(), 0.05f);
    EXPECT_TRUE(log().ContainsFragment("Invalid Delay"));
    EXPECT_TRUE(log().ContainsFragment("Unknown Ease 99"));
    EXPECT_EQ(object->GetComponent<DeltaProgressBarColorController>()->IncreasingColor,
              (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    auto fill = object->GetComponent<AnchoredProgressBarFill>();
    // The authored direction is a number, and 2 stands for `BottomToTop`, so reordering the
    // enumeration would change the meaning of existing assets.
    EXPECT_EQ(fill->FillDirection(), AnchoredProgressBarFill::BarFillDirection::BottomToTop);
    EXPECT_FLOAT_EQ(fill->PaddingLeft, 3.0f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
}

} // namespace ProgressBarTests::PartsTests
