#pragma once

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/signals/Promise.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "view/views/AViewBehaviour.h"

namespace Cogfront
{

/// A currency counter of the game's panel: while shown it is registered with the `GlobalCurrencyPanel` service,
/// which flies the currency's gains to its animation target and shows its spending there. It can flash red when the
/// player cannot afford something.
class GlobalCurrencyDisplay : public Vesk::View::AViewBehaviour
{
public:
    using DefinitionPtr = Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>;
    using DefinitionPromise = Engine::Promise<DefinitionPtr>;

    /// Authored as "_CurrencyDefinition".
    DefinitionPtr m_CurrencyDefinition;
    /// Scene objects of the counter, set where the counter is built.
    Engine::Ptr<Engine::Transform> m_AnimationTarget;
    Engine::Ptr<Engine::Image> m_CurrencyImage;
    Engine::Ptr<Engine::Text> m_CurrencyText;

    /// The currency the counter stands for.
    const DefinitionPtr& CurrencyDefinition() const { return m_CurrencyDefinition; }
    /// Where fly-in chunks land.
    const Engine::Ptr<Engine::Transform>& AnimationTarget() const { return m_AnimationTarget; }

    /// Flashes the image and the text red and punches them sideways; nothing unless both are set.
    void AnimateNotEnoughCurrency();
    /// Kills the running not-enough sequence without completing it.
    void StopAnimations();
    /// Nothing here.
    void SetChunksAddedAnimationPromise(const Engine::Ptr<DefinitionPromise>& promise);
    /// Nothing here.
    void SetChunksSpentAnimationPromise(const Engine::Ptr<DefinitionPromise>& promise);

    /// Reads "_CurrencyDefinition".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Registers with the panel service, when there is one.
    void OnShow() override;
    /// Unregisters from the panel service, when there is one.
    void OnHide() override;
    void OnDestroy() override;

private:
    Engine::Ptr<Engine::Sequence> _notEnoughCurrencyTween;
};

} // namespace Cogfront
