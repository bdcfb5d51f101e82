#!/usr/bin/env bash
# Compiler launcher of the header check: HeaderCheckCompile.sh <precompiled header>... -- <compile command>
# The header is parsed (-fsyntax-only: it generates no code worth checking) after the largest of the precompiled
# headers whose every file the header includes anyway, directly or not, and which does not hold the header itself.
# Reading a file before the header that the header reads itself cannot make a missing include pass: the header that
# lacks it is checked on its own too, and the precompiled headers never hold a file it does not include. An empty
# object is left behind, so the check stays incremental.
set -euo pipefail
headers=()
while [[ "$1" != -- ]]; do
  headers+=("$1")
  shift
done
shift

# The command without its outputs, to list what a source includes.
flags=()
output=""
skip=""
for argument in "$@"; do
  if [[ -n "$skip" ]]; then
    [[ "$skip" == -o ]] && output="$argument"
    skip=""
    continue
  fi
  case "$argument" in
  -o | -MT | -MF | -MQ) skip="$argument" ;;
  -MD | -MMD | -c) ;;
  *) flags+=("$argument") ;;
  esac
done
source="${flags[-1]}"
unset 'flags[-1]'

includes() { "${flags[@]}" -M "$1" | tr ' \\' '\n\n' | grep -v -e ':$' -e '^$' -e "^$1\$" | sort -u; }

# The header the source checks (its one include), as the lists name it.
checked="$(cd "$(dirname "$0")/.." && pwd)/$(sed -n 's/^#include "\(.*\)"$/\1/p' "$source")"
chosen=()
read_by_source=""
for header in "${headers[@]}"; do
  list="$header.includes"
  if [[ ! "$list" -nt "$header.gch" ]]; then
    includes "$header" >"$list.$$"
    mv "$list.$$" "$list"
  fi
  if grep -q -F -x -e "$checked" "$list"; then
    continue
  fi
  [[ -n "$read_by_source" ]] || read_by_source="$(includes "$source")"
  if [[ -z "$(comm -23 "$list" <(printf '%s\n' "$read_by_source"))" ]]; then
    chosen=(-include "$header" -Winvalid-pch)
    break
  fi
done

"$@" "${chosen[@]}" -fsyntax-only
if [[ -n "$output" ]]; then
  : >"$output"
fi
