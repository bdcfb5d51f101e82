/*
 * Attaches and detaches nodes by changing their listener entries before notifying them.
 */
#include "data/saving/savetree/SaveNodeRegistration.h"

namespace Vesk::Saving::SaveTree::SaveNodeRegistration
{

void RegisterNode(IPersistentSaveNode* node, const IPersistentSaveNode::DirtyFlagListener& listener)
{
    if (node == nullptr)
        return;
    node->RemoveDirtyFlagChangeListener(listener);
    node->AddDirtyFlagChangeListener(listener);
    // The listener is in place by now, so a request made inside `OnRegistered` already reaches the
    // owner.
    node->OnRegistered();
}

void UnregisterNode(IPersistentSaveNode* node, const IPersistentSaveNode::DirtyFlagListener& listener)
{
    if (node == nullptr)
        return;
    node->RemoveDirtyFlagChangeListener(listener);
    node->OnUnregistered();
}

} // namespace Vesk::Saving::SaveTree::SaveNodeRegistration
