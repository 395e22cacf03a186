#!/usr/bin/env bash
# Checks the format, and that each folder includes only what docs/architecture.md allows. --fix applies the format.
set -euo pipefail
cd "$(dirname "$0")/.."

format() {
    find src tests tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 32 -P "$(nproc)" clang-format "$@"
}

if [[ ${1:-} == --fix ]]; then
    format -i
    exit
fi

status=0
format --dry-run --Werror || status=1

# forbid RULE HEADERS PATH...: fails when a file under the paths includes a header that starts like the Perl pattern.
forbid() {
    local rule=$1 headers=$2
    shift 2
    if grep -rnsHP "^\s*#\s*include\s*[<\"]($headers)" "$@" | grep .; then
        echo "error: $rule" >&2
        status=1
    fi
}
set +o pipefail # A path that matches nothing must not hide what grep found under the others.

game='Game/|Components/|SetUp\.h'
hosts='LocalDevice/|LocalServer/(?!.*\.pb\.h)|Desktop/'
devices='SDL|GLES|GL/|EGL/|ft2build|freetype/|curl/|zip\.h'

forbid "Engine includes only libraries" "Frameworks/|$game|$hosts" src/Engine
forbid "Frameworks includes only Engine" "$game|$hosts" src/Frameworks
forbid "the game cannot see its host" "$hosts" src/Game src/Components src/SetUp.*
forbid "LocalDevice includes only Engine" "Frameworks/|$game|LocalServer/|Desktop/" src/LocalDevice
forbid "LocalServer includes only Engine/Core and Engine/Assets" \
    "Engine/(?!Core/|Assets/)|Frameworks/|$game|LocalDevice/|Desktop/" src/LocalServer
forbid "the battle's logic knows nothing of how it is shown" \
    'Game/UI/|Game/Battle/Client/|Engine/(Render|Text|UI)/|Frameworks/Velkor/(UI|Views|Components)/' src/Game/Battle/Logic
forbid "only Engine includes the device libraries" "$devices" --exclude-dir=Engine src
forbid "X11's macros break our names and protobuf's" 'X11/' src tests tools bench
forbid "includes are written from src/" '\.\.?/' src

exit $status
