# The WebAssembly build (emcmake, from scripts/web): the core and the web binding only.
#
# The arithmetic reports its errors as C++ exceptions, and emscripten ignores exceptions unless
# told: without -fexceptions a division by zero would abort the module instead of becoming the
# page's message. Compiled and linked with it, so that a throw is caught where the code says.
# Exceptions the JavaScript way, which every browser runs; WebAssembly's own exception
# instructions were hardly faster here (the diagram's steps throw nothing) and older browsers
# lack them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The linker optimizes the whole module too (binaryen), as the compiler did each file.
add_link_options($<$<CONFIG:Release>:-O3>)
# COBWEB_PORTABLE_WIDE_INTEGER is on by default here (see the top CMakeLists.txt).
# No thread in a module: each Web Worker runs a module of its own, one thread each, so the
# module needs no SharedArrayBuffer and loads from any static host.
add_compile_definitions(COBWEB_SINGLE_THREAD)
