#!/usr/bin/env bash
# check_store.sh STORE_DIR KEY=VALUE...: the local store saved in STORE_DIR holds each key with
# its value.
set -euo pipefail
file=$1/pennyplay.json
shift
[ -f "$file" ] || { echo "no store $file"; exit 1; }
for kv in "$@"; do
  key=${kv%%=*} value=${kv#*=}
  grep -qE "\"$key\": *$value *,?\$" "$file" || { echo "the store lacks $key = $value:"; cat "$file"; exit 1; }
done
echo "store holds $*"
