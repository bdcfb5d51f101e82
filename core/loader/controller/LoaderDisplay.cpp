/*
 * Shows loading progress on a slider, with an optional percentage text and an optional report on
 * the items. Awake checks the required parts, sets up the slider and toggle and takes the item
 * list from the controller's setup; Update then polls the controller and does nothing unless Awake
 * got that far. A weakly bound listener lets the toggle show or hide the report, and OnDestroy
 * removes it.
 */
#include "core/loader/controller/LoaderDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/text/Rounding.h"

namespace Vesk::Loader
{

void LoaderDisplay::Awake()
{
    Engine::Ptr<BaseLoaderController> controller = LoaderController();
    Engine::Ptr<Engine::Slider> slider = ProgressSlider();
    if (!Engine::IsAlive(controller) || !Engine::IsAlive(slider))
    {
        // Without them there is nothing to show; the display stays idle instead of failing every frame.
        VDEBUG_LOG_ERROR(Core::LogHeader::For<LoaderDisplay>() + "'" + Name() +
                         "' needs a loader controller and a progress slider");
        return;
    }
    _configured = true;
    // The range matches the clamped progress that Update writes; with whole numbers the slider
    // could show only empty or full.
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    slider->SetWholeNumbers(false);

    Engine::Ptr<Engine::Toggle> toggle = LoadReportToggle();
    if (Engine::IsAlive(toggle))
    {
        toggle->onValueChanged().AddListener(ToggleListener());
        toggle->SetIsOn(EnableLoadReportByDefault);
    }
    // Set directly as well, so the root is right even if setting the toggle raised no change
    // event. Without a live toggle the root is switched off.
    if (Engine::Ptr<Engine::GameObject> reportRoot = LoadReportRoot(); Engine::IsAlive(reportRoot))
        reportRoot->SetActive(Engine::IsAlive(toggle) && toggle->isOn());

    // Taken once: a setup given to the controller later does not reach the report. Without a setup
    // the list stays empty.
    if (const Engine::Ptr<LoadSetupDefinition>& setup = controller->Setup())
        _loadItems = setup->GetValidLoadItemsSorted().ToVector();
}

void LoaderDisplay::Update()
{
    if (!_configured)
        return;
    Engine::Ptr<BaseLoaderController> controller = LoaderController();
    Engine::Ptr<Engine::Slider> slider = ProgressSlider();
    if (!controller || !Engine::IsAlive(slider))
        return;

    float progress = std::clamp(controller->GetLoadingProgress(), 0.0f, 1.0f);
    slider->SetValue(progress);
    if (Engine::Ptr<Engine::Text> percentage = LoadPercentageText(); Engine::IsAlive(percentage))
    {
        // Halves go to the even neighbour: 0.125 becomes 12.5 and shows 12%, 0.375 becomes 37.5
        // and shows 38%.
        int percent = static_cast<int>(Engine::RoundToEven(progress * 100.0f));
        percentage->SetText(std::to_string(percent) + "%");
    }

    Engine::Ptr<Engine::Text> report = LoadReportTextArea();
    Engine::Ptr<Engine::Toggle> toggle = LoadReportToggle();
    // A missing toggle counts as on for the text, while a toggle that is off saves building the
    // lines each frame.
    if (Engine::IsAlive(report) && (!Engine::IsAlive(toggle) || toggle->isOn()))
    {
        std::string lines;
        for (size_t index = 0; index < _loadItems.size(); ++index)
        {
            if (index > 0)
                lines += '\n';
            lines += _loadItems[index]->GetLoadingDetail();
        }
        report->SetText(std::move(lines));
    }
}

void LoaderDisplay::OnDestroy()
{
    // Tests only for null, not for being alive, so the listener also comes off a toggle that was
    // destroyed first.
    if (Engine::Ptr<Engine::Toggle> toggle = LoadReportToggle())
        toggle->onValueChanged().RemoveListener(ToggleListener());
}

void LoaderDisplay::OnReportToggleChanged(bool isOn)
{
    if (Engine::Ptr<Engine::GameObject> reportRoot = LoadReportRoot(); Engine::IsAlive(reportRoot))
        reportRoot->SetActive(isOn);
}

Engine::Signal<bool>::Callback LoaderDisplay::ToggleListener()
{
    // Awake and OnDestroy each build their own callback, so both must bind the same object and
    // method for the removal to match.
    return Engine::Signal<bool>::Callback::BindWeak(SharedAs<LoaderDisplay>(), &LoaderDisplay::OnReportToggleChanged);
}

} // namespace Vesk::Loader
