#!/usr/bin/env bash
# Formats every C++ source of the tree (*.h, *.cpp; build folders are not part
# of the checkout) with clang-format and the .clang-format at the top:
#   bash scripts/format.sh           formats the files in place
#   bash scripts/format.sh --check   changes nothing; lists the files that are not
#                                    formatted and exits non-zero if there are any
# A hand-laid table keeps its layout between `// clang-format off` and
# `// clang-format on`. The style is tuned for clang-format 14 (Debian 12);
# another version may lay some lines out differently. CLANG_FORMAT picks the binary.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fix
case "${1:-}" in
  "") ;;
  --check) mode=check ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac

tool=${CLANG_FORMAT:-}
if [ -z "$tool" ]; then
  for candidate in clang-format-14 clang-format; do
    command -v "$candidate" >/dev/null 2>&1 && { tool=$candidate; break; }
  done
fi
if [ -z "$tool" ] || ! command -v "$tool" >/dev/null 2>&1; then
  echo "format.sh: no clang-format (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
version=$("$tool" --version | grep -oE '[0-9]+\.[0-9]+' | head -n1)
[ "${version%%.*}" = 14 ] || echo "format.sh: $tool is $version, the style is tuned for 14" >&2

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # Tracked and new files; ignored ones (build folders) are left out.
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' |
    while IFS= read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done)
else
  mapfile -t files < <(find . \( -path './build*' -o -path './.*' -o -name node_modules \) -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort)
fi

jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
if [ "$mode" = fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P"$jobs" -n 50 "$tool" -i --style=file
  echo "format.sh: ${#files[@]} files formatted"
  exit 0
fi

# One name per file that clang-format would change (its -Werror notes name file:line:col).
notes=$(mktemp)
trap 'rm -f "$notes"' EXIT
status=0
# One process at a time: notes written side by side would mix their lines.
printf '%s\0' "${files[@]}" | xargs -0 "$tool" --dry-run -Werror --style=file 2>"$notes" || status=$?
mapfile -t unformatted < <(sed -nE 's/^(.+\.(h|cpp)):[0-9]+:[0-9]+: error: .*/\1/p' "$notes" | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "format.sh: ${#unformatted[@]} of ${#files[@]} files are not formatted (bash scripts/format.sh fixes them):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$notes" >&2
  echo "format.sh: $tool failed" >&2
  exit 2
fi
echo "format.sh: all ${#files[@]} files formatted"
