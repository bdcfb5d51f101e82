#pragma once

#include <vector>

#include "core/loader/ALoadItemDefinition.h"
#include "core/loader/controller/BaseLoaderController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Vesk::Loader
{

/// Shows the controller's progress on a slider and a percentage label, and optionally a report of every load
/// item, behind a toggle. Scene references are held weakly: they live in the same scene.
class LoaderDisplay final : public Engine::MonoBehaviour
{
public:
    /// The controller whose progress is shown (authored as "_LoaderController"; required).
    Engine::Ptr<BaseLoaderController> LoaderController() const { return m_LoaderController.lock(); }
    /// Sets the controller.
    void SetLoaderController(const Engine::Ptr<BaseLoaderController>& controller) { m_LoaderController = controller; }
    /// The progress bar (authored as "_ProgressSlider"; required).
    Engine::Ptr<Engine::Slider> ProgressSlider() const { return m_ProgressSlider.lock(); }
    /// Sets the progress bar.
    void SetProgressSlider(const Engine::Ptr<Engine::Slider>& slider) { m_ProgressSlider = slider; }
    /// The percentage label, or none (authored as "_LoadPercentageText").
    Engine::Ptr<Engine::Text> LoadPercentageText() const { return m_LoadPercentageText.lock(); }
    /// Sets the percentage label.
    void SetLoadPercentageText(const Engine::Ptr<Engine::Text>& text) { m_LoadPercentageText = text; }
    /// The object holding the report, or none (authored as "_LoadReportRoot").
    Engine::Ptr<Engine::GameObject> LoadReportRoot() const { return m_LoadReportRoot.lock(); }
    /// Sets the object holding the report.
    void SetLoadReportRoot(const Engine::Ptr<Engine::GameObject>& root) { m_LoadReportRoot = root; }
    /// The report label, or none (authored as "_LoadReportTextArea").
    Engine::Ptr<Engine::Text> LoadReportTextArea() const { return m_LoadReportTextArea.lock(); }
    /// Sets the report label.
    void SetLoadReportTextArea(const Engine::Ptr<Engine::Text>& text) { m_LoadReportTextArea = text; }
    /// The toggle that shows the report, or none (authored as "_LoadReportToggle").
    Engine::Ptr<Engine::Toggle> LoadReportToggle() const { return m_LoadReportToggle.lock(); }
    /// Sets the toggle; set it before the display wakes.
    void SetLoadReportToggle(const Engine::Ptr<Engine::Toggle>& toggle) { m_LoadReportToggle = toggle; }

protected:
    /// Sets up the slider and the toggle, and takes the setup's sorted items for the report.
    void Awake() override;
    /// Shows the progress, the percentage and, when visible, the report.
    void Update() override;
    /// Stops listening to the toggle.
    void OnDestroy() override;

private:
    static constexpr bool EnableLoadReportByDefault = false;

    void OnReportToggleChanged(bool isOn);
    Engine::Signal<bool>::Callback ToggleListener();

    Engine::Weak<BaseLoaderController> m_LoaderController;
    Engine::Weak<Engine::Slider> m_ProgressSlider;
    Engine::Weak<Engine::Text> m_LoadPercentageText;
    Engine::Weak<Engine::GameObject> m_LoadReportRoot;
    Engine::Weak<Engine::Text> m_LoadReportTextArea;
    Engine::Weak<Engine::Toggle> m_LoadReportToggle;
    std::vector<Engine::Ptr<ALoadItemDefinition>> _loadItems;
    bool _configured = false;
};

} // namespace Vesk::Loader
