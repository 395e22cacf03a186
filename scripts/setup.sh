#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing. Says and does nothing when none is.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(grep -vE '^\s*(#|$)' packages.txt)

if ! command -v apt-get >/dev/null; then
    # Nothing can be checked here, so name what is needed until a build has been configured.
    if ! compgen -G 'build/*/build.ninja' >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of these Debian 12 packages:"
        echo "${packages[*]}" | fold -s
    fi
    exit 0
fi

missing=()
installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
