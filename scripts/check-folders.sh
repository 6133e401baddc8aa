#!/usr/bin/env bash
# Checks the folder rules of the layout: platform/ includes no domain folder, core/ includes only
# platform/ and itself, and the domain folders that include each other both ways do so no more
# than the recorded counts. An include is read as the folder it names ("popups/CommonUiPopup.h" is
# popups/); system headers (<...>) pass.
# Prints the counts and each break of a rule, and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# check FOLDER ALLOWED...: every quoted include in FOLDER must name one of the ALLOWED folders.
check() {
    local folder=$1
    shift
    local allowed
    allowed=$(IFS='|'; echo "$*")
    local line
    while IFS= read -r line; do
        echo "folder rule broken ($folder/ may include only: $*): $line"
        status=1
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$folder" --include='*.h' --include='*.cpp' \
        | grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)/" || true)
}

check platform platform
check core core platform

# The include counts between the domain folders above core/: how many quoted includes the files
# of one folder have of another's headers. A pair whose folders include each other both ways may
# only fall: a count above its recorded figure fails, and so does a first include that makes a
# one-way pair two-way. A one-way pair may grow. A lower count is printed with a reminder to
# record it; `check-folders.sh --record` writes the present counts as the figures.
domains=(server session lobby popups table packets tournaments settings)
record=scripts/folder-includes.txt

# Prints "FROM TO COUNT" for every pair of different domain folders with at least one include.
count_includes() {
    local from
    for from in "${domains[@]}"; do
        grep -rhoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z_]+/' "$from" --include='*.h' --include='*.cpp' \
            | sed -E 's/.*"([A-Za-z_]+)\/$/\1/' | sort | uniq -c \
            | while read -r count to; do
                if [ "$to" != "$from" ] && [[ " ${domains[*]} " == *" $to "* ]]; then
                    echo "$from $to $count"
                fi
            done || true
    done
}

current=$(count_includes)
if [ "${1:-}" = "--record" ]; then
    {
        echo "# Recorded include counts between domain folders (from, to, count): scripts/check-folders.sh"
        echo "# fails when a two-way pair rises above its figure. Rewrite with scripts/check-folders.sh --record."
        echo "$current"
    } > "$record"
    echo "recorded the include counts in $record"
    exit "$status"
fi

echo "includes between domain folders (from -> to: now / recorded):"
while read -r from to count; do
    recorded=$(awk -v f="$from" -v t="$to" '$1 == f && $2 == t { print $3 }' "$record")
    recorded=${recorded:-0}
    back=$(awk -v f="$from" -v t="$to" '$1 == t && $2 == f { print $3 }' <<< "$current")
    back=${back:-0}
    note=""
    if [ "$back" -gt 0 ] && [ "$count" -gt "$recorded" ]; then
        note="  <- two-way pair rose above its figure: move the code or include through one direction"
        status=1
    elif [ "$count" -lt "$recorded" ]; then
        note="  (fell: record it with scripts/check-folders.sh --record)"
    fi
    printf '  %-11s -> %-11s %4d / %4d%s\n' "$from" "$to" "$count" "$recorded" "$note"
done <<< "$current"

if [ "$status" -eq 0 ]; then
    echo "folder rules hold"
fi
exit "$status"
