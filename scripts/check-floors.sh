#!/usr/bin/env bash
# Keeps the floors of src/ true: a file includes only headers of its own folder and of the
# folders listed before it in scripts/floors.txt (docs/architecture.md says why each floor sits
# where it does). Prints every include that reaches up, and every folder on no floor, and fails
# when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t floors < <(sed -e 's/#.*//' scripts/floors.txt | awk 'NF {print $1}')
declare -A rank
for i in "${!floors[@]}"; do rank[${floors[$i]}]=$i; done
status=0
for dir in src/*/; do
    folder=$(basename "$dir")
    if [[ -z ${rank[$folder]+set} ]]; then
        echo "src/$folder/ lies on no floor of scripts/floors.txt"
        status=1
    fi
done
while IFS=: read -r file line text; do
    from=${file#src/}
    from=${from%%/*}
    to=${text#*\"}
    to=${to%%/*}
    [[ -n ${rank[$from]+set} && -n ${rank[$to]+set} ]] || continue
    if ((rank[$to] > rank[$from])); then
        echo "$file:$line: $from/ includes $to/, a higher floor: ${text#*#}"
        status=1
    fi
done < <(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#include "[a-z]*/' src)
if ((status == 0)); then echo "Every include of src/ keeps to its floor."; fi
exit $status
