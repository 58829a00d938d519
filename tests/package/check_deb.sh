#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it holds and declares.
# Usage: check_deb.sh <build dir>            the files, the fields, the packaged program
#        check_deb.sh <build dir> --lintian  Debian's own checks: no error and no warning
# With --lintian and no lintian on the machine, it says so and exits 77 (skipped).
set -euo pipefail
build=$1
mode=${2:-contents}
if [[ $mode == --lintian ]] && ! command -v lintian >/dev/null; then
  echo "lintian is not installed (Debian's package lintian): the package's lintian check is skipped"
  exit 77
fi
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

if [[ $mode == --lintian ]]; then
  # Root is warned against, not refused; only the package's own E: and W: lines count.
  lintian --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 || true
  cat "$out/lintian.txt"
  if grep -Eq '^[EW]: ' "$out/lintian.txt"; then exit 1; fi
  echo "lintian: no errors, no warnings"
  exit 0
fi

contents=$(dpkg-deb --contents "$deb")
status=0
for path in ./usr/bin/parlorbox \
            ./usr/share/applications/app.parlorbox.parlorbox.desktop \
            ./usr/share/metainfo/app.parlorbox.parlorbox.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/parlorbox.png \
            ./usr/share/doc/parlorbox/copyright \
            ./usr/share/doc/parlorbox/changelog.gz \
            ./usr/share/man/man1/parlorbox.1.gz; do
  if ! grep -q " $path\$" <<<"$contents"; then
    echo "missing from the package: $path"
    status=1
  fi
done

depends=$(dpkg-deb --field "$deb" Depends)
echo "depends: $depends"
declared() {  # field package…: each named in the field, none in the other
  local field=$1 other value
  shift
  value=$(dpkg-deb --field "$deb" "$field")
  [[ $field == Depends ]] && other=Recommends || other=Depends
  for package in "$@"; do
    if ! grep -Eq "(^|, )$package( |,|$)" <<<"$value"; then
      echo "not in $field: $package"
      status=1
    fi
    if grep -Eq "(^|, )$package( |,|$)" <<<"$(dpkg-deb --field "$deb" "$other")"; then
      echo "in $other as well: $package"
      status=1
    fi
  done
}
declared Depends libqt6quick6 libqt6multimedia6 libsodium23 libsqlite3-0 \
  qml6-module-qtquick-controls qml6-module-qtquick-layouts qt6-qpa-plugins \
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel \
  gstreamer1.0-plugins-good fonts-noto-core
# Chinese and colour emoji are large and optional: recommended, not required.
declared Recommends fonts-noto-cjk fonts-noto-color-emoji
echo "recommends: $(dpkg-deb --field "$deb" Recommends)"
if dpkg-deb --field "$deb" Description | grep -q ';'; then
  echo "the description holds a list separator: $(dpkg-deb --field "$deb" Description)"
  status=1
fi

# The packaged program answers --version and --help with no display at all, as over SSH or
# on a text console, and without a database.
mkdir "$out/root"
dpkg-deb --extract "$deb" "$out/root"
bare=(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY HOME="$out" XDG_RUNTIME_DIR="$out")
if version=$("${bare[@]}" "$out/root/usr/bin/parlorbox" --version); then
  [[ $version == "parlorbox $(dpkg-deb --field "$deb" Version)" ]] || {
    echo "--version said: $version"
    status=1
  }
else
  echo "--version without a display ended with status $?"
  status=1
fi
if help=$("${bare[@]}" "$out/root/usr/bin/parlorbox" --help); then
  grep -q -- '--fullscreen' <<<"$help" || { echo "--help said: $help"; status=1; }
else
  echo "--help without a display ended with status $?"
  status=1
fi
[[ ! -e $out/Documents ]] || { echo "--version or --help opened the database"; status=1; }
exit $status
