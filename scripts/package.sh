#!/usr/bin/env bash
# Builds the Debian package build-package/package/qyclient_<version>_<arch>.deb:
# the program configured for /usr, installed into a staging tree and packed by
# CPack, Depends from dpkg-shlibdeps plus the run-time pieces (cmake/XwPackage.cmake).
# Then checks it with lintian (no errors allowed) and the menu entry with
# desktop-file-validate (nothing allowed). Prints the package's file, size and Depends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# With the tools only packaging needs.
bash "$root/scripts/setup.sh" dpkg-dev lintian desktop-file-utils file

build="$root/build-package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/package/*.deb)"

desktop-file-validate "$build/packaging/qyclient.desktop"
echo "package: desktop-file-validate: clean"

lintian_out="$build/package/lintian.txt"
# Exit status 2 or more is lintian itself failing; 1 means it found something.
lintian --tag-display-limit 0 "$deb" >"$lintian_out" 2>&1 || [ $? -lt 2 ]
errors="$(grep -c '^E: ' "$lintian_out" || true)"
warnings="$(grep -c '^W: ' "$lintian_out" || true)"
cat "$lintian_out"
echo "package: lintian: $errors errors, $warnings warnings"

echo "package: $deb ($(du -h "$deb" | cut -f1), installed $(dpkg-deb -f "$deb" Installed-Size) KiB)"
echo "package: Depends: $(dpkg-deb -f "$deb" Depends)"
[ "$errors" -eq 0 ]
