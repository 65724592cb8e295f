#pragma once
// The SDK core's own failures: FSdkException, and the sequence failures that sequences store
// when they stop (a cancel, or a failure the sequence does not handle itself).
#include <stdexcept>
#include <string>

class FSdkException : public std::runtime_error {
public:
    explicit FSdkException(const std::string& message) : std::runtime_error(message) {}
};

class SequenceException : public FSdkException {
public:
    explicit SequenceException(const std::string& message) : FSdkException(message) {}
};

class SequenceCancelException : public SequenceException {
public:
    SequenceCancelException() : SequenceException("Sequence stopped on request") {}
    explicit SequenceCancelException(const std::string& message) : SequenceException(message) {}
};
