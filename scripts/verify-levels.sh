#!/usr/bin/env bash
# Solves and verifies every level of the shipped catalogue, on two cores: each level is solved
# (its fewest moves from the settled field) and played by its own hint. Prints one block per
# level and the whole time; exits 1 when any level has no plan in time or is not won.
set -u
tool=${1:-build/bin/pigmora-levels}
jobs=${JOBS:-2}
export SDL_AUDIODRIVER=dummy
count=$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["allLevelsInfos"]))' "$(dirname "$0")/../assets/DataBase/Levels/AllLevels.json")
start=$(date +%s)
one() {
  local level=$1 solved code
  solved=$("$2" solve --level "$level" --seconds 60 2>/dev/null)
  code=$?
  echo "level $level: $(tail -n 1 <<<"$solved")"
  [ $code -eq 0 ] || return 1
  local verified
  verified=$("$2" verify --level "$level" 2>/dev/null)
  code=$?
  grep -E "^level $level:" <<<"$verified"
  return $code
}
export -f one
seq 0 $((count - 1)) | xargs -P "$jobs" -I{} bash -c 'one {} "$0"' "$tool"
status=$?
echo "$count levels solved and verified in $(( $(date +%s) - start )) s on $jobs cores"
exit $([ $status -eq 0 ] && echo 0 || echo 1)
