/*
 * Turns a failure into text for the log: an exception pointer is rethrown to reach its object, and
 * the object's dynamic type supplies the name and the wrapper mark.
 */
#include "online/sdk/OrvexLogObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "online/sdk/AggregateException.h"

namespace {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

OrvexLogObject::OrvexLogObject(const char* text) {
    // Building a std::string from a null pointer is undefined, so null leaves the text empty.
    if (text) this->text = text;
}

OrvexLogObject::OrvexLogObject(const std::exception& exception)
    : text(TypeName(typeid(exception)) + ": " + exception.what()),
      wrapper(dynamic_cast<const AggregateException*>(&exception) != nullptr ||
              typeid(exception) == typeid(TargetInvocationException)) {}

OrvexLogObject::OrvexLogObject(const std::exception_ptr& exception) {
    // std::rethrow_exception needs a non-null pointer.
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        *this = OrvexLogObject(e);
    } catch (...) {
        text = "unknown exception";
    }
}
