# Sourced by the CI and test scripts: stage NAME COMMAND... runs COMMAND and then prints one line
# with the seconds it took and the seconds since the first stage of this shell started, so a slow
# run shows where its time went. The command's exit status is kept.
stage() {
  local name=$1 t0 rc=0
  shift
  t0=$(date +%s)
  : "${STAGE_START:=$t0}"
  export STAGE_START
  "$@" || rc=$?
  echo "stage $name: $(($(date +%s) - t0)) s (at $(($(date +%s) - STAGE_START)) s)"
  return $rc
}
