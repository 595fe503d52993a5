#!/usr/bin/env bash
# Runs a window test (the command line given) under a window manager of its
# own: Xvfb on a free display, Openbox on it, and a fresh HOME, XDG folders
# and temporary folder, all removed afterwards. Without Xvfb, Openbox or
# xdotool the test runs anyway with ONDRALE_WM_UNAVAILABLE naming what is
# missing, and skips.
set -u

work=$(mktemp -d "${TMPDIR:-/tmp}/ondrale-wm.XXXXXX") || exit 1
xvfb=""
wm=""
cleanup() {
    [[ -n "$wm" ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# No session bus either: the test reaches no desktop service (and libdbus
# does not try to start a bus of its own for the new display).
unset XAUTHORITY SESSION_MANAGER
export DBUS_SESSION_BUS_ADDRESS=disabled:

missing=()
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if ((${#missing[@]})); then
    ONDRALE_WM_UNAVAILABLE="not installed: ${missing[*]} (scripts/deps.sh installs them)" \
        QT_QPA_PLATFORM=offscreen "$@"
    exit
fi

# The server names its display once it takes connections; Openbox runs its
# start-up command once it manages windows. Both are read from pipes, with
# a time limit for a server that never comes up.
mkfifo "$work/display" "$work/wm-ready"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! read -r -t 120 number <"$work/display" || [[ -z "$number" ]]; then
    echo "under-openbox: Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

openbox --sm-disable --startup "sh -c 'echo up >$work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm=$!
if ! read -r -t 120 _ <"$work/wm-ready" || ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
    echo "under-openbox: Openbox did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi

ONDRALE_WM=openbox QT_QPA_PLATFORM=xcb "$@"
