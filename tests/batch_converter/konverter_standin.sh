#!/bin/sh
# Stands in for the business and accounting modules' export runs: writes one line naming itself into the
# work file given by "/Q=", as those runs write their XML there. STANDIN_UDFALD makes it fail after a
# partial line ("fejl", exit code 1), end by a signal ("signal") or never end ("haeng"); STANDIN_SIGER is said
# on standard error first.
for a in "$@"; do
  case "$a" in /Q=*) ud="${a#/Q=}" ;; esac
done
[ -n "${STANDIN_SIGER:-}" ] && printf '%s\n' "$STANDIN_SIGER" >&2
case "${STANDIN_UDFALD:-}" in
  fejl) printf '<Standin>halv' > "$ud"; exit 1 ;;
  signal) printf '<Standin>halv' > "$ud"; kill -9 $$ ;;
  haeng) printf '<Standin>halv' > "$ud"; exec sleep 60 ;;
esac
printf '<Standin>%s</Standin>\r\n' "${0##*/}" > "$ud"
