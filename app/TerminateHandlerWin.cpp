// The program's handler for a C++ exception nothing caught. The C++ runtime's default
// one prints the exception's type to the console before it aborts, and for that links
// the runtime's whole symbol-name demangler (about 50 KB of the executable). This is a
// window program with no console, and no exception is meant to leave a module: it
// aborts at once, as the default does after its message. Defined in the executable
// itself so that the linker takes it instead of the runtime's.
#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler();

void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
