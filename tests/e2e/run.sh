#!/usr/bin/env bash
# End-to-end test of publishing: tovaru-probe from the build folder ($1,
# default "build") publishes a book with ZIP and SCORM; the package is
# checked and played in Debian's headless Chromium. Installs its npm
# dependencies from the committed lock file.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$raiz/build}" && pwd)
cd "$raiz/tests/e2e"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
TOVARU_BUILD="$build" exec node --test --test-timeout=240000 ./*.test.js
