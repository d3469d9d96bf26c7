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

# dw_build PRESET [TARGET...]. CMake reads the presets from the folder it runs in,
# so it runs in the source folder whatever folder the command was started from.
dw_build() {
    local preset="$1"
    shift
    (
        cd "$ROOT"
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" -j "$(dw_jobs)" ${1:+--target "$@"}
    )
}
