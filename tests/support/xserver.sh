# shellcheck shell=bash
# A private X server for the tests that start the real program; sourced, not run.

# Starts Xvfb on the first free display, open only to holders of a fresh cookie, and
# exports DISPLAY and XAUTHORITY for it; sets xvfb_pid, which the caller kills. The
# server dies after SECONDS seconds whatever befalls the caller.
# Usage: start_x FOLDER SECONDS; fails, with Xvfb's own words, when none comes up.
start_x()
{
    local folder=$1 seconds=$2 cookie tries
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    export XAUTHORITY=$folder/Xauthority
    touch "$XAUTHORITY"
    # The server takes every cookie in its file, whatever display the entry names.
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    timeout "$seconds" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        -auth "$XAUTHORITY" 3>"$folder/display" >"$folder/xvfb.log" 2>&1 &
    # shellcheck disable=SC2034 # the caller's to kill
    xvfb_pid=$!
    for ((tries = 0; tries < 100; tries++)); do
        [ -s "$folder/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        cat "$folder/xvfb.log"
        return 1
    fi
    DISPLAY=:$(head -n1 "$folder/display")
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
}
