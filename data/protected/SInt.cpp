#include "data/protected/SInt.h"

#include "data/encryption/SaveSettings.h"
#include "platform/text/IntegerMath.h"

namespace Vesk::DataStructures::Protected
{
namespace
{
int32_t Masked(int32_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(value) ^ Saving::SaveSettings::PROTECTED_INT_MASK);
}
} // namespace

SInt::SInt(int32_t value) : _protected(Masked(value)) {}

SInt SInt::FromProtected(int32_t protectedValue)
{
    SInt result;
    result._protected = protectedValue;
    return result;
}

int32_t SInt::Value() const { return Masked(_protected); }

SInt SInt::operator+(SInt other) const { return SInt(Engine::WrappingAdd(Value(), other.Value())); }

SInt SInt::operator-(SInt other) const { return SInt(Engine::WrappingSub(Value(), other.Value())); }

} // namespace Vesk::DataStructures::Protected
