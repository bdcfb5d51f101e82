/*
 * Maps a load item state to what the loading display shows, through two independent switches that
 * keep no state.
 */
#include "core/loader/LoadItemStateExtensions.h"

#include "core/text/HT.h"

namespace Vesk::Loader
{

using Vesk::Core::Debugging::HtmlBuilder::HT;

std::string LoadItemStateExtensions::GetColoredShortString(LoadItemState state)
{
    switch (state)
    {
    case LoadItemState::Undefined:
        return HT::Blue("U").ToString();
    case LoadItemState::Pending:
        return HT::Red("P").ToString();
    case LoadItemState::Loading:
        return HT::Yellow("L").ToString();
    case LoadItemState::Completed:
        return HT::Lime("C").ToString();
    }
    // Reached for a value outside the enum, such as one cast from 7.
    return "X";
}

// These colours are set apart from the letter colours above: Pending is a red letter but an orange
// colour here, so a new state needs a case in both switches.
Engine::Color LoadItemStateExtensions::GetColor(LoadItemState state)
{
    switch (state)
    {
    case LoadItemState::Undefined:
        return Engine::Color(0.05f, 0.75f, 0.9f, 1.0f);
    case LoadItemState::Pending:
        return Engine::Color(0.9f, 0.45f, 0.05f, 1.0f);
    case LoadItemState::Loading:
        return Engine::Color(1.0f, 1.0f, 0.0f, 1.0f);
    case LoadItemState::Completed:
        return Engine::Color(0.29f, 0.9f, 0.05f, 1.0f);
    }
    return Engine::Color();
}

} // namespace Vesk::Loader
