# Shared by ./play, ./test and ./bench: install what is missing, configure, build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

dw_install_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done < "$ROOT/scripts/packages.txt"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing the Debian packages the game needs: ${missing[*]}"
    local sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These packages are missing and this user is not root: ask an administrator to run" >&2
            echo "  apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# DW_JOBS caps the parallel jobs (several builds side by side on one machine).
dw_jobs() { echo "${DW_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }

# ccache, where the machine has it, keeps the compiler's work between builds and
# between clones: paths are taken relative to the clone, and the folder a compile
# ran in is left out of the key (DW_NO_CCACHE=1: build without it).
dw_use_cache() {
    cache_flags=()
    [[ "${DW_NO_CCACHE:-0}" == "1" ]] && return 0
    command -v ccache >/dev/null 2>&1 || return 0
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    cache_flags=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
}

# dw_build PRESET [TARGET...]. CMake reads the presets from the folder it runs in,
# so it runs in the source folder whatever folder the command was started from.
# DW_CMAKE_ARGS adds settings to the configure step (./test: warnings as errors).
dw_build() {
    local preset="$1"
    shift
    (
        cd "$ROOT"
        dw_use_cache
        # shellcheck disable=SC2086
        cmake --preset "$preset" "${cache_flags[@]}" ${DW_CMAKE_ARGS:-} >/dev/null
        cmake --build --preset "$preset" -j "$(dw_jobs)" ${1:+--target "$@"}
    )
}
