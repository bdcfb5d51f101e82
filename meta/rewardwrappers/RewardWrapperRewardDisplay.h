#pragma once

#include <cstdint>
#include <vector>

#include "meta/rewardwrappers/RewardWrapperVisualDefinition.h"
#include "platform/ui/Image.h"
#include "presentation/visualpresets/VisualIDs.h"
#include "presentation/visualpresets/VisualSwitcherElement.h"
#include "utils/fields/ToggleableField.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Text;
} // namespace Engine

namespace Cogfront
{

/// Shows a number of items of one skinned kind: the amount as text and the kind's sprites on the images. The images
/// are refreshed whenever the view is shown.
class RewardWrapperRewardDisplay : public Vesk::View::AViewBehaviour
{
public:
    /// An image given the kind's sprite of the id.
    using ImageSpriteElement =
        Vesk::VisualPresets::VisualSwitcherElement<Engine::Image, Vesk::VisualPresets::SpriteVisualID>;
    /// The amount's label, used only while toggled on and set.
    using LabelField = Vesk::Utils::ToggleableField<Engine::Weak<Engine::Text>>;

    /// "_WrapperDefinition", "_UpdatedImageSprites", "_ValueText", "_RewardAmount".
    Engine::Ptr<RewardWrapperVisualDefinition> m_WrapperDefinition;
    std::vector<ImageSpriteElement> m_UpdatedImageSprites;
    LabelField m_ValueText;
    int32_t m_RewardAmount = 0;

    const Engine::Ptr<RewardWrapperVisualDefinition>& WrapperDefinition() const { return m_WrapperDefinition; }
    /// Shows another kind: the images are updated.
    void SetWrapperDefinition(Engine::Ptr<RewardWrapperVisualDefinition> definition);
    /// Stores the amount, then updates the text and the images.
    void SetAmount(int32_t amount);

protected:
    void OnShow() override;

private:
    void UpdateImages();
    void UpdateText();
};

} // namespace Cogfront
