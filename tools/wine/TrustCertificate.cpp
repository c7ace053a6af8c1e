// trust-certificate: makes a Wine prefix trust a test CA, so that WinHTTP in that prefix
// accepts the local release service's certificate while the host's trust store stays
// as it is. A test and demo helper; never part of the Manager.
//
//   trust-certificate.exe CA_DER_FILE
//
// Adds the DER-encoded certificate to the current user's "Root" store. Exit code 0
// when it was added (or was there already), 1 with a message on stderr otherwise.
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <string>

#include "installer/WholeFilesWin.h"
#include "support/TextConversionWin.h"

namespace {

using namespace corvane;

int Fail(const std::string& message) {
  std::fprintf(stderr, "trust-certificate: %s\n", message.c_str());
  return 1;
}

std::string ErrorCodeText(DWORD error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", error);
  return code;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return Fail("usage: trust-certificate.exe CA_DER_FILE");
  const std::wstring path = argv[1];
  std::string der;
  if (!ReadWholeFile(path, der)) return Fail("cannot read " + WideToUtf8(path));
  if (der.empty()) return Fail(WideToUtf8(path) + " is empty");
  // A copy already in the store is kept as it is, so running it again is harmless.
  if (!CertAddEncodedCertificateToSystemStoreW(L"Root", reinterpret_cast<const BYTE*>(der.data()),
                                               static_cast<DWORD>(der.size()))) {
    const DWORD error = GetLastError();  // before any other call can change it
    return Fail("the certificate in " + WideToUtf8(path) + " was not added to the Root store (error " +
                ErrorCodeText(error) + ")");
  }
  return 0;
}
