# A private X server for the tests that start the real program; sourced, not run.

# Starts Xvfb on the first free display, open only to holders of a fresh cookie, and
# exports DISPLAY and XAUTHORITY for it; sets xvfb_pid, which the caller kills. The
# server dies after LIFETIME seconds whatever befalls the caller.
# Usage: start_x WORK-FOLDER LIFETIME; fails, with Xvfb's own words, when none comes up.
start_x()
{
    local work=$1 lifetime=$2 cookie tries
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    export XAUTHORITY=$work/Xauthority
    touch "$XAUTHORITY"
    # The server takes every cookie in its file, whatever display the entry names.
    xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
    timeout "$lifetime" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
        -auth "$XAUTHORITY" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for ((tries = 0; tries < 100; tries++)); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        cat "$work/xvfb.log"
        return 1
    fi
    DISPLAY=:$(head -n1 "$work/display")
    export DISPLAY
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"
}
