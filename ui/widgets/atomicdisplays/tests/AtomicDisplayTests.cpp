#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichTextLabel.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/atomicdisplays/ParentAtomicDisplay.h"
#include "ui/widgets/atomicdisplays/TextAtomicDisplays.h"

namespace AtomicDisplayTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

class RecordingToggle : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
public:
    std::vector<bool> shown;

protected:
    void UpdateState(bool immediate) override
    {
        (void)immediate;
        shown.push_back(_state);
    }
};

class NamedThing : public Object, public INameTextSource
{
public:
    std::string Name() const override { return "Gearbox"; }
};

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
        available->SetAvailabilityToggle(toggle = card->AddComponent<RecordingToggle>());
        parent->ChildDisplays() = {nullptr, name, toggle, description, available};
    }

    Ptr<ParentAtomicDisplay> parent;
    Ptr<NameTextAtomicUI> name;
    Ptr<DescriptionTextAtomicUI> description;
    Ptr<DescriptionTextAvailabilityAtomicUI> available;
    Ptr<RecordingToggle> toggle;
    Ptr<RichTextLabel> nameLabel;
    Ptr<RichTextLabel> descriptionLabel;
};

TEST_F(AtomicDisplayTest, EachChildShowsOnlyTheAspectsTheObjectHas)
{
    EXPECT_TRUE(parent->CanDisplay(nullptr));
    parent->DisplayObject(std::make_shared<NamedThing>());
    EXPECT_EQ(nameLabel->text(), "Gearbox");
    EXPECT_EQ(descriptionLabel->text(), "-") << "no description: left as it was";
    EXPECT_EQ(toggle->shown, std::vector<bool>{false});

    parent->DisplayObject(std::make_shared<DescribedThing>());
    EXPECT_EQ(nameLabel->text(), "Piston");
    EXPECT_EQ(descriptionLabel->text(), "Pushes hard");
    EXPECT_EQ(toggle->shown, (std::vector<bool>{false, true}));
}

TEST_F(AtomicDisplayTest, ChildrenRefuseMissingAndForeignObjects)
{
    const Ptr<Object> cases[] = {nullptr, std::make_shared<Object>()};
    for (const Ptr<Object>& object : cases)
    {
        EXPECT_FALSE(name->CanDisplay(object));
        EXPECT_FALSE(available->CanDisplay(object));
        parent->DisplayObject(object);
    }
    EXPECT_EQ(nameLabel->text(), "-");
    EXPECT_EQ(toggle->shown, (std::vector<bool>{false, false})) << "the availability toggle still shows 'not there'";

    name->SetNameText(nullptr);
    parent->DisplayObject(std::make_shared<NamedThing>());
    EXPECT_EQ(nameLabel->text(), "-") << "a display without its label does nothing";
}

} // namespace AtomicDisplayTestSupport
