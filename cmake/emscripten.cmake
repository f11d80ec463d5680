# The WebAssembly build (emcmake, from scripts/web): the core and the web binding only.
#
# The arithmetic reports its errors as C++ exceptions, and emscripten ignores exceptions unless
# told: without -fexceptions a division by zero would abort the module instead of becoming the
# page's message. Compiled and linked with it, so that a throw is caught where the code says.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# No thread in a module: each Web Worker runs a module of its own, one thread each, so the
# module needs no SharedArrayBuffer and loads from any static host.
add_compile_definitions(COBWEB_SINGLE_THREAD)
