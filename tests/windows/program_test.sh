#!/usr/bin/env bash
# The Windows program from its zip, under wine in an X server and a prefix of
# its own, against the Linux build doing the same: unpacked into a folder with
# Chinese characters and a blank in its name, it starts, writes nothing there,
# and gives on every calculator page, typed into and 计算 pressed, the results
# the Linux build gives; each page's picture is near the Linux build's and its
# drawn pictures are the same. Then F1, two prompts, the failure report, both reference windows,
# and the user's "," decimal separator from the regional settings. Under wine the program's output stays empty, so
# results are read through the clipboard, as a user copies them.
#
# usage: program_test.sh <zip> <Linux quenlor> <source tree> <wine prefix> <output folder>
set -uo pipefail
zip=${1:?zip} linux_program=${2:?Linux program} tree=${3:?source tree} template=${4:?prefix} out=${5:?output}/program
here=$(dirname "${BASH_SOURCE[0]}")
# The zip is unpacked from another folder.
zip=$(readlink -f "$zip")
# shellcheck source=../shell/checks.sh
source "$here/../shell/checks.sh"
# shellcheck source=../e2e/x_session.sh
source "$here/../e2e/x_session.sh"
# shellcheck source=wine_session.sh
source "$here/wine_session.sh"
# A first start in a new prefix under load has taken over a minute (wine sets up
# its display and fonts then); later starts take a few seconds.
readonly kTitle="Quenlor V1.2" kWaitSeconds=180
# How far a page's picture may be from the Linux build's (normalised RMSE):
# wine draws the same font with its own rasteriser.
# The same page is about 0.09 away, another page 0.13 and more.
readonly kNearPicture=0.11

# page|tab x|.ui file|pictures|actions. Pictures are drawn the same on both,
# pixel for pixel. Actions: type:<control>=<text>, click:<control>,
# read:<control>, pick:<control>=<n> (its list opened, n entries down).
readonly kPages="
sg3525|34|Unit1_TabSheet1.ui|Image1|type:Edit3=10 type:Edit1=100 type:Edit2=10 click:Button1 read:Edit4 read:Edit5
tl494|97|Unit1_ts1.ui|pnl1Picture|type:Edit16=4.7 type:Edit17=2.2 click:btn1 read:Edit18 read:Edit19
wire|168|Unit1_TabSheet2.ui|Image3|type:Edit6=0.35 type:Edit7=3 click:Button5 read:Edit8 read:Edit9
power|262|Unit1_TabSheet3.ui|Image2|type:Edit10=220 type:Edit11=100 click:Button7 read:Edit12 type:Edit13=12 type:Edit14=4.7 click:Button3 read:Edit15
resistor|330|Unit1_ts2.ui|Image4 Image5|pick:ComboBox4=2 pick:ComboBox5=3 pick:ComboBox6=1 pick:ComboBox7=1 read:Edit25 read:Edit26 read:Edit29 pick:ComboBox8=4 pick:ComboBox9=5 pick:ComboBox10=6 pick:ComboBox11=2 pick:ComboBox12=2 read:Edit27 read:Edit28 read:Edit30
capacitor|378|Unit1_ts3.ui|img7|type:Edit21=332 click:btn5 read:Edit22 read:Edit23 read:Edit24"

for tool in Xvfb xdotool xclip import compare unzip python3; do
  command -v "$tool" >/dev/null || die "missing tool '$tool' (scripts/deps.sh --windows installs it)"
done
[[ -f $zip ]] || die "no zip at $zip"
[[ -x $linux_program ]] || die "no Linux program at $linux_program"
rm -rf "$out" && mkdir -p "$out"

wine_session "$template"
folder="$work/程序 文件夹"
mkdir -p "$folder" && (cd "$folder" && unzip -q "$zip") || die "the zip does not unpack"
exe=$(find "$folder" -name quenlor.exe | head -n1)
[[ -n $exe ]] || die "no quenlor.exe in the zip"
touch "$work/unpacked"

# start <linux|windows>: the program running, its main window in $main.
start() {
  if [[ $1 == windows ]]; then
    /usr/lib/wine/wine64 "$exe" >/dev/null 2>&1 &
  else
    env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "$linux_program" >/dev/null 2>&1 &
  fi
  app_pid=$!
  main=$(timeout "$kWaitSeconds" xdotool search --sync --onlyvisible --name "^$kTitle\$" 2>/dev/null | head -n1)
  [[ -n $main ]] || { echo "no main window within ${kWaitSeconds}s" >&2; return 1; }
  await 30 is_painted "$main" || { echo "the main window was not painted within 30s" >&2; return 1; }
}
stop() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
  WINEPREFIX=$work/prefix /usr/lib/wine/wineserver -w 2>/dev/null
  return 0
}
at() { # <.ui file> <control>: the control's centre
  python3 "$here/ui_point.py" "$tree/res/$1" "$2"
}
click_at() {
  xdotool mousemove --window "$main" "$1" "$2" click 1
  sleep 0.1
}
# copied <control point>: the control's text, selected and copied to the clipboard.
copied() {
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  click_at "$@"
  xdotool key ctrl+a ctrl+c
  local text="" tries
  for ((tries = 0; tries < 50; tries++)); do
    text=$(xclip -o -selection clipboard 2>/dev/null) && [[ -n $text ]] && break
    sleep 0.1
  done
  echo "$text"
}
# pages <linux|windows> <separator> <pages pattern>: "<page> <control> <text>"
# for every read control of the pages that match.
pages() {
  local kind=$1 separator=$2 only=$3 name tab ui pictures actions action control value
  start "$kind" || { echo "no window"; return 1; }
  while IFS='|' read -r name tab ui pictures actions; do
    [[ -n $name && $name == $only ]] || continue
    click_at "$tab" 12
    for action in $actions; do
      control=${action#*:} control=${control%%=*}
      case $action in
        type:*) value=${action#*=}
          click_at $(at "$ui" "$control")
          xdotool key ctrl+a BackSpace
          xdotool type --delay 50 "${value//./$separator}" ;;
        click:*) click_at $(at "$ui" "$control") ;;
        pick:*) click_at $(at "$ui" "$control")
          for ((value = ${action#*=}; value > 0; value--)); do xdotool key Down; done
          xdotool key Return ;;
        read:*) echo "$name $control $(copied $(at "$ui" "$control"))" ;;
      esac
    done
    import -window "$main" -strip "png:$out/$kind-$name.png"
  done <<<"$kPages"
  stop
}

# same_results <Linux file> <Windows file> [<sed on the Linux texts>]
same_results() {
  local name control text windows_text
  while read -r name control text; do
    text=$(sed "${3:-}" <<<"$text")
    windows_text=$(awk -v n="$name" -v c="$control" '$1 == n && $2 == c {sub(/^[^ ]+ [^ ]+ ?/, ""); print}' "$2")
    [[ $windows_text == "$text" ]] || fail "$name: $control shows '$windows_text' on Windows, '$text' on Linux"
  done <"$1"
}

# box <label> <picture name> <closing key> [<keys...>]: after the keys (or the
# click before) a second window opens, a message box or a reference window;
# its picture is kept and the closing key closes it.
box() {
  local label=$1 name=$2 closing=$3 id
  shift 3
  (($#)) && xdotool key "$@"
  if ! await 20 second_window >/dev/null; then
    fail "$label: no window opened"
    return
  fi
  id=$(second_window)
  await 10 is_painted "$id" || fail "$label: its window shows nothing"
  sleep 0.5
  import -window "$id" -strip "png:$out/windows-$name.png"
  xdotool key "$closing"
  await 20 only_main || fail "$label: $closing did not close its window"
}
# failure_report: a value beyond what the calculation holds opens the failure
# report (Ctrl+C copies a message box's caption, text and buttons); Enter
# closes it; the page calculates on. Shift+Insert pastes: the page's key filter drops Ctrl+V's
# character.
failure_report() {
  local copied_box
  click_at 34 12
  type_into Unit1_TabSheet1.ui Edit1 100
  type_into Unit1_TabSheet1.ui Edit2 10
  printf '1e400' | xclip -selection clipboard >/dev/null 2>&1
  click_at $(at Unit1_TabSheet1.ui Edit3)
  xdotool key shift+Insert
  click_at $(at Unit1_TabSheet1.ui Button1)
  if ! await 20 second_window >/dev/null; then
    fail "the failure report did not open"
    return
  fi
  await 10 is_painted "$(second_window)" || fail "the failure report shows nothing"
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  xdotool key ctrl+c
  await 10 clipboard_holds_text || fail "Ctrl+C copied nothing from the failure report"
  copied_box=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' | grep -v '^-*$' | sed 's/ *$//')
  printf '%s\n' "$copied_box" >"$out/windows-failure-report.txt"
  [[ $(sed -n 1p <<<"$copied_box") == "$kTitle" ]] || fail "the failure report's caption is not $kTitle: $copied_box"
  [[ $(sed -n '$p' <<<"$copied_box") == OK ]] || fail "the failure report's only button is not OK: $copied_box"
  [[ $(sed -n 2p <<<"$copied_box") == *. ]] || fail "the failure report's text does not end in a full stop: $copied_box"
  xdotool key Return
  await 20 only_main || fail "Return did not close the failure report"
  # The page calculates on. Under wine the first click after a box only
  # brings the main window back to the front.
  click_at 34 12
  type_into Unit1_TabSheet1.ui Edit3 10
  click_at $(at Unit1_TabSheet1.ui Button1)
  sleep 0.5
  only_main || fail "a calculation after the failure report opened '$(xdotool getwindowname "$(second_window)")'"
  [[ $(copied $(at Unit1_TabSheet1.ui Edit4)) == 14.6413 ]] || fail "no result after the failure report"
}
# type_into <.ui file> <control> <text>: the text in place of the control's.
# Ctrl+A does not select here: the page's key filter drops its character too.
type_into() {
  click_at $(at "$1" "$2")
  xdotool key End shift+Home BackSpace
  xdotool type --delay 50 "$3"
}
clipboard_holds_text() {
  [[ -n $(xclip -o -selection clipboard 2>/dev/null) ]]
}
second_window() {
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -v "^$main\$" | head -n1 | grep .
}
only_main() {
  ! second_window >/dev/null
}

pages linux . '*' >"$out/linux.txt" || fail "the Linux build did not start"
pages windows . '*' >"$out/windows.txt" || fail "quenlor.exe did not open and paint its window"
# The Linux build's own tests hold these; here they show the inputs arrived.
for known in "sg3525 Edit4 14.6413" "tl494 Edit18 106.3830" "capacitor Edit23 3.300"; do
  grep -qxF "$known" "$out/linux.txt" || fail "the Linux build did not give $known: keys or clicks went astray"
done
same_results "$out/linux.txt" "$out/windows.txt"
while IFS='|' read -r name tab ui pictures actions; do
  [[ -n $name ]] || continue
  linux=$out/linux-$name.png windows=$out/windows-$name.png
  [[ $(identify -format %wx%h "$linux") == "$(identify -format %wx%h "$windows")" ]] ||
    fail "$name: the Windows window is not the size of the Linux one"
  distance=$(compare -metric RMSE "$linux" "$windows" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
  awk -v d="$distance" -v near="$kNearPicture" 'BEGIN {exit !(d <= near)}' ||
    fail "$name: the Windows picture is $distance from the Linux one (at most $kNearPicture)"
  for picture in $pictures; do
    area=$(python3 "$here/ui_point.py" --area "$tree/res/$ui" "$picture")
    convert "$linux" -crop "$area" +repage "$work/linux-part.png"
    convert "$windows" -crop "$area" +repage "$work/windows-part.png"
    differing=$(compare -metric AE "$work/linux-part.png" "$work/windows-part.png" null: 2>&1)
    [[ $differing == 0 ]] || fail "$name: $picture differs from the Linux build's in $differing pixels"
  done
done <<<"$kPages"

# F1, the prompts and the reference windows, in one run.
if start windows; then
  box "F1" help Return F1
  click_at 34 12
  click_at $(at Unit1_TabSheet1.ui Button1)
  box "a prompt (计算 with nothing typed)" prompt Return
  # Pasted through the Windows clipboard, the letter is dropped as typed ones are.
  click_at 378 12
  printf 'x12' | xclip -selection clipboard >/dev/null 2>&1
  click_at $(at Unit1_ts3.ui Edit21)
  xdotool key ctrl+a ctrl+v
  click_at $(at Unit1_ts3.ui btn5)
  box "a prompt (a pasted code of two digits and a letter)" pasted-code Return
  failure_report
  click_at 330 12
  click_at $(at Unit1_ts2.ui btn3)
  box "色环电阻详解" colour-bands alt+F4
  click_at 378 12
  click_at $(at Unit1_ts3.ui btn4)
  box "电容基础知识" capacitor-basics alt+F4
  stop
else
  fail "quenlor.exe did not start again"
fi

# The user's regional settings say ",": typed "4,7" and "2,2", the results
# are the Linux build's with "," for ".".
/usr/lib/wine/wine64 reg add 'HKCU\Control Panel\International' /v sDecimal /d , /f >/dev/null 2>&1
pages windows , tl494 >"$out/windows-comma.txt" || fail "quenlor.exe did not start with the \",\" separator"
grep -q "^tl494 " "$out/windows-comma.txt" || fail "no results with the \",\" separator"
same_results <(grep "^tl494 " "$out/linux.txt") "$out/windows-comma.txt" 's/\./,/g'

written=$(find "$folder" -newer "$work/unpacked")
[[ -z $written ]] || fail "the program wrote into its folder: $written"

finish_checks "program from the zip"
