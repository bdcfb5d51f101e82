/*
 * Finds the layout root to queue for a changed rectangle and runs the tree walks that lay a root
 * out. Calculate and Control each collect an object's usable components by role, call them through
 * Detail::Guarded and recurse over RectChildren, one on the way up and the other on the way down.
 * Both work on local lists of owning pointers, because the calls may change the hierarchy. Rebuild
 * fixes the order of the four walks.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/layout/LayoutInterfaces.h"

#include <vector>

namespace Engine::LayoutRebuilder
{

namespace
{
// A component that is not a Behaviour has no enabled state, so being alive is enough for it.
bool Usable(const Component& component)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return component.IsAlive() && (behaviour == nullptr || behaviour->isActiveAndEnabled());
}

template <class Role> bool HasUsable(const RectTransform* rect)
{
    // Null is a normal argument: MarkLayoutForRebuild passes the result of a cast that fails at
    // the top of the hierarchy or under a parent that is not a RectTransform.
    GameObject* owner = rect ? rect->gameObjectRaw() : nullptr;
    if (owner == nullptr)
        return false;
    for (const Ptr<Component>& component : owner->components())
        if (dynamic_cast<Role*>(component.get()) != nullptr && Usable(*component))
            return true;
    return false;
}

// The usable components of `rect` in the role, held for the call: the pass may run user code.
template <class Role> void Collect(const RectTransform& rect, std::vector<Ptr<Component>>& out)
{
    out.clear();
    if (GameObject* owner = rect.gameObjectRaw())
        for (const Ptr<Component>& component : owner->components())
            if (dynamic_cast<Role*>(component.get()) != nullptr && Usable(*component))
                out.push_back(component);
}

// Returns a separate list, so the walks can go on iterating, with each child kept alive, when a
// callback adds or removes children. Inactive children are included; the component checks in the
// walks deal with them.
std::vector<Ptr<RectTransform>> RectChildren(const RectTransform& rect)
{
    std::vector<Ptr<RectTransform>> children;
    children.reserve(rect.childObjects().size());
    for (const Ptr<GameObject>& child : rect.childObjects())
        if (auto childRect = std::dynamic_pointer_cast<RectTransform>(child->transform()))
            children.push_back(std::move(childRect));
    return children;
}

// Children before parents: a group's sizes are made of its children's.
void Calculate(const RectTransform& rect, bool horizontal)
{
    std::vector<Ptr<Component>> elements;
    Collect<ILayoutElement>(rect, elements);
    // A group that is not a layout element itself still lets the walk through to its children. An
    // object with neither role ends this branch.
    if (elements.empty() && !HasUsable<ILayoutGroup>(&rect))
        return;
    for (const Ptr<RectTransform>& child : RectChildren(rect))
        Calculate(*child, horizontal);
    for (const Ptr<Component>& component : elements)
    {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        Detail::Guarded([&] {
            if (horizontal)
                element->CalculateLayoutInputHorizontal();
            else
                element->CalculateLayoutInputVertical();
        });
    }
}

// Parents before children: a group sizes the rectangles its children then lay out in. A rectangle without a
// controller ends the walk; controllers deeper down are roots of their own.
void Control(const RectTransform& rect, bool horizontal)
{
    std::vector<Ptr<Component>> controllers;
    Collect<ILayoutController>(rect, controllers);
    if (controllers.empty())
        return;
    auto run = [horizontal](ILayoutController* controller) {
        Detail::Guarded([&] {
            if (horizontal)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        });
    };
    // Self-sizing controllers go first, since a group places children by the size of its own
    // rectangle. A component that is both runs in this loop and is skipped by the next, so it is
    // called once.
    for (const Ptr<Component>& component : controllers)
        if (auto* self = dynamic_cast<ILayoutSelfController*>(component.get()))
            run(self);
    for (const Ptr<Component>& component : controllers)
        if (dynamic_cast<ILayoutSelfController*>(component.get()) == nullptr)
            run(dynamic_cast<ILayoutController*>(component.get()));
    // The children are listed after the controllers have run, so the walk sees any change those
    // calls made to them.
    for (const Ptr<RectTransform>& child : RectChildren(rect))
        Control(*child, horizontal);
}
} // namespace

void MarkLayoutForRebuild(const Ptr<RectTransform>& rect)
{
    if (!Engine::IsAlive(rect) || rect->gameObjectRaw() == nullptr)
        return;
    RectTransform* root = rect.get();
    // Climbs while the direct parent has a usable group. For a label in a row in a column in a
    // plain panel, the root is the column; a group above the panel is not reached.
    for (;;)
    {
        auto* parent = dynamic_cast<RectTransform*>(root->parentRaw());
        if (!HasUsable<ILayoutGroup>(parent))
            break;
        root = parent;
    }
    // If the climb moved at all, the root is known to hold a group. Only a rectangle that stayed
    // its own root needs this check for a controller.
    if (root == rect.get() && !HasUsable<ILayoutController>(root))
        return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(root->SharedAs<RectTransform>());
}

void ForceRebuildLayoutImmediate(const Ptr<RectTransform>& layoutRoot) { Rebuild(layoutRoot); }

void Rebuild(const Ptr<RectTransform>& layoutRoot)
{
    if (!Engine::IsAlive(layoutRoot))
        return;
    // The order matters: widths must be set before the vertical input pass, because a height can
    // depend on the width, as with wrapped text.
    Calculate(*layoutRoot, true);
    Control(*layoutRoot, true);
    Calculate(*layoutRoot, false);
    Control(*layoutRoot, false);
}

} // namespace Engine::LayoutRebuilder
