#!/usr/bin/env bash
# Fails when a folder of src/ includes a folder after it in LAYERS: each
# folder builds only on the ones before it, and no editor includes another.
set -euo pipefail
cd "$(dirname "$0")/../src"

LAYERS=(platform model forms link editors main app)

rank() {
  local i
  for i in "${!LAYERS[@]}"; do
    [ "${LAYERS[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

# The folder a path stands for: editors/<name> for an editor, else the top folder.
folder() {
  case "$1" in
    editors/*) echo "$1" | cut -d/ -f1-2 ;;
    *) echo "${1%%/*}" ;;
  esac
}

bad=0
while IFS= read -r file; do
  own=$(folder "$file")
  own_rank=$(rank "${own%%/*}")
  if [ "$own_rank" -lt 0 ]; then
    echo "$file: folder '$own' is in no layer"; bad=1; continue
  fi
  while IFS= read -r inc; do
    case "$inc" in
      *..*) echo "$file includes $inc: name the folder from src/, not by .."; bad=1; continue ;;
    esac
    to=$(folder "$inc")
    to_rank=$(rank "${to%%/*}")
    [ "$to_rank" -lt 0 ] && continue  # not one of ours
    if [ "$to_rank" -gt "$own_rank" ]; then
      echo "$file includes $inc: $own comes before ${to%%/*}"; bad=1
    elif [ "${own%%/*}" = editors ] && [ "${to%%/*}" = editors ] && [ "$to" != "$own" ]; then
      echo "$file includes $inc: one editor includes another"; bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)

[ "$bad" -eq 0 ] && echo "layers hold"
exit "$bad"
