#!/usr/bin/env bash
# Unit tests of the SCORM script and of the player's book logic, with Node's
# own test runner; they need nothing but node. $1 (the build folder) is not
# used: the scripts are tested from the sources.
set -euo pipefail
cd "$(dirname "$0")"
exec node --test ./*.test.js
