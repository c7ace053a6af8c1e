// WinHTTP, loaded from System32 at its first use (SystemDllsWin.h). Each function has
// the name and signature of the system's, inside the namespace, so that calls in it
// reach these (one given a URL_COMPONENTS names it as corvane::, or argument-dependent
// lookup would find the system's too); each fails as the system's does when WinHTTP
// can't be loaded.
#pragma once

#include <windows.h>
#include <winhttp.h>

#include "support/SystemDllsWin.h"

namespace corvane {

// Looks up an export of the WinHTTP system DLL through SystemFunction, typed as the given function
// type; the wrappers below treat a null result as WinHTTP being unavailable.
template <typename Function>
Function* WinHttpFunction(const char* name) {
  return SystemFunction<Function>(SystemDll::WinHttp, name);
}

inline HINTERNET WinHttpOpen(LPCWSTR agent, DWORD accessType, LPCWSTR proxy, LPCWSTR bypass, DWORD flags) {
  // The function-local static resolves the export once, on the first call, with the language's
  // thread-safe static initialization; later calls reuse the pointer, and a failed lookup stays
  // null for the rest of the process.
  static auto* const call = WinHttpFunction<decltype(::WinHttpOpen)>("WinHttpOpen");
  // Wrappers that return a handle give nullptr when the function is missing, the same value the
  // system call returns on failure.
  return call != nullptr ? call(agent, accessType, proxy, bypass, flags) : nullptr;
}

inline BOOL WinHttpCloseHandle(HINTERNET handle) {
  // decltype of the global declaration gives each pointer exactly the SDK's parameter types and
  // calling convention, so the wrapper forwards its arguments to the real export.
  static auto* const call = WinHttpFunction<decltype(::WinHttpCloseHandle)>("WinHttpCloseHandle");
  // Wrappers that return BOOL fold a missing function and a FALSE result into false; the && also
  // turns any nonzero BOOL into 1.
  return call != nullptr && call(handle);
}

inline HINTERNET WinHttpConnect(HINTERNET session, LPCWSTR server, INTERNET_PORT port, DWORD reserved) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpConnect)>("WinHttpConnect");
  return call != nullptr ? call(session, server, port, reserved) : nullptr;
}

// Code in the namespace calls this one as corvane::WinHttpCrackUrl, because the URL_COMPONENTS
// argument lets argument-dependent lookup also find the global function.
inline BOOL WinHttpCrackUrl(LPCWSTR url, DWORD length, DWORD flags, LPURL_COMPONENTS parts) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpCrackUrl)>("WinHttpCrackUrl");
  return call != nullptr && call(url, length, flags, parts);
}

inline HINTERNET WinHttpOpenRequest(HINTERNET connection, LPCWSTR verb, LPCWSTR object, LPCWSTR version,
                                    LPCWSTR referrer, LPCWSTR* acceptTypes, DWORD flags) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpOpenRequest)>("WinHttpOpenRequest");
  return call != nullptr ? call(connection, verb, object, version, referrer, acceptTypes, flags) : nullptr;
}

inline BOOL WinHttpSetTimeouts(HINTERNET handle, int resolve, int connect, int send, int receive) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpSetTimeouts)>("WinHttpSetTimeouts");
  return call != nullptr && call(handle, resolve, connect, send, receive);
}

inline BOOL WinHttpSetOption(HINTERNET handle, DWORD option, LPVOID buffer, DWORD length) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpSetOption)>("WinHttpSetOption");
  return call != nullptr && call(handle, option, buffer, length);
}

inline BOOL WinHttpSendRequest(HINTERNET request, LPCWSTR headers, DWORD headersLength, LPVOID optional,
                               DWORD optionalLength, DWORD totalLength, DWORD_PTR context) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpSendRequest)>("WinHttpSendRequest");
  return call != nullptr && call(request, headers, headersLength, optional, optionalLength, totalLength, context);
}

inline BOOL WinHttpReceiveResponse(HINTERNET request, LPVOID reserved) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpReceiveResponse)>("WinHttpReceiveResponse");
  return call != nullptr && call(request, reserved);
}

inline BOOL WinHttpQueryHeaders(HINTERNET request, DWORD level, LPCWSTR name, LPVOID buffer, LPDWORD length,
                                LPDWORD index) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpQueryHeaders)>("WinHttpQueryHeaders");
  return call != nullptr && call(request, level, name, buffer, length, index);
}

inline BOOL WinHttpQueryDataAvailable(HINTERNET request, LPDWORD available) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpQueryDataAvailable)>("WinHttpQueryDataAvailable");
  return call != nullptr && call(request, available);
}

// As with the system call, success with *read set to 0 marks the end of the response data; a
// missing function returns false without touching *read.
inline BOOL WinHttpReadData(HINTERNET request, LPVOID buffer, DWORD toRead, LPDWORD read) {
  static auto* const call = WinHttpFunction<decltype(::WinHttpReadData)>("WinHttpReadData");
  return call != nullptr && call(request, buffer, toRead, read);
}

}  // namespace corvane
