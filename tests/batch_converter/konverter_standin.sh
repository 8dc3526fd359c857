#!/bin/sh
# Stands in for the business and accounting modules' export runs: writes one line naming itself into the
# work file given by "/Q=", as those runs write their XML there.
for a in "$@"; do
  case "$a" in /Q=*) ud="${a#/Q=}" ;; esac
done
printf '<Standin>%s</Standin>\r\n' "${0##*/}" > "$ud"
