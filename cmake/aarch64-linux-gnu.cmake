# Cross-builds for 64-bit Arm Linux with Debian's cross compiler; the libraries the tests link
# come from the arm64 archive through multiarch (scripts/install-cross-deps installs both).
# ctest, and GoogleTest's discovery of the test names, run every test program under user-mode
# emulation, so the tests themselves stay as they are.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The emulator finds the dynamic loader and the C and C++ run-time under this prefix and
# everything else (GMP in /usr/lib/aarch64-linux-gnu) at its usual place.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64;-L;/usr/aarch64-linux-gnu)
