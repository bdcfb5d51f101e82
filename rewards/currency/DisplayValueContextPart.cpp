/*
 * Keeps the display updates of silent grants and plays them once a visual claim names its source.
 * TryMerge gathers the updates of several parts into one list, and the PerformVisualClaim
 * overloads walk that list from a transform or from a screen position. Null entries are passed
 * over, a null list plays nothing, and playing leaves the list as it was.
 */
#include "rewards/currency/DisplayValueContextPart.h"

#include "core/extensions/TransformExtensions.h"
#include "currency/displays/CurrencyPocketExtensionMethods.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"

namespace Vesk::Rewards::CurrencyRewards
{

template <class TDisplayValue>
bool DisplayValueContextPart<TDisplayValue>::TryMerge(const Engine::Ptr<AClaimResultContextPart>& other)
{
    // The cast also compares TDisplayValue, so a part over another display type is refused.
    // Merging a part into itself is refused too, as it would double its updates.
    auto sameKind = std::dynamic_pointer_cast<DisplayValueContextPart<TDisplayValue>>(other);
    if (!sameKind || sameKind.get() == this)
        return false;
    // A part constructed over a null list gets one here, so merging still succeeds.
    if (!_displayValues)
        _displayValues = std::make_shared<DisplayValueList>();
    if (sameKind->_displayValues)
    {
        // Copied first: a part that shares this list object would otherwise grow while it is read.
        const DisplayValueList added = *sameKind->_displayValues;
        _displayValues->insert(_displayValues->end(), added.begin(), added.end());
    }
    return true;
}

template <class TDisplayValue>
void DisplayValueContextPart<TDisplayValue>::PerformVisualClaim(const Engine::Ptr<Engine::Transform>& sourceRoot)
{
    if (!_displayValues)
        return;
    Engine::Ptr<Engine::Camera> canvasCamera;
    const auto layoutTransform = std::dynamic_pointer_cast<Engine::RectTransform>(sourceRoot);
    // The on-screen path needs a RectTransform and a camera that is not null; a null sourceRoot
    // fails the cast and goes on to Animate.
    const bool fromScreen =
        layoutTransform &&
        Core::ExtensionMethods::TransformExtensions::TryGetCanvasCamera(layoutTransform, canvasCamera) && canvasCamera;
    for (const auto& update : *_displayValues)
    {
        if (!update)
            continue;
        if (fromScreen)
            CurrencySystem::View::CurrencyPocketExtensionMethods::AnimateFromWorldPos(*update, sourceRoot, canvasCamera,
                                                                                      true, 0.0f);
        else
            update->Animate(sourceRoot, 0.0f);
    }
}

template <class TDisplayValue>
void DisplayValueContextPart<TDisplayValue>::PerformVisualClaim(Engine::Vector3 sourceScreenPos)
{
    if (!_displayValues)
        return;
    for (const auto& update : *_displayValues)
        if (update)
            CurrencySystem::View::CurrencyPocketExtensionMethods::AnimateFromScreenPos(*update, sourceScreenPos, true,
                                                                                       0.0f);
}

// The template bodies live in this source file, so a further display type needs its own
// instantiation here.
template class DisplayValueContextPart<CurrencySystem::IUpdateCurrencyDisplayValue>;

} // namespace Vesk::Rewards::CurrencyRewards
