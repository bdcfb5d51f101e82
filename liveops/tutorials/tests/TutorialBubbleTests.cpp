#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "liveops/tutorials/TutorialBubbleController.h"
#include "platform/animation/Animator.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "presentation/localization/LocalizedString.h"

namespace
{

using Vesk::Tutorials::ITutorialBubbleStep;
using Vesk::Tutorials::TutorialBubbleController;

class BubbleStep final : public ITutorialBubbleStep
{
public:
    BubbleStep(float delay, Engine::Ptr<Engine::Sprite> sprite) : _delay(delay), _sprite(std::move(sprite))
    {
        _message = std::make_shared<Vesk::Localization::LocalizedString>("Tutorial/Welcome");
    }
    float BubbleShowDelay() const override { return _delay; }
    Engine::Ptr<Vesk::Localization::LocalizedString> BubbleMessage() const override { return _message; }
    bool TryToGetBubbleSprite(Engine::Ptr<Engine::Sprite>& sprite) const override
    {
        sprite = _sprite;
        return sprite != nullptr;
    }

private:
    float _delay;
    Engine::Ptr<Engine::Sprite> _sprite;
    Engine::Ptr<Vesk::Localization::LocalizedString> _message;
};

class TutorialBubbleTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        auto object = Engine::GameObject::Create("Bubble");
        animator = object->AddComponent<Engine::Animator>();
        image = Engine::GameObject::Create("Picture", object->transform())->AddComponent<Engine::Image>();
        text = object->AddComponent<Engine::LocalizeStringEvent>();
        bubble = object->AddComponent<TutorialBubbleController>();
        bubble->SetBubbleAnimator(animator);
        bubble->SetBubbleImage(image);
        bubble->SetBubbleText(text);
    }
    bool Shown() const { return animator->GetBool("Shown"); }
    size_t Updates() const { return animator->triggersSet().size(); }

    Engine::Ptr<Engine::Animator> animator;
    Engine::Ptr<Engine::Image> image;
    Engine::Ptr<Engine::LocalizeStringEvent> text;
    Engine::Ptr<TutorialBubbleController> bubble;
};

TEST_F(TutorialBubbleTest, TheBubbleAppearsAfterTheStepsDelayWithItsPictureWhenItHasOne)
{
    for (const bool withPicture : {true, false})
    {
        const Engine::Ptr<Engine::Sprite> sprite =
            withPicture
                ? Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 8, 8), Engine::Vector2(0.5f, 0.5f))
                : nullptr;
        const size_t updatesBefore = Updates();
        const auto step = std::make_shared<BubbleStep>(0.5f, sprite);
        bubble->ShowBubble(step);
        StepSeconds(0.4);
        EXPECT_EQ(Updates(), updatesBefore) << withPicture;
        StepSeconds(0.2);
        EXPECT_TRUE(Shown()) << withPicture;
        EXPECT_EQ(Updates(), updatesBefore + 1) << withPicture;
        EXPECT_EQ(animator->triggersSet().back(), Engine::Animator::StringToHash("Update"));
        EXPECT_EQ(image->gameObject()->activeSelf(), withPicture);
        if (withPicture)
        {
            EXPECT_EQ(image->sprite(), sprite);
        }
        bubble->UpdateBubbleText();
        EXPECT_EQ(text->StringReference(), step->BubbleMessage());
        bubble->HideBubble();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(TutorialBubbleTest, ANewShowOrAHideCancelsThePendingOne)
{
    bubble->ShowBubble(std::make_shared<BubbleStep>(1.0f, nullptr));
    StepSeconds(0.5);
    bubble->ShowBubble(std::make_shared<BubbleStep>(1.0f, nullptr));
    StepSeconds(0.75);
    EXPECT_EQ(Updates(), 0u); // the first show would have come by now
    StepSeconds(0.5);
    EXPECT_EQ(Updates(), 1u);

    bubble->ShowBubble(std::make_shared<BubbleStep>(0.25f, nullptr));
    bubble->HideBubble();
    StepSeconds(1.0);
    EXPECT_EQ(Updates(), 1u);
    EXPECT_FALSE(Shown());
}

} // namespace
