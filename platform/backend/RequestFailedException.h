#pragma once

#include <stdexcept>
#include <string>

namespace Engine::GameServices
{

/// The backend client's failure of a request: its message and the backend's integer error code.
class RequestFailedException : public std::runtime_error
{
public:
    RequestFailedException(int errorCode, const std::string& message);
    ~RequestFailedException() override;

    int ErrorCode() const noexcept { return _errorCode; }

private:
    int _errorCode;
};

} // namespace Engine::GameServices
