#pragma once

#include <vector>

#include "ui/widgets/atomicdisplays/IAtomicDisplay.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Component;
}

namespace Vesk::CustomUI
{

/// Hands a data object to each of its child displays, which decide themselves whether they can show it.
class ParentAtomicDisplay : public View::AViewBehaviour, public IAtomicDisplay<>
{
public:
    /// The child displays, in the order they are given the object; entries that are no atomic display are skipped.
    std::vector<Engine::Ptr<Engine::Component>>& ChildDisplays() { return m_ChildDisplays; }

    /// Always true: the children decide.
    bool CanDisplay(const Engine::Ptr<Engine::Object>& object) override;
    /// Passes the object to every child display in list order.
    void DisplayObject(const Engine::Ptr<Engine::Object>& object) override;

private:
    std::vector<Engine::Ptr<Engine::Component>> m_ChildDisplays;
};

} // namespace Vesk::CustomUI
