#!/usr/bin/env bash
# Starts the game where no display can be opened: with DISPLAY unset or empty, naming a
# display that nothing serves, and naming one whose server refuses the game. Each time the
# game must say so in one line on stderr, after the X library's own word on a refusal, and
# end with status 1 rather than abort. A platform that Qt cannot find is another failure,
# and Qt's own message tells it. Each run has 10 s, well within the test's time limit.
# Usage: nodisplay.sh PATH-TO-quibbet
set -uo pipefail
source "$(dirname "$0")/../support/xserver.sh"

readonly game=$1
work=$(mktemp -d)
xvfb_pid=
cleanup()
{
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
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
# its status and all it printed: the one line, after the X library's own word on why the
# server refused where it gives one (REFUSAL, a line of its own).
expect_refusal()
{
    local what=$1 line=$2 refusal=$3
    shift 3
    env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" QT_QPA_PLATFORM=xcb \
        timeout 10 "$game" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    if [ -n "$refusal" ]; then
        printf '%s\n\n%s\n' "$refusal" "$line" >"$work/expected"
    else
        printf '%s\n' "$line" >"$work/expected"
    fi
    local seen
    seen="status $status, stdout [$(cat "$work/out")], stderr [$(cat "$work/err")]"
    if [ "$status" = 1 ] && [ ! -s "$work/out" ] && cmp -s "$work/err" "$work/expected"; then
        echo "ok   - $what"
    else
        echo "FAIL - $what: expected status 1 and stderr [$(cat "$work/expected")]; seen $seen"
        failures=$((failures + 1))
    fi
}

unset_line="Quibbet cannot open a display: DISPLAY is empty or not set."
unset_line+=" Run it from a desktop session."
refused_line()
{
    echo "Quibbet cannot open the display \"$1\": no X server answers there," \
        "or it refused the connection."
}

display=$(free_display)
expect_refusal "DISPLAY unset" "$unset_line" "" -u DISPLAY
expect_refusal "DISPLAY empty" "$unset_line" "" DISPLAY=
expect_refusal "DISPLAY=$display, served by nothing" "$(refused_line "$display")" "" \
    DISPLAY="$display"
expect_refusal "DISPLAY with a line break and an escape" "$(refused_line "$display?x?[31m")" "" \
    DISPLAY="$display"$'\nx\e[31m'

# A server that lets in only holders of its cookie, and the game without one, as when it is
# started through su.
if start_x "$work" 30 >"$work/xvfb-start"; then
    : >"$work/no-cookies"
    expect_refusal "DISPLAY=$DISPLAY, whose server refuses the game" "$(refused_line "$DISPLAY")" \
        "Authorization required, but no authorization protocol specified" \
        XAUTHORITY="$work/no-cookies"
else
    echo "FAIL - Xvfb started: $(cat "$work/xvfb-start")"
    failures=$((failures + 1))
fi

# Qt aborts here: the subshell keeps the shell's own word of it out of the log.
(
    QT_QPA_PLATFORM=no-such-platform timeout 10 "$game" >"$work/out" 2>"$work/err" </dev/null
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
