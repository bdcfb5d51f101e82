#pragma once

#include <vector>

#include "ui/tweens/ATweenAnimationField.h"
#include "ui/tweens/AdditiveTweenSequence.h"
#include "ui/tweens/TweenObjectReferenceValueSet.h"

namespace Vesk::Tweens
{

/// A field whose sequence is built from its owner (the parent) and then the authored additive sequences.
template <class TParent> class AParentedTweenAnimationField : public ATweenAnimationField
{
public:
    /// The bindings of the additive sequences ("_References"); none when it has none.
    Engine::Ptr<TweenObjectReferenceValueSet> References;
    /// The sequences added after the parent's content ("_AdditiveSequences").
    std::vector<AdditiveTweenSequence> AdditiveSequences;

    /// The owner the content is built from (held weakly: the owner usually holds the field); none once gone.
    Engine::Ptr<TParent> Parent() const { return _parent.lock(); }
    /// Sets the owner.
    void Initialize(const Engine::Ptr<TParent>& controller) { _parent = controller; }

    TweenReferencesDictionary GetReferencesDictionary() const override
    {
        return References ? References->GetReferencesDictionary() : TweenReferencesDictionary();
    }

protected:
    /// Adds what is built from the parent.
    virtual void PopulateSequenceDynamic(const Engine::Ptr<Engine::Sequence>& sequence) = 0;
    /// The parent's content, then each additive sequence in list order with the references bound.
    void PopulateSequence(const Engine::Ptr<Engine::Sequence>& sequence) override
    {
        PopulateSequenceDynamic(sequence);
        TempReferencesScope bindings(References.get());
        for (const AdditiveTweenSequence& additive : AdditiveSequences)
            additive.ApplyTo(sequence);
    }

private:
    Engine::Weak<TParent> _parent;
};

} // namespace Vesk::Tweens
