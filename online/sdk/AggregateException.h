#pragma once
// Failures that only wrap other failures: a batch of failures from parallel work, and the
// wrapper around a failure raised inside an indirect call. The SDK's loggers leave both out,
// since whoever collected the inner failures reports them.
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> innerExceptions,
                                const std::string& message = "One or more errors occurred.")
        : std::runtime_error(message), innerExceptions(std::move(innerExceptions)) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return innerExceptions; }

private:
    std::vector<std::exception_ptr> innerExceptions;
};

class TargetInvocationException : public std::runtime_error {
public:
    explicit TargetInvocationException(
        std::exception_ptr innerException,
        const std::string& message = "Exception has been thrown by the target of an invocation.")
        : std::runtime_error(message), innerException(std::move(innerException)) {}

    std::exception_ptr InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};
