// Names and logs escaped errors in the one format the error guard recognises.
#include "engine/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/Log.h"

namespace eng {
namespace {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; on failure the
  // mangled name is returned instead.
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

void RaiseError(const std::string& message) { throw Error(message); }

// Rethrows to reach the object, so error must not be null. typeid on the caught reference gives
// the dynamic type: an eng::Error is named as such, not as std::exception.
std::string ExceptionTypeName(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return Demangle(typeid(e).name());
  } catch (...) {
    return "unknown";
  }
}

void LogException(const std::exception_ptr& error, std::string_view where) {
  std::string what;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (const std::string& s) {
    what = s;
  } catch (const char* s) {
    // A std::string must not be built from a null pointer, so a thrown null logs as an empty
    // message.
    what = s ? s : "";
  } catch (...) {
    what = "(no message)";
  }
  LogError("Exception (" + ExceptionTypeName(error) + "): " + what, where);
}

}  // namespace eng
