#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition and serves its site on localhost until interrupted:
#   bash scripts/serve_web.sh [port]       (default 8080; prints the address to open)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
bash "$root/scripts/setup.sh" web
bash "$root/scripts/build_web.sh" "$root/build-wasm"
exec node "$root/web/serve.mjs" "$root/build-wasm/site" "$port"
