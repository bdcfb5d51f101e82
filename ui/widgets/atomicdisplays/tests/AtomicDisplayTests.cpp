/*
 * Checks how a parent display and its children react to objects with and without a name or
 * description. The fixture builds one card whose parent passes objects to a name label, a
 * description label and an availability toggle that drives a badge. Both labels start as "-", so
 * an untouched label can be told from a written one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/statecontrols/toggles/ToggleObjects.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"
#include "ui/widgets/atomicdisplays/TextAtomicDisplays.h"

namespace AtomicDisplayTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

class NamedThing : public Object, public INameTextSource
{
public:
    std::string Name() const override { return "Gearbox"; }
};

// Implements both sources, so one object reaches the two text displays and turns the toggle on.
class DescribedThing : public Object, public INameTextSource, public IDescriptionTextSource
{
public:
    std::string Name() const override { return "Piston"; }
    std::string Description() const override { return "Pushes hard"; }
};

class AtomicDisplayTest : public Vesk::UI::Testing::UiFixture
{
protected:
    Ptr<RichTextLabel> MakeLabel(const std::string& text)
    {
        auto label =
            GameObject::Create("Label")->AddComponent<RectTransform>()->gameObject()->AddComponent<RichTextLabel>();
        label->SetText(text);
        return label;
    }

    void SetUp() override
    {
        UiFixture::SetUp();
        auto card = GameObject::Create("Card");
        parent = card->AddComponent<ParentAtomicDisplay>();
        name = card->AddComponent<NameTextAtomicUI>();
        name->SetNameText(nameLabel = MakeLabel("-"));
        description = card->AddComponent<DescriptionTextAtomicUI>();
        description->SetDescriptionText(descriptionLabel = MakeLabel("-"));
        available = card->AddComponent<DescriptionTextAvailabilityAtomicUI>();
        badge = GameObject::Create("Badge");
        auto toggle = card->AddComponent<Vesk::StateControls::Toggle::ToggleActiveObjects>();
        toggle->OnTargets.push_back(badge);
        available->SetAvailabilityToggle(toggle);
        // The null entry and the badge's transform, which is no display, sit between real children
        // to prove that the parent skips them and carries on.
        parent->ChildDisplays() = {nullptr, name, badge->transform(), description, available};
    }

    Ptr<ParentAtomicDisplay> parent;
    Ptr<NameTextAtomicUI> name;
    Ptr<DescriptionTextAtomicUI> description;
    Ptr<DescriptionTextAvailabilityAtomicUI> available;
    Ptr<GameObject> badge;
    Ptr<RichTextLabel> nameLabel;
    Ptr<RichTextLabel> descriptionLabel;
};

TEST_F(AtomicDisplayTest, EachChildShowsOnlyTheAspectsTheObjectHas)
{
    EXPECT_TRUE(parent->CanDisplay(nullptr));
    parent->DisplayObject(std::make_shared<NamedThing>());
    EXPECT_EQ(nameLabel->text(), "Gearbox");
    EXPECT_EQ(descriptionLabel->text(), "-") << "no description: left as it was";
    // Unlike the text displays, the toggle also acts on objects it cannot show: it is set to
    // false.
    EXPECT_FALSE(badge->activeSelf());

    parent->DisplayObject(std::make_shared<DescribedThing>());
    EXPECT_EQ(nameLabel->text(), "Piston");
    EXPECT_EQ(descriptionLabel->text(), "Pushes hard");
    EXPECT_TRUE(badge->activeSelf());
}

TEST_F(AtomicDisplayTest, ChildrenRefuseMissingAndForeignObjects)
{
    // A null object and one that implements neither source must fail the same casts.
    const Ptr<Object> cases[] = {nullptr, std::make_shared<Object>()};
    for (const Ptr<Object>& object : cases)
    {
        // Switched on again for each case; otherwise the badge would still be off from the
        // previous pass and the check below would prove nothing.
        badge->SetActive(true);
        EXPECT_FALSE(name->CanDisplay(object));
        EXPECT_FALSE(available->CanDisplay(object));
        parent->DisplayObject(object);
        EXPECT_FALSE(badge->activeSelf()) << "the availability toggle still shows 'not there'";
    }
    EXPECT_EQ(nameLabel->text(), "-");

    // Only the display lets go of the label; the fixture still holds it, so its text can be read
    // afterwards.
    name->SetNameText(nullptr);
    parent->DisplayObject(std::make_shared<NamedThing>());
    EXPECT_EQ(nameLabel->text(), "-") << "a display without its label does nothing";
}

} // namespace AtomicDisplayTestSupport
