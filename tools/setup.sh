# What ./run and ./test share. They source it from the project's root.

missing_packages() {
    local wanted
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' tools/packages.txt)
    # dpkg-query fails on a package that it has never heard of, which is just one more to install.
    grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p') <<<"$wanted" || true
    command -v npm >/dev/null || printf '%s\n' nodejs npm
}

# Needs neither root nor the network when nothing is missing. The npm packages are fetched by the
# asset build.
install_packages() {
    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o Acquire::Retries=3)
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "No apt here: provide the equivalents of tools/packages.txt yourself." >&2
        return 0
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing: ${missing[*]}"
    "${apt[@]}" update || echo "Some package lists could not be refreshed; trying anyway." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build "build/$1"
}
