# shellcheck shell=bash
# Shared by the scripts in this folder. They all work from the top of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The Debian packages that we use, each with a command or a file that shows it to be there.
declare -A evidence=(
    [clang-format]=clang-format
    [clang-tidy]=clang-tidy
    [cmake]=cmake
    [g++]=g++
    [g++-mingw-w64-i686-posix]=i686-w64-mingw32-g++-posix
    [libgtest-dev]=/usr/include/gtest/gtest.h
    [libpugixml-dev]=/usr/include/pugixml.hpp
    [ninja-build]=ninja
    [qemu-user]=qemu-i386
    [wine]=/usr/lib/wine/wineserver
    [wine32:i386]=/usr/lib/wine/wine
    [wine64]=/usr/lib/wine/wine64
)

on_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those that are missing.
need() {
    local package missing=()
    for package; do
        local sign=${evidence[$package]}
        [[ $sign == /* && -e $sign ]] || command -v "$sign" >/dev/null || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! on_debian_12; then
        echo "Please install your system's equivalents of these Debian 12 packages:" >&2
        for package in "${missing[@]}"; do
            echo "  $package (for ${evidence[$package]})" >&2
        done
        exit 1
    fi
    echo "Installing ${missing[*]}" >&2
    [[ ${missing[*]} != *:i386* ]] || as_root dpkg --add-architecture i386
    as_root apt-get update -qq || true # An unreachable source may be one that we do not need.
    quietly as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# Unpacks pugixml's source into build/pugixml, to be compiled into the DLL. Debian has it only as a
# source package. Few machines list sources of those, so apt gets a private copy of its entries.
need_pugixml_source() {
    [[ ! -e build/pugixml/src/pugixml.cpp ]] || return 0
    if ! on_debian_12; then
        echo "Please unpack the source of pugixml 1.13 into build/pugixml." >&2
        exit 1
    fi
    echo "Fetching the source of pugixml" >&2
    local work=$PWD/build/apt list
    rm -rf "$work" build/pugixml
    mkdir -p "$work"/{entries,lists/partial,pugixml}
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ ! -f $list ]] ||
            sed -E 's/^\s*deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$list" \
                >"$work/entries/${list##*/}"
    done
    local apt=(apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/entries"
        -o "Dir::State::Lists=$work/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    quietly "${apt[@]}" update || true # An unreachable source may be one that we do not need.
    (cd "$work" && quietly "${apt[@]}" source --download-only pugixml)
    tar -xf "$work"/pugixml_*.orig.tar.?z -C "$work/pugixml" --strip-components=1
    mv "$work/pugixml" build/pugixml
    rm -rf "$work"
}

# build PRESET [TARGET]
build() {
    echo "Building ${2:-$1}" >&2
    quietly cmake --preset "$1"
    quietly cmake --build "build/$1" --target "${2:-all}"
}

dll_packages=(cmake ninja-build g++-mingw-w64-i686-posix)
wine_packages=("${dll_packages[@]}" g++ wine wine64 wine32:i386 qemu-user)

# Builds dist/, the Windows programs around it and the simulated device.
build_for_wine() {
    need "${wine_packages[@]}"
    scripts/build
    build dll
    build simulator
}

# simulate PROGRAM.exe: runs it on the DLL in dist/, with the simulated device plugged in.
simulate() {
    scripts/with-wine build/simulator/tests/simulator "$1"
}
