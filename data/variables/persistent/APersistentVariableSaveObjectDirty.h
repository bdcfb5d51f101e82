#pragma once

#include "data/serialization/JsonDescriptionFwd.h"
#include "data/variables/persistent/IPersistentVariableSaveObjectDirty.h"
#include "data/variables/persistent/SaveObjectLink.h"
#include "platform/object/Object.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// The base of the save objects kept whole in one persistent variable: every dirty request is forwarded to the
/// variable that last loaded, parsed, set or reset the object, and dropped when there is none. Written to JSON only
/// through the members a subclass describes (`json.Base<APersistentVariableSaveObjectDirty>()` adds none).
class APersistentVariableSaveObjectDirty : public Engine::Object, public virtual IPersistentVariableSaveObjectDirty
{
public:
    using DirtyFlag = Saving::Dirty::DirtyFlag;
    using Container = Saving::DataContainers::IPersistentDataContainer;

    Engine::Ptr<Container> PersistentDataContainer() const override { return _link.Get(); }
    void SetPersistentDataContainer(const Engine::Ptr<Container>& container) override { _link.Set(container); }
    int PushReferenceCount() override { return _link.Push(); }
    /// Popping more often than pushing logs the error "[<type name>].PopReferenceCount - popping when
    /// referenceCount == 0" and leaves the count at 0.
    int PopReferenceCount() override;
    void ClearReferenceCount() override { _link.ClearCount(); }
    /// Empty here: subclasses write their defaults.
    void WriteDefaults() override {}

    void SetDirty(DirtyFlag flag) override { _link.SetDirty(flag); }
    void ClearDirty() override { _link.ClearDirty(); }
    bool IsDirty() const override { return _link.IsDirty(); }
    DirtyFlag DirtyFlagValue() const override { return _link.DirtyFlagValue(); }

    void Dispose() override { _link.Reset(); }

    /// The flag a SetDirty on this object ends at, while neither this object's SetDirty nor its variable's does
    /// more than raise it (a request at or below it then changes nothing and calls nothing); else null. Valid until
    /// the next change of the link or the variable's end (DirtyRoutes).
    const DirtyFlag* RaiseOnlyDirtyFlag() const;

    static void DescribeJson(Serialization::JsonDescription<APersistentVariableSaveObjectDirty>& json);

protected:
    APersistentVariableSaveObjectDirty();
    /// Linked strongly to `container` until the first link update.
    explicit APersistentVariableSaveObjectDirty(const Engine::Ptr<Container>& container);

    /// Decrements the count (at 0 the strong link is dropped); false, leaving it at 0, when it was already 0.
    bool PopLink(int& count) { return _link.Pop(count); }

private:
    SaveObjectLink _link;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
