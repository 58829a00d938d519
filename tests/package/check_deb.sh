#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it holds and declares.
# Usage: check_deb.sh <build dir>
set -euo pipefail
build=$1
out=$(mktemp -d "${TMPDIR:-/tmp}/parlorbox-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
debs=("$out"/parlorbox_*_*.deb)
[[ -f ${debs[0]} ]] || { echo "no parlorbox_<version>_<arch>.deb made"; ls "$out"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

contents=$(dpkg-deb --contents "$deb")
status=0
for path in ./usr/bin/parlorbox \
            ./usr/share/applications/app.parlorbox.parlorbox.desktop \
            ./usr/share/metainfo/app.parlorbox.parlorbox.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/parlorbox.png; do
  if ! grep -q " $path\$" <<<"$contents"; then
    echo "missing from the package: $path"
    status=1
  fi
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
for package in libqt6quick6 libqt6multimedia6 libsodium23 libsqlite3-0 \
               qml6-module-qtquick-controls qml6-module-qtquick-layouts qt6-qpa-plugins \
               gstreamer1.0-plugins-good fonts-noto-core fonts-noto-cjk; do
  if ! grep -Eq "(^|, )$package( |,|$)" <<<"$depends"; then
    echo "not declared: $package"
    status=1
  fi
done

# The packaged program runs: it answers --version without a display or a database.
mkdir "$out/root"
dpkg-deb --extract "$deb" "$out/root"
version=$(QT_QPA_PLATFORM=offscreen HOME="$out" "$out/root/usr/bin/parlorbox" --version)
[[ $version == "parlorbox $(dpkg-deb --field "$deb" Version)" ]] || {
  echo "--version said: $version"
  status=1
}
exit $status
