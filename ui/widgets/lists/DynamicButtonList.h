/*
 * Turns the clicks and holds of single items into signals of the whole list. InstantiateNewObject
 * attaches two shared callbacks to each item it creates; an event then runs through OnClick or
 * OnHold to Report, which passes it on by item, by index or both, depending on which list signals
 * exist. The callbacks capture the list, so Dispose and the destructor take them off while the
 * base still holds the items.
 */
#pragma once

#include <memory>

#include "ui/widgets/lists/ClickableComponents.h"
#include "ui/widgets/lists/DynamicObjectList.h"

namespace Vesk::CustomUI
{

/// A dynamic list of clickable items that reports which item was clicked or held, by item or by index. Each
/// signal exists only once its property was read. Its listeners point back at the list, so it cannot be copied.
template <class T> class DynamicButtonList : public DynamicObjectList<T>
{
public:
    using IndexEvent = Engine::Signal<int, Engine::Ptr<Engine::BaseEventData>>;
    using ItemEvent = Engine::Signal<Engine::Ptr<T>, Engine::Ptr<Engine::BaseEventData>>;
    using DynamicObjectList<T>::DynamicObjectList;
    // Runs before the callbacks and the base's items are destroyed, so both can still be reached.
    // An item that outlives the list would otherwise call into a destroyed object.
    ~DynamicButtonList() override { UnregisterAllListeners(); }

    IndexEvent& OnButtonClickedIndex() { return Made(_onButtonClickedIndex); }
    IndexEvent& OnButtonHoldIndex() { return Made(_onButtonHoldIndex); }
    ItemEvent& OnButtonClicked() { return Made(_onButtonClicked); }
    ItemEvent& OnButtonHold() { return Made(_onButtonHold); }

    void RegisterClickListener(const Engine::Ptr<T>& item)
    {
        // Click support is checked at compile time by this cast; hold support is optional and
        // looked up at run time.
        static_cast<IClickableComponent&>(*item).OnClicked().AddListener(_clickListener);
        if (auto* hold = dynamic_cast<IClickAndHoldComponent*>(item.get()))
            hold->OnHold().AddListener(_holdListener);
    }
    void UnregisterClickListener(const Engine::Ptr<T>& item)
    {
        if (!item)
            return;
        static_cast<IClickableComponent&>(*item).OnClicked().RemoveListener(_clickListener);
        if (auto* hold = dynamic_cast<IClickAndHoldComponent*>(item.get()))
            hold->OnHold().RemoveListener(_holdListener);
    }
    void UnregisterAllListeners()
    {
        for (const auto& item : this->Controllers())
            UnregisterClickListener(item);
    }

    // The callbacks must come off first: once the base has dropped its items, Controllers() is
    // empty and none could be reached. References taken earlier from the signal accessors dangle
    // afterwards; reading an accessor again makes a new signal without listeners.
    void Dispose() override
    {
        UnregisterAllListeners();
        for (auto* signal : {&_onButtonClickedIndex, &_onButtonHoldIndex})
            Drop(*signal);
        for (auto* signal : {&_onButtonClicked, &_onButtonHold})
            Drop(*signal);
        DynamicObjectList<T>::Dispose();
    }

protected:
    Engine::Ptr<T> InstantiateNewObject() override
    {
        auto item = DynamicObjectList<T>::InstantiateNewObject();
        RegisterClickListener(item);
        return item;
    }

    void OnClick(const Engine::Ptr<Engine::Object>& sender, const Engine::Ptr<Engine::BaseEventData>& args)
    {
        Report(sender, args, _onButtonClicked, _onButtonClickedIndex, "Clicked button not found");
    }
    void OnHold(const Engine::Ptr<Engine::Object>& sender, const Engine::Ptr<Engine::BaseEventData>& args)
    {
        Report(sender, args, _onButtonHold, _onButtonHoldIndex, "Held button not found");
    }

private:
    template <class S> static S& Made(std::unique_ptr<S>& signal)
    {
        if (!signal)
            signal = std::make_unique<S>();
        return *signal;
    }
    template <class S> static void Drop(std::unique_ptr<S>& signal)
    {
        if (signal)
            signal->RemoveAllListeners();
        signal.reset();
    }

    void Report(const Engine::Ptr<Engine::Object>& sender, const Engine::Ptr<Engine::BaseEventData>& args,
                const std::unique_ptr<ItemEvent>& byItem, const std::unique_ptr<IndexEvent>& byIndex,
                const char* notFound)
    {
        // Item listeners run first and without a lookup, so they also hear of a sender the list
        // does not hold. The search, and with it the exception, happens only if an index signal
        // exists.
        if (byItem)
            byItem->Dispatch(std::dynamic_pointer_cast<T>(sender), args);
        if (!byIndex)
            return;
        const auto& items = this->Controllers();
        for (size_t index = 0; index < items.size(); ++index)
        {
            // The cast to const void* yields the address of the complete object. With several
            // bases, the T and Object pointers to one item can differ, so the raw pointers are not
            // compared.
            if (dynamic_cast<const void*>(items[index].get()) == dynamic_cast<const void*>(sender.get()))
            {
                byIndex->Dispatch(static_cast<int>(index), args);
                return;
            }
        }
        throw Engine::InvalidOperationException(notFound);
    }

    typename ClickEvent::Callback _clickListener{
        [this](Engine::Ptr<Engine::Object> sender, Engine::Ptr<Engine::BaseEventData> args) { OnClick(sender, args); }};
    typename ClickEvent::Callback _holdListener{
        [this](Engine::Ptr<Engine::Object> sender, Engine::Ptr<Engine::BaseEventData> args) { OnHold(sender, args); }};
    std::unique_ptr<IndexEvent> _onButtonClickedIndex;
    std::unique_ptr<IndexEvent> _onButtonHoldIndex;
    std::unique_ptr<ItemEvent> _onButtonClicked;
    std::unique_ptr<ItemEvent> _onButtonHold;
};

} // namespace Vesk::CustomUI
