# Cross-builds for 32-bit x86 Linux with Debian's cross compiler; the libraries the tests link
# come from the i386 archive through multiarch (scripts/install-cross-deps installs both).
# ctest, and GoogleTest's discovery of the test names, run every test program under user-mode
# emulation, so the tests themselves stay as they are. A CPU where the compiler has no 128-bit
# integer, so the plain two-word arithmetic is the one the program uses.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)

# On 32-bit x86 the compiler computes double arithmetic on the x87 by default, with 64-bit
# intermediates that are rounded to double only when stored: a + b * c could then differ in its
# last bit from every other CPU. SSE2 rounds each double operation once, as everywhere else.
# long double stays the x87 format, which the tests still use as their oracle.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# The emulator finds the dynamic loader and the C and C++ run-time under this prefix and
# everything else (GMP in /usr/lib/i386-linux-gnu) at its usual place.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386;-L;/usr/i686-linux-gnu)
