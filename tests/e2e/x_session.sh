# shellcheck shell=bash
# Shared by the tests that run the real program under an X server of their
# own: the tools' locale, the server, and reading windows as a window manager
# sees them. Source it after ../shell/checks.sh, whose await it uses.

# The tools (xdotool, xprop, xwininfo) read window titles in the locale they
# run in: with no locale set they cannot match a Chinese title. They get a
# UTF-8 locale of their own; each test says which locale the program runs in.
export LC_ALL=C.UTF-8
unset LANGUAGE

# without_locale COMMAND...: runs COMMAND as on a system where no locale is
# set at all (POSIX), as a bare session or a service starts it.
without_locale() {
  local variable unset=(-u LANG -u LANGUAGE)
  for variable in $(compgen -e); do
    [[ "$variable" == LC_* ]] && unset+=(-u "$variable")
  done
  env "${unset[@]}" "$@"
}

# start_xvfb WORK_FOLDER SCREEN: an X server on a display it picks itself
# (reported on fd 3), so tests never collide; sets DISPLAY and xvfb_pid.
# Without -noreset the server resets whenever its last client leaves, and a
# client that connects meanwhile (the window manager after xwininfo) fails.
start_xvfb() {
  local work=$1 screen=$2
  Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -dpi 96 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  await 20 _xvfb_answered "$work/display" || die "Xvfb did not start within 20s: $(cat "$work/xvfb.log")"
  [[ -s "$work/display" ]] || die "Xvfb ended without a display: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

_xvfb_answered() {
  [[ -s "$1" ]] || ! kill -0 "$xvfb_pid" 2>/dev/null
}

# property ID NAME: xprop's text of one property. Read whole on purpose: a
# reader that stops at the first match (grep -q) ends xprop with SIGPIPE
# while it still prints a large property such as the icon.
property() {
  xprop -id "$1" "$2" 2>/dev/null
}

# has_property ID NAME TEXT: the property's text holds TEXT.
has_property() {
  [[ "$(property "$1" "$2")" == *"$3"* ]]
}

# geometry ID: "x y width height" of the window's client area on the screen.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/{x=$NF} /Absolute upper-left Y:/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# is_viewable ID: the window is mapped and so are its parents (the frame).
is_viewable() {
  [[ "$(xwininfo -id "$1" 2>/dev/null)" == *"Map State: IsViewable"* ]]
}

is_hidden() {
  ! is_viewable "$1"
}

# has_focus ID: the window has the keyboard, so typed keys reach it.
has_focus() {
  [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]
}

# pixels ID: a checksum of what the window shows now.
pixels() {
  import -window "$1" rgb:- 2>/dev/null | md5sum
}

# is_painted ID: the window shows more than its background.
is_painted() {
  local colours
  colours=$(import -window "$1" -format '%k' info: 2>/dev/null)
  ((${colours:-0} > 2))
}

# shows_other_than ID CHECKSUM: the window's pixels have changed since.
shows_other_than() {
  [[ "$(pixels "$1")" != "$2" ]]
}
