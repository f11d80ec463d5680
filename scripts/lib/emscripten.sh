# shellcheck shell=bash
# Sourced by scripts/web and scripts/test: what Debian's emscripten needs around it.

# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn)
# among Debian's node packages; a node from elsewhere does not look there by itself. Its cache
# of compiled system libraries lies below /usr/share, which only root may write; anyone else
# gets a cache in the build folder (filled once, from the package's sources, offline).
configure_emscripten() {
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    if [ ! -w /usr/share/emscripten/cache ]; then
        export EM_CACHE=$PWD/build/emscripten-cache
    fi
}
