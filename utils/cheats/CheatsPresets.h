#pragma once

// The authored assets of the cheats panel: its settings, its look and the text-preview popup.

#include "platform/assets/ScriptableObject.h"
#include "utils/cheats/CheatsGUIColorPreset.h"

#include <vector>

namespace Vesk::Debugging::Cheats
{

namespace UI
{
class CheatsPanelView;
class CheatsValueDisplay;
class CheatsMethodDisplay;
class CheatsSubCategoryDisplay;
class CheatsCategoryGroupDisplay;
class CheatsSelectItemDisplay;
namespace TextPreview
{
class TextPreviewPopupController;
}
} // namespace UI

/// The cheats panel's settings (none yet).
class CheatsSettings : public Engine::ScriptableObject
{
};

/// Base of the panel's look presets.
class ACheatsGUIPreset : public Engine::ScriptableObject
{
protected:
    ACheatsGUIPreset() = default;
};

/// The prefabs and colours the panel is built from.
class CheatsUIPreset : public ACheatsGUIPreset
{
public:
    Engine::Ptr<UI::CheatsPanelView> PanelPrefab() const { return m_PanelPrefab; }
    const std::vector<Engine::Ptr<UI::CheatsValueDisplay>>& ElementDisplayPrefabs() const
    {
        return m_ElementDisplayPrefabs;
    }
    Engine::Ptr<UI::CheatsSubCategoryDisplay> SubCategoryDisplayTemplate() const
    {
        return m_SubCategoryDisplayTemplate;
    }
    Engine::Ptr<UI::CheatsCategoryGroupDisplay> CategoryGroupDisplayTemplate() const
    {
        return m_CategoryGroupDisplayTemplate;
    }
    Engine::Ptr<UI::CheatsMethodDisplay> MethodButtonPrefab() const { return m_MethodButtonPrefab; }
    Engine::Ptr<UI::CheatsSelectItemDisplay> SelectItemDisplayTemplate() const { return m_SelectItemDisplayTemplate; }
    const CheatsGUIColorPreset& GUIColorPreset() const { return m_GUIColorPreset; }

private:
    Engine::Ptr<UI::CheatsPanelView> m_PanelPrefab;
    std::vector<Engine::Ptr<UI::CheatsValueDisplay>> m_ElementDisplayPrefabs;
    Engine::Ptr<UI::CheatsSubCategoryDisplay> m_SubCategoryDisplayTemplate;
    Engine::Ptr<UI::CheatsCategoryGroupDisplay> m_CategoryGroupDisplayTemplate;
    Engine::Ptr<UI::CheatsMethodDisplay> m_MethodButtonPrefab;
    Engine::Ptr<UI::CheatsSelectItemDisplay> m_SelectItemDisplayTemplate;
    CheatsGUIColorPreset m_GUIColorPreset;
};

/// The text-preview popup's prefab.
class TextPreviewPopupPreset : public Engine::ScriptableObject
{
public:
    /// The popup made for a preview (editor-set "_PopoverPrefab").
    const Engine::Ptr<UI::TextPreview::TextPreviewPopupController>& PopoverPrefab() const { return m_PopoverPrefab; }

private:
    Engine::Ptr<UI::TextPreview::TextPreviewPopupController> m_PopoverPrefab;
};

} // namespace Vesk::Debugging::Cheats
