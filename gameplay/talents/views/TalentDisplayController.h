#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/scene/Coroutine.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IRecyclingListDataSource.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Prefab;
class ScrollRect;
class Slider;
class RecyclingVerticalList;
} // namespace Engine

namespace Vesk::Tutorials
{
class TutorialGameObjectReference;
} // namespace Vesk::Tutorials

namespace Cogfront
{

class TalentManager;

/// The talents screen: the whole chain as a recycling list, highest position on top, scrolled to the position to buy
/// next; two sliders show the reached part of the chain.
class TalentDisplayController : public Vesk::View::AViewBehaviour, public Engine::IRecyclingListDataSource
{
public:
    /// The list, its scroll view, the row template (a TalentUpgradeRow) and the sliders; set before the object wakes.
    void Setup(Engine::Ptr<Engine::RecyclingVerticalList> scroller, Engine::Ptr<Engine::ScrollRect> scrollRect,
               Engine::Ptr<Engine::Prefab> rowTemplate, Engine::Ptr<Engine::Slider> tierSlider,
               Engine::Ptr<Engine::Slider> tierBackgroundSlider);
    void SetTweenDuration(float seconds) { m_TweenDuration = seconds; }
    void SetPurchaseTalentTutorialReference(Engine::Ptr<Vesk::Tutorials::TutorialGameObjectReference> reference)
    {
        m_PurchaseTalentTutorialReference = std::move(reference);
    }

    /// The data index of the position to buy next.
    int32_t NextRowIndex() const;

    int GetRowCount(Engine::RecyclingVerticalList& list) override;
    float GetRowHeight(Engine::RecyclingVerticalList& list, int dataIndex) override;
    void SetRow(Engine::RecyclingVerticalList& list, const Engine::Ptr<Engine::GameObject>& row,
                int dataIndex) override;

protected:
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    void Attach();
    void OnNewTalentUnlocked();
    void OnScrolled(Engine::Vector2 position);
    void UpdateSliders();
    void UpdateTutorialReference();
    static Engine::IEnumerator ScrollRoutine(Engine::Weak<TalentDisplayController> controller, float from, float to,
                                             float duration);

    Engine::Ptr<Engine::RecyclingVerticalList> m_Scroller;
    Engine::Ptr<Engine::ScrollRect> m_ScrollRect;
    Engine::Ptr<Engine::Slider> m_CurrentTierSlider;
    Engine::Ptr<Engine::Slider> m_CurrentTierBackgrounSlider;
    Engine::Ptr<Engine::Prefab> m_TalentDisplayRow;
    float m_TweenDuration = 1.0f;
    Engine::Ptr<Vesk::Tutorials::TutorialGameObjectReference> m_PurchaseTalentTutorialReference;
    Engine::Weak<TalentManager> _talentManager;
    float _rowHeight = -1.0f;
    Engine::Ptr<Engine::Coroutine> _scrollRoutine;
    Engine::Signal<>::Callback _onNewTalentUnlocked =
        Engine::Signal<>::Callback::Bind(this, &TalentDisplayController::OnNewTalentUnlocked);
    Engine::Signal<Engine::Vector2>::Callback _onScrolled =
        Engine::Signal<Engine::Vector2>::Callback::Bind(this, &TalentDisplayController::OnScrolled);
};

} // namespace Cogfront
