#!/usr/bin/env bash
# Plays the real game in an X server of its own, as a player would: types names,
# clicks pictures and menu items, and checks what the screen shows, pixel by pixel.
# Usage: e2e.sh PATH-TO-quibbet
set -uo pipefail
source "$(dirname "$0")/../support/xserver.sh"

readonly game=$1
readonly lifetime=110 # seconds: the server and the game die by then, whatever befalls this script
readonly patience=10 # seconds to wait for a window or a picture to change

readonly single_cream=255,247,224
readonly double_cream=255,240,224
readonly label_yellow=255,255,0
readonly gem_blue=96,103,159 # a facet of the coin's gem, 21,20 from the coin's corner
readonly coin1_gem=(202 161) # coin 1: the first one that the computer's opening takes
readonly coin25_gem=(373 164) # coin 25: the computer's opening never gets that far

work=$(mktemp -d)
xvfb_pid=
game_pid=
failures=0
board=
board_x=0
board_y=0

cleanup()
{
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

ok() { echo "ok   - $1"; }

fail()
{
    echo "FAIL - $1"
    failures=$((failures + 1))
}

# A step that the rest cannot do without: stop here, with the game's own output.
fatal()
{
    fail "$1"
    echo "--- game output:"
    cat "$work/game.log" 2>/dev/null
    exit 1
}

# Runs the game, with these arguments, on the real desktop platform whatever the test
# environment says, in place of the calling shell. This bare X session has no session bus:
# say so, or D-Bus tries to launch one for it (and, where it cannot, leaks its buffer at exit).
run_game()
{
    QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus \
        exec timeout "$lifetime" "$game" "$@"
}

# Starts the game, with these arguments, if any.
start_game()
{
    mkdir -p -m 700 "$work/runtime"
    (XDG_RUNTIME_DIR=$work/runtime run_game "$@") >"$work/game.log" 2>&1 &
    game_pid=$!
}

# Starts the game with standard stream $1 (0, 1 or 2) closed and no runtime folder in
# the environment, so that Qt has a warning to write as the game starts (and makes the
# folder it falls back on in TMPDIR, which goes with the work folder).
start_game_without_stream()
{
    (
        case $1 in
        0) exec <&- ;;
        1) exec >&- ;;
        2) exec 2>&- ;;
        esac
        unset XDG_RUNTIME_DIR
        TMPDIR=$work run_game
    ) >"$work/game.log" 2>&1 </dev/null &
    game_pid=$!
}

# Prints the id of the visible window with exactly this title, once there is one.
wait_window()
{
    local id
    for id in $(timeout "$patience" xdotool search --sync --onlyvisible --name "^$1\$"); do
        if [ "$(xdotool getwindowname "$id")" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

is_visible()
{
    xdotool search --onlyvisible --name . | grep -qx "$1"
}

wait_gone()
{
    local tries
    for ((tries = 0; tries < patience * 10; tries++)); do
        is_visible "$1" || return 0
        sleep 0.1
    done
    return 1
}

visible_titles()
{
    local id
    for id in $(xdotool search --onlyvisible --name .); do
        printf '"%s" ' "$(xdotool getwindowname "$id")"
    done
}

# Keys go to whatever has the focus: make sure it is this window before typing.
focus()
{
    xdotool windowfocus --sync "$1"
}

answer_box()
{
    local title=$1 text=$2 id
    id=$(wait_window "$title") || fatal "a box \"$title\" appears (visible: $(visible_titles))"
    focus "$id"
    [ -n "$text" ] && xdotool type --delay 30 "$text"
    xdotool key Return
    wait_gone "$id" || fatal "Return closes the box \"$title\""
    ok "box \"$title\" answered${text:+ with \"$text\"}"
}

# Finds the shown board and checks that it is centred and of its fixed size.
find_board()
{
    board=$(wait_window Quibbet) || fatal "the board appears (visible: $(visible_titles))"
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$board")"
    board_x=$X
    board_y=$Y
    local seen="($X,$Y) ${WIDTH}x$HEIGHT"
    if [ "$seen" = "(281,207) 461x354" ]; then
        ok "board centred: $seen"
    else
        fail "board centred at (281,207) 461x354: seen $seen"
    fi
}

screenshot()
{
    import -silent -window root "$work/screen.png"
}

# R,G,B of a board pixel in the last screenshot.
pixel_at()
{
    convert "$work/screen.png" -crop "1x1+$((board_x + $1))+$((board_y + $2))" +repage \
        -depth 8 rgb:- | od -An -tu1 | xargs | tr ' ' ,
}

# Waits for a board pixel to take a colour: the window may still be drawing.
wait_pixel()
{
    local x=$1 y=$2 colour=$3 tries
    for ((tries = 0; tries < patience * 4; tries++)); do
        screenshot
        [ "$(pixel_at "$x" "$y")" = "$colour" ] && return 0
        sleep 0.25
    done
    return 1
}

expect_pixel()
{
    local what=$1 x=$2 y=$3 colour=$4
    if wait_pixel "$x" "$y" "$colour"; then
        ok "$what: ($colour) at board ($x,$y)"
    else
        fail "$what: ($colour) at board ($x,$y), seen ($(pixel_at "$x" "$y"))"
    fi
}

click_board()
{
    xdotool mousemove "$((board_x + $1))" "$((board_y + $2))" click 1
}

# Opens the board's File menu and checks that it drops from the Menu picture.
open_menu()
{
    click_board 71 62
    local id tries popup=''
    for ((tries = 0; tries < patience * 10; tries++)); do
        for id in $(xdotool search --onlyvisible --class '^quibbet$'); do
            [ "$id" != "$board" ] && popup=$id
        done
        [ -n "$popup" ] && break
        sleep 0.1
    done
    [ -n "$popup" ] || fatal "a click on the Menu picture opens the File menu"
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    if [ "$((X - board_x)),$((Y - board_y))" = 10,81 ]; then
        ok "File menu drops at board (10,81)"
    else
        fail "File menu drops at board (10,81): seen ($((X - board_x)),$((Y - board_y)))"
    fi
}

# Picks the menu's nth item (separators are stepped over) with the arrow keys.
choose_item()
{
    local steps
    for ((steps = 0; steps < $1; steps++)); do
        xdotool key Down
    done
    xdotool key Return
}

# The label tells whose turn it is; while the computer thinks its text takes a second line.
wait_players_turn()
{
    local tries colours
    for ((tries = 0; tries < patience * 4; tries++)); do
        screenshot
        colours=$(convert "$work/screen.png" \
            -crop "180x30+$((board_x + 20))+$((board_y + 240))" -format %k info:)
        [ "$colours" = 1 ] && return 0
        sleep 0.25
    done
    return 1
}

start_single_player()
{
    answer_box Welcome Ann
    answer_box Start ""
    find_board
    expect_pixel "single-player cream" 150 150 "$single_cream"
}

# The first mover is drawn from the clock: the computer's opening always takes coin 1.
check_opening()
{
    screenshot
    case $(pixel_at "${coin1_gem[@]}") in
    "$gem_blue")
        ok "Ann opens: coin 1 is on the board"
        ;;
    "$single_cream")
        ok "the computer opens: coin 1 is taken"
        if wait_players_turn; then
            ok "the turn comes back to Ann"
        else
            fail "the turn comes back to Ann: the label still has a second line"
        fi
        ;;
    *)
        fail "coin 1 is either on the board or taken: seen ($(pixel_at "${coin1_gem[@]}"))"
        ;;
    esac
}

take_coin_25()
{
    expect_pixel "coin 25's gem" "${coin25_gem[@]}" "$gem_blue"
    click_board 371 163
    expect_pixel "coin 25 taken, its cell is cream" "${coin25_gem[@]}" "$single_cream"
}

how_to_play()
{
    open_menu
    choose_item 5
    answer_box Instructions ""
}

switch_to_two_players()
{
    open_menu
    choose_item 3
    answer_box Welcome Bo
    answer_box Welcome Cy
    find_board
    expect_pixel "two-player cream" 150 150 "$double_cream"
}

switch_to_one_player()
{
    open_menu
    choose_item 2
    start_single_player
}

# Titles of the shown windows other than the board.
other_titles()
{
    local id
    for id in $(xdotool search --onlyvisible --name .); do
        [ "$id" != "$board" ] && printf '"%s" ' "$(xdotool getwindowname "$id")"
    done
}

# The close picture ends the game at once: no box, nothing left on the screen.
close_game()
{
    click_board 447 13
    local tries seen boxes=''
    for ((tries = 0; tries < 50; tries++)); do
        kill -0 "$game_pid" 2>/dev/null || break
        seen=$(other_titles 2>/dev/null)
        [ -n "$seen" ] && boxes=$seen
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fatal "the close picture ends the game within 5 s (visible: $(visible_titles))"
    fi
    wait "$game_pid"
    local status=$?
    game_pid=
    if [ -z "$boxes" ]; then
        ok "no box on the way out"
    else
        fail "no box on the way out: seen $boxes"
    fi
    if [ "$status" = 0 ]; then
        ok "the close picture ends the game with status 0"
    else
        fail "the close picture ends the game with status 0: seen $status"
        cat "$work/game.log"
    fi
}

# Saves a part of the board, as the last screenshot shows it: x y width height file.
crop_board()
{
    convert "$work/screen.png" -crop "$3x$4+$((board_x + $1))+$((board_y + $2))" +repage "$5"
}

# How many pixels of the turn label's green text lie inside its box, above the button.
green_in_label()
{
    convert "$work/screen.png" -crop "209x113+$((board_x + 13))+$((board_y + 199))" +repage \
        -depth 8 txt:- | grep -c '#00C000'
}

# Qt's own options on the command line change nothing: -display names a display that
# no server answers, -stylesheet paints every widget red, and -reverse would turn the
# button's caption into "<< Next Turn".
ignores_command_line()
{
    echo '* { background-color: red; color: red; }' >"$work/red.qss"
    local dead=:$(($(head -n1 "$work/display") + 1))
    start_game -reverse -stylesheet "$work/red.qss" -display "$dead"
    start_single_player
    expect_pixel "turn label's yellow, whatever the command line says" 215 335 "$label_yellow"
    crop_board 39 312 158 28 "$work/button-with-options.png"
    local differ
    differ=$(compare -metric AE "$work/button.png" "$work/button-with-options.png" null: 2>&1)
    if [ "$differ" = 0 ]; then
        ok "turn button drawn as without the options"
    else
        fail "turn button drawn as without the options: $differ pixels differ"
    fi
    local tries green=0
    for ((tries = 0; tries < patience * 4; tries++)); do
        screenshot
        green=$(green_in_label)
        [ "$green" -ge 100 ] && break
        sleep 0.25
    done
    if [ "$green" -ge 100 ]; then
        ok "turn label's green text in its box: $green pixels"
    else
        fail "turn label's green text in its box: $green pixels of (0,192,0)"
    fi
    close_game
}

# A closed standard stream leaves its number free, and the X connection would take it:
# a warning written to standard error would go down that connection and hang the game.
# The game opens /dev/null in its place first.
starts_with_a_stream_closed()
{
    local stream=$1 pid held
    echo "# standard stream $stream closed"
    start_game_without_stream "$stream"
    start_single_player
    pid=$(xdotool getwindowpid "$board")
    held=$(readlink "/proc/$pid/fd/$stream")
    if [ "$held" = /dev/null ]; then
        ok "descriptor $stream is /dev/null"
    else
        fail "descriptor $stream is /dev/null: seen [$held]"
    fi
    close_game
}

start_x "$work" "$lifetime" || fatal "Xvfb started"
echo "# X server on $DISPLAY"
start_game
start_single_player
expect_pixel "turn label's yellow" 215 335 "$label_yellow"
crop_board 39 312 158 28 "$work/button.png"
check_opening
take_coin_25
how_to_play
switch_to_two_players
switch_to_one_player
close_game
ignores_command_line
for stream in 0 1 2; do
    starts_with_a_stream_closed "$stream"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
