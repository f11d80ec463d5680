# shellcheck shell=bash
# Sourced by scripts/web and scripts/test: what Debian's emscripten needs around it.

# Debian's emscripten runs its JavaScript tools with node and finds their modules (acorn)
# among Debian's node packages; a node from elsewhere does not look there by itself.
#
# The package ships its system libraries compiled, in a frozen cache below /usr/share that
# emscripten only reads (FROZEN_CACHE): every user builds from it as it is, and a cache of
# one's own (EM_CACHE) would have to be filled, which a frozen cache refuses.
configure_emscripten() {
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
