# Sourced by the scripts that build and test: parallel_jobs NAME prints the number of parallel
# jobs, DAWNRPG_JOBS or else every core this process may use, and ends the script with exit 2
# (NAME saying so) when DAWNRPG_JOBS is no positive whole number.
#   jobs=$(parallel_jobs scripts/test)
parallel_jobs() {
  local jobs="${DAWNRPG_JOBS:-$(nproc)}"
  if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "$1: DAWNRPG_JOBS must be a positive whole number, got \"$jobs\"" >&2
    exit 2
  fi
  echo "$jobs"
}
