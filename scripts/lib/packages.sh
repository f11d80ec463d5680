# shellcheck shell=bash
# Sourced by scripts/install-deps and scripts/install-cross-deps: which Debian packages are
# missing, and installing them as root. A package named with an architecture (libgmp-dev:i386)
# comes from that architecture's archive through multiarch, which is switched on first.

# Sets `missing` to those of the given packages that are not installed.
find_missing_packages() {
    missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
}

# Sets `new_architectures` to the foreign architectures that `missing` needs and dpkg does not
# know yet.
find_new_architectures() {
    new_architectures=()
    local package architecture known
    known=" $(dpkg --print-architecture) $(dpkg --print-foreign-architectures | tr '\n' ' ') "
    for package in "${missing[@]}"; do
        if [[ $package == *:* ]]; then
            architecture=${package##*:}
            if [[ $known != *" $architecture "* ]]; then
                new_architectures+=("$architecture")
                known+="$architecture "
            fi
        fi
    done
}

# Sets `as_root` to what runs a command as root: nothing for root, sudo otherwise. Without
# either, names what is missing with the commands that install it, and exits with status 1.
find_root() {
    as_root=()
    if [ "$(id -u)" -eq 0 ]; then
        return
    fi
    if ! command -v sudo >/dev/null 2>&1; then
        local architecture add_architectures=""
        for architecture in "${new_architectures[@]}"; do
            add_architectures+="dpkg --add-architecture $architecture && "
        done
        cat >&2 <<MESSAGE
cobweb needs these Debian packages, which are not installed:
    ${missing[*]}
Installing them needs root, and sudo is not available here. As root, run:
    ${add_architectures}apt-get update && apt-get install ${missing[*]}
then run this command again.
MESSAGE
        exit 1
    fi
    as_root=(sudo)
}

# Installs those of the given packages that are missing, and nothing when none is; the package
# lists are brought up to date first. Options for apt-get install go after a `--`:
#   install_packages g++ cmake -- --no-install-recommends
install_packages() {
    local packages=() options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        packages+=("$1")
        shift
    done
    if [ $# -gt 0 ]; then
        shift
        options=("$@")
    fi
    find_missing_packages "${packages[@]}"
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    find_new_architectures
    find_root
    local architecture
    for architecture in "${new_architectures[@]}"; do
        echo "Adding the $architecture architecture to dpkg"
        "${as_root[@]}" dpkg --add-architecture "$architecture"
    done
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${options[@]}" \
        "${missing[@]}"
}
