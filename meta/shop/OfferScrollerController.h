#pragma once

#include <vector>

#include "meta/offers/OfferDefinitionProvider.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Vector2.h"
#include "platform/signals/Signal.h"
#include "platform/ui/IRecyclingListCellSource.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class RecyclingVerticalList;
class ScrollRect;
} // namespace Engine

namespace Cogfront
{

/// A horizontal row of offers, one cell each, with arrows to the neighbouring offer; fed to its recycling list as the
/// list's cell source.
class OfferScrollerController : public Vesk::View::AViewBehaviour, public Engine::IRecyclingListCellSource
{
public:
    /// Seconds an arrow's glide to the next offer takes.
    static constexpr float ARROW_SCROLL_SECONDS = 0.3f;

    /// Set before the controller wakes.
    Engine::Weak<Engine::RecyclingVerticalList> m_Scroller;
    /// The cell template: its root holds an `OfferScrollCellView` and its rect's width is every cell's size.
    Engine::Ptr<Engine::Prefab> m_Template;
    Engine::Weak<Engine::Button> m_LeftButton;
    Engine::Weak<Engine::Button> m_RightButton;

    /// Shows the offers (keeping the list's position), centres the one at `index` at the end of the frame and
    /// updates the arrows.
    void SetOffers(std::vector<Engine::Ptr<OfferDefinitionProvider>> offersToDisplay, int index);
    const std::vector<Engine::Ptr<OfferDefinitionProvider>>& Offers() const { return _data; }
    /// The cell under the middle of the view; 0 without cells.
    int CurrentIndex() const;

    int GetNumberOfCells(Engine::RecyclingVerticalList& list) override;
    float GetCellViewSize(Engine::RecyclingVerticalList& list, int dataIndex) override;
    Engine::Ptr<Engine::GameObject> GetCellView(Engine::RecyclingVerticalList& list, int dataIndex) override;

    /// The base's fields and "_Template" (a reference to the cell template).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ptr<Engine::ScrollRect> Scroll() const;
    void UpdateArrows();
    void JumpTo(int index, float seconds) const;
    void OnLeftClicked();
    void OnRightClicked();
    void OnScrolled(Engine::Vector2 position);
    void OnCellRecycled(Engine::Ptr<Engine::GameObject> cell);

    std::vector<Engine::Ptr<OfferDefinitionProvider>> _data;
    Engine::Weak<Engine::RecyclingVerticalList> _boundScroller;
    Engine::Weak<Engine::Button> _boundLeft;
    Engine::Weak<Engine::Button> _boundRight;
    bool _templateReported = false;
};

} // namespace Cogfront
