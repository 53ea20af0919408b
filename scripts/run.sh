#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client. Arguments go to the client.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
exec "${BUILD_DIR:-$root/build}/app/client/client" "$@"
