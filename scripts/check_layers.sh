#!/usr/bin/env bash
# Fails when a folder includes a folder after it in LAYERS: each folder
# builds only on the ones before it, and no editor includes another.  The
# folders of src/ come first, then the simulator, which the application does
# not link, and the benchmarks, which run the simulator.
# Every form of include counts, in every C and C++ source and header, read
# as the preprocessor reads it: lines joined at a backslash before their
# end, comments gone, quotes or angle brackets, blanks anywhere around the
# '#' (or its spelling %:), and a name relative to the including file.
# Checks the project, or the project tree given as the argument.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

LAYERS=(platform model forms link editors main app sim bench)
# Every suffix the compiler takes as C or C++, and those of files made to
# be included, in any letter case (.C, .H).
SOURCES='.*\.(c|cc|cp|cpp|cxx|c\+\+|i|ii|h|hh|hp|hpp|hxx|h\+\+|tcc|inc|inl|ipp|tpp|ixx|cppm)'
declare -A RANK
# Keyed by the folder and an underscore: an empty name is a key too.
for i in "${!LAYERS[@]}"; do RANK[${LAYERS[$i]}_]=$i; done

# The folder a path from the project's top stands for, into the variable
# $1: editors/<name> for an editor, else the top folder of src/ or the top.
folder() {
  local p=${2#src/}
  local top=${p%%/*} rest=${p#*/}
  if [ "$top" = editors ] && [[ $p == */* ]]; then
    printf -v "$1" '%s' "editors/${rest%%/*}"
  else
    printf -v "$1" '%s' "$top"
  fi
}

# The path without doubled slashes and "./" steps, into the variable $1.
normalise() {
  local p=$2
  while [[ $p == *//* ]]; do p=${p//\/\//\/}; done
  while [[ $p == */./* ]]; do p=${p//\/.\//\/}; done
  while [[ $p == ./* ]]; do p=${p#./}; done
  printf -v "$1" '%s' "$p"
}

# Every include of a file, one name a line, whatever its delimiters.  A
# comment is a blank to the preprocessor, wherever it stands and however many
# lines it takes; a quoted text or an included <name> holds no comment.
INCLUDES_PL='
  my $directive = qr/^[^\S\n]*(?:#|%:)[^\S\n]*include(?:_next)?[^\S\n]*/;
  s/\\\r?\n//g;
  my $out = "";
  while (pos() < length) {
    if (/\G\/\*.*?\*\//gcs) { $out .= " " }
    elsif (/\G\/\*.*/gcs) { last }
    elsif (/\G\/\/[^\n]*/gc) { }
    elsif (substr($out, rindex($out, "\n") + 1) =~ /$directive\z/ && /\G(<[^>\n]*>)/gc) { $out .= $1 }
    elsif (/\G("(?:\\.|[^"\\\n])*"?|\x27(?:\\.|[^\x27\\\n])*\x27?)/gc) { $out .= $1 }
    elsif (/\G([^\/"\x27<]+|.)/gcs) { $out .= $1 }
  }
  for (split /\n/, $out) { print "$1\n" if /$directive[<"]([^">]*)[">]/ }
'
includes() { perl -0777 -ne "$INCLUDES_PL" "$1"; }

# The loops below run in this shell (lastpipe), so that they can set $bad,
# and read pipes, not process substitutions: a container's plain /dev has
# no /dev/fd.
shopt -s lastpipe
bad=0
trees=(src)  # the folders of src/ are layers, and so are sim/ and bench/
for t in sim bench; do [ -d "$t" ] && trees+=("$t"); done
find "${trees[@]}" -type f -regextype posix-extended -iregex "$SOURCES" | sort |
while IFS= read -r file; do
  folder own "$file"
  own_rank=${RANK[${own%%/*}_]:--1}
  if [ "$own_rank" -lt 0 ]; then
    echo "$file: folder '$own' is in no layer"; bad=1; continue
  fi
  dir=${file%/*}
  includes "$file" | while IFS= read -r inc; do
    inc=${inc%$'\r'}
    case "$inc" in
      *..*) echo "$file includes $inc: name the folder from src/ or the top, not by .."; bad=1; continue ;;
    esac
    # A name found beside the including file is that file, as the compiler
    # finds it; any other is named from src/ or from the top (sim/, bench/).
    path=$inc
    [ -f "$dir/$inc" ] && path="$dir/$inc"
    [[ $path == /* ]] && path=${path#"$PWD"/}
    [[ $path == /* ]] && continue  # not one of ours
    normalise path "$path"
    folder to "$path"
    to_rank=${RANK[${to%%/*}_]:--1}
    [ "$to_rank" -lt 0 ] && continue  # not one of ours
    if [ "$to_rank" -gt "$own_rank" ]; then
      echo "$file includes $inc: $own comes before ${to%%/*}"; bad=1
    elif [ "${own%%/*}" = editors ] && [ "${to%%/*}" = editors ] && [ "$to" != "$own" ]; then
      echo "$file includes $inc: one editor includes another"; bad=1
    fi
  done
done

[ "$bad" -eq 0 ] && echo "layers hold"
exit "$bad"
