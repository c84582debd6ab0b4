// One place that finds the coroutine support of the standard library in use: libstdc++ has
// <coroutine>, the libc++ of the browser build only <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>) && !defined(LILYPATH_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace eng::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace eng::co
#else
#include <experimental/coroutine>
namespace eng::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace eng::co
#endif
