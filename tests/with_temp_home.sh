#!/usr/bin/env bash
# Runs one test program with a HOME of its own, so no test touches a real user's folders.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/parlorbox-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
unset XDG_DOCUMENTS_DIR
"$@"
