#!/usr/bin/env bash
# Runs one test program with a HOME of its own, so no test touches a real user's folders.
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/parlorbox-test.XXXXXX")
trap 'rm -rf "$home"' EXIT
export HOME="$home"
export XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
unset XDG_DOCUMENTS_DIR

# GStreamer loads whatever plugins the machine has: Qt Multimedia's audio output (the chime)
# starts the device providers of all of them, and one the package does not ask for can leak,
# crash or outrank a decoder (plugins-bad's Vulkan plugin leaks inside QAudioOutput). The tests
# see only the plugins of the packages the program is installed with (cmake/Packaging.cmake:
# GStreamer itself, plugins-base and plugins-good, and the recommended PulseAudio plugin), in a
# folder and registry of their own, so they pass or fail alike on any machine.
if command -v dpkg-query >/dev/null; then
    plugins="$home/gstreamer-plugins"
    mkdir -p "$plugins"
    while read -r plugin; do
        ln -s "$plugin" "$plugins/"
    done < <(dpkg-query -L libgstreamer1.0-0 gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
                 gstreamer1.0-pulseaudio 2>/dev/null | grep -E '/gstreamer-1\.0/libgst[^/]*\.so$')
    export GST_PLUGIN_SYSTEM_PATH_1_0="$plugins" GST_PLUGIN_PATH_1_0=""
    export GST_REGISTRY_1_0="$home/gstreamer-registry.bin"
fi
"$@"
