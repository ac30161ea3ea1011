# Sourced by the install tests (which set tmp, script and fail): play_installed GAME WHERE plays the
# headless script with the installed executable GAME, from a folder of its own and with the user's
# data in $tmp/userdata, and fails unless the run passes, recipe 1 loads and the log shows no error.
# WHERE names the installed copy in the messages. It leaves the shell in $tmp/run.
play_installed() {
  local game=$1 where=$2
  mkdir -p "$tmp/run" "$tmp/userdata"
  cd "$tmp/run"
  XDG_DATA_HOME=$tmp/userdata SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$game" --headless --script "$script" --log "$tmp/run.log" ||
    fail "the script failed from $where (log: $(tail -5 "$tmp/run.log"))"
  grep -q " page selectPage$" "$tmp/run.log" || fail "recipe 1 did not load from $where"
  if grep -q " error " "$tmp/run.log"; then fail "errors in the run: $(grep ' error ' "$tmp/run.log")"; fi
}
