# Shared by scripts/run and scripts/test: installs what the build needs on a
# fresh Debian machine (when run as root) and configures and builds a folder.
set -euo pipefail

VARROWBY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VARROWBY_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev zlib1g-dev libbz2-dev
    liblzma-dev libzstd-dev libsystemd-dev fonts-liberation desktop-file-utils appstream gzip bzip2
    xz-utils zstd util-linux strace procps qt6-l10n-tools qt6-translations-l10n
    systemd-journal-remote openssh-client openssh-server)

install_missing_packages() {
    local missing=()
    for p in "${VARROWBY_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages: ${missing[*]} (run as root to install them)" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_folder <folder> <build type> [extra cmake arguments...]; builds every
# target, or only $VARROWBY_TARGET when that is set. The tests' setting is not
# touched, so a folder keeps what ./scripts/test configured.
build_folder() {
    local dir="$1" type="$2"
    shift 2
    cmake -S "$VARROWBY_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" ${VARROWBY_TARGET:+--target "$VARROWBY_TARGET"}
}
