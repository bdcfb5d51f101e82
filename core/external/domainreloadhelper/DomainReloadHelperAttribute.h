#pragma once

namespace Vesk::Core::External::DomainReloadHelper
{

/// Base of the marks that reset static state when the editor enters play mode without reloading the code, at the
/// position `Order`. Authoring metadata: nothing reads it at run time.
class DomainReloadHelperAttribute
{
public:
    /// Order 0.
    DomainReloadHelperAttribute() = default;
    /// An explicit order.
    explicit DomainReloadHelperAttribute(int order) : _order(order) {}
    virtual ~DomainReloadHelperAttribute() = default;

    /// The position of the marked member in the reset: lower runs first.
    int Order() const { return _order; }

private:
    int _order = 0;
};

} // namespace Vesk::Core::External::DomainReloadHelper
