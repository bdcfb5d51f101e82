#pragma once

#include <memory>
#include <vector>

#include "liveops/news/NewsInstancePreviewButtonController.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"
#include "ui/widgets/lists/DynamicObjectList.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Button;
class Transform;
} // namespace Engine

namespace Vesk::NewsSystem
{

class NewsInstance;
class NewsManager;

/// The news list: unread items first, then by priority and by the latest start; a few previews at first and more
/// with each press of the load-more button.
class NewsInstancesPreviewsController : public View::AViewBehaviour
{
public:
    using PreviewList = CustomUI::DynamicObjectList<NewsInstancePreviewButtonController>;

    void SetDisplayNewsWithoutExpanding(int count) { m_DisplayNewsWithoutExpanding = count; }
    void SetLoadMoreCount(int count) { m_LoadMoreCount = count; }
    void SetLoadMoreButton(Engine::Ptr<Engine::Button> button) { m_LoadMoreButton = std::move(button); }
    /// The previews are copies of `previewTemplate` under `parent`.
    void SetNewsPreviewsInstancer(Engine::Ptr<NewsInstancePreviewButtonController> previewTemplate,
                                  Engine::Ptr<Engine::Transform> parent);
    /// The preview items made so far.
    const PreviewList* NewsPreviewsInstancer() const { return m_NewsPreviewsInstancer.get(); }
    /// The items in list order as last shown.
    const std::vector<Engine::Ptr<NewsInstance>>& SortedNewsInstances() const { return _newsInstances; }

    /// Sorts the manager's items and shows as many previews as the load-more presses allow.
    void Initialize();

    /// Reads "_DisplayNewsWithoutExpanding" and "_LoadMoreCount" (neither negative).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnLoadMoreClicked();

    int m_DisplayNewsWithoutExpanding = 3;
    int m_LoadMoreCount = 3;
    Engine::Ptr<Engine::Button> m_LoadMoreButton;
    std::unique_ptr<PreviewList> m_NewsPreviewsInstancer;
    int _loadMoreClickedCount = 0;
    std::vector<Engine::Ptr<NewsInstance>> _newsInstances;
    Engine::Ptr<NewsManager> _newsManager;
    Engine::Delegate<void()> _newsChanged =
        Engine::Delegate<void()>::Bind(this, &NewsInstancesPreviewsController::Initialize);
    Engine::Delegate<void()> _loadMore =
        Engine::Delegate<void()>::Bind(this, &NewsInstancesPreviewsController::OnLoadMoreClicked);
    // The button the load-more press is listened on while shown.
    Engine::Ptr<Engine::Button> _listenedButton;
};

} // namespace Vesk::NewsSystem
