#!/usr/bin/env bash
# Starts the game where no display can be opened: with DISPLAY unset or empty, and with
# DISPLAY naming a display that nothing serves. Each time the game must say so in one line
# on stderr, print nothing else, and end with status 1 rather than abort. A platform that
# Qt cannot find is another failure, and Qt's own message tells it.
# Usage: nodisplay.sh PATH-TO-quibbet
set -uo pipefail

readonly game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The first display number from 4711 on with neither a server's lock file nor its socket.
free_display()
{
    local number
    for ((number = 4711; ; number++)); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || break
    done
    echo ":$number"
}

# Runs the game on the desktop platform with the given environment changes, and checks
# its status and all it printed.
expect_refusal()
{
    local what=$1 line=$2
    shift 2
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" QT_QPA_PLATFORM=xcb \
        timeout 30 "$game" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    local seen
    seen="status $status, stdout [$(cat "$work/out")], stderr [$(cat "$work/err")]"
    if [ "$status" = 1 ] && [ ! -s "$work/out" ] && [ "$(cat "$work/err")" = "$line" ] \
        && [ "$(wc -l <"$work/err")" = 1 ]; then
        echo "ok   - $what"
    else
        echo "FAIL - $what: expected status 1 and the one line [$line]; seen $seen"
        failures=$((failures + 1))
    fi
}

display=$(free_display)
expect_refusal "DISPLAY unset" \
    "Quibbet cannot open a display: DISPLAY is empty or not set. Run it from a desktop session." \
    -u DISPLAY
expect_refusal "DISPLAY empty" \
    "Quibbet cannot open a display: DISPLAY is empty or not set. Run it from a desktop session." \
    DISPLAY=
expect_refusal "DISPLAY=$display, served by nothing" \
    "Quibbet cannot open the display \"$display\". Run it from a desktop session." \
    DISPLAY="$display"
expect_refusal "DISPLAY with a line break and an escape" \
    "Quibbet cannot open the display \"$display?x?[31m\". Run it from a desktop session." \
    DISPLAY="$display"$'\nx\e[31m'

# Qt aborts here: the subshell keeps the shell's own word of it out of the log.
(
    QT_QPA_PLATFORM=no-such-platform timeout 30 "$game" >"$work/out" 2>"$work/err" </dev/null
    exit $?
) 2>/dev/null
status=$?
if [ "$status" != 0 ] && [ "$status" != 1 ] && ! grep -q Quibbet "$work/err" \
    && grep -q 'Could not find the Qt platform plugin "no-such-platform"' "$work/err"; then
    echo "ok   - a platform that Qt cannot find: Qt's own message, status $status"
else
    echo "FAIL - a platform that Qt cannot find: Qt's own message; seen status $status," \
        "stderr [$(cat "$work/err")]"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] || exit 1
echo "all checks passed"
