#!/usr/bin/env bash
# Checks the folder rules of the layout: platform/ includes no domain folder, and core/ includes
# only platform/ and itself. Every other domain folder may include the others. An include is read
# as the folder it names ("popups/CommonUiPopup.h" is popups/); system headers (<...>) pass.
# Prints each break of a rule and fails when there is one.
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

if [ "$status" -eq 0 ]; then
    echo "folder rules hold"
fi
exit "$status"
